#pragma once

#include "engine/date_value.h"

#include <QtGlobal>

// The five values every prognosis rests on.
struct CycleSettings {
    DateValue MDate;           // first day of the last menstruation
    quint16 CycleLength = 0;   // days from a first menstruation day to the day before the next
    quint16 LutealLength = 0;  // days of the luteal phase
    quint16 MensesLength = 0;  // days of a menstruation, first to last inclusive
    bool GoalConceive = false; // false: the goal is to avoid pregnancy
};
