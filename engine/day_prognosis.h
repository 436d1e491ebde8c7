#pragma once

#include "engine/cycle_timeline.h"

#include <optional>
#include <QString>

// How the day panel explains a day: its text, whether the mascot flutters, and the
// background's end colour as 0xRRGGBB.
struct DayPrognosis {
    QString text;
    bool fertile = false;
    quint32 colour = 0;
};

// `code` is empty for a day outside the timeline's window.
DayPrognosis dayPrognosis(std::optional<DayCode> code);
