#pragma once

#include "engine/date_value.h"

// The one source of the current date and time; tests hand in a fixed one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateValue now() const = 0;

    DateValue today() const { return now().wholeDay(); }
    QDate todayDate() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    DateValue now() const override;
};
