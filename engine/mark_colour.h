#pragma once

#include "engine/cycle_timeline.h"

#include <QtGlobal>

// The background of a marked calendar day of `group`, as 0xRRGGBB: red for the
// menstruation days, green for the fertile days.
quint32 markColour(MarkGroup group);
