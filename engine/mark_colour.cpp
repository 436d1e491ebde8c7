/*
 * Picks a marked day's colour: red for Menstruation, otherwise green.
 */
#include "engine/mark_colour.h"

quint32 markColour(MarkGroup group) {
    return group == MarkGroup::Menstruation ? 0xFF0000 : 0x008000;
}
