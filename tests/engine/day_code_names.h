/*
 * Gives the engine tests one spelling of each day code, for gtest case names as well as for
 * printed values.
 */
#pragma once

#include "engine/cycle_timeline.h"

#include <ostream>

// A day code by its name, for the names of the cases and their failure messages.
inline const char* dayCodeName(DayCode code) {
    switch (code) {
    case DayCode::NoCode:
        return "NoCode";
    case DayCode::LastMenstruation:
        return "LastMenstruation";
    case DayCode::Menstruation:
        return "Menstruation";
    case DayCode::MenstruationDue:
        return "MenstruationDue";
    case DayCode::LowFertilityGirl:
        return "LowFertilityGirl";
    case DayCode::FertileDayGirl:
        return "FertileDayGirl";
    case DayCode::OvulationDue:
        return "OvulationDue";
    case DayCode::FertileDayBoy:
        return "FertileDayBoy";
    case DayCode::LowFertilityBoy:
        return "LowFertilityBoy";
    }
    // Reached for a value outside the enumerators. The switch has no default, so a compiler can
    // warn when a new code lacks its name.
    return "UnknownCode";
}

inline void PrintTo(DayCode code, std::ostream* os) {
    *os << dayCodeName(code);
}
