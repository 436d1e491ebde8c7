#pragma once

#include "engine/date_value.h"

#include <QtGlobal>

// The days a length may be set to, and what a settings file without it reads as.
struct LengthLimits {
    int minimum;
    int maximum;
    int byDefault;
};

inline constexpr LengthLimits MensesLimits{.minimum = 1, .maximum = 10, .byDefault = 1};
inline constexpr LengthLimits CycleLimits{.minimum = 10, .maximum = 56, .byDefault = 28};
inline constexpr LengthLimits LutealLimits{.minimum = 5, .maximum = 28, .byDefault = 14};

// The five values every prognosis rests on.
struct CycleSettings {
    DateValue MDate;           // first day of the last menstruation
    quint16 CycleLength = 0;   // days from a first menstruation day to the day before the next
    quint16 LutealLength = 0;  // days of the luteal phase
    quint16 MensesLength = 0;  // days of a menstruation, first to last inclusive
    bool GoalConceive = false; // false: the goal is to avoid pregnancy
};
