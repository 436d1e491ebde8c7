#pragma once

#include "engine/clock.h"

// A clock that stands still until a test moves it.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now)
        : m_now(DateValue::fromDateTime(now)) {}

    DateValue now() const override { return m_now; }
    void set(QDateTime now) { m_now = DateValue::fromDateTime(now); }

private:
    DateValue m_now;
};
