#pragma once

#include "engine/cycle_timeline.h"

#include <optional>
#include <QtGlobal>

// The group a day of `code` is marked in, if any.
std::optional<MarkGroup> markGroupOf(DayCode code);

// The background of a marked calendar day of `group`, as 0xRRGGBB: red for the
// menstruation days, green for the fertile days.
quint32 markColour(MarkGroup group);
