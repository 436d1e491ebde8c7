/*
 * Finds the group a day code is marked in, and a group's colour.
 */
#include "engine/mark_group.h"

#include "engine/design_colours.h"

std::optional<MarkGroup> markGroupOf(DayCode code) {
    // Menstruation is asked first, so it wins if both would match.
    for (const MarkGroup group : {MarkGroup::Menstruation, MarkGroup::FertileDays}) {
        if (isInGroup(code, group))
            return group;
    }
    return std::nullopt;
}

quint32 markColour(MarkGroup group) {
    return group == MarkGroup::Menstruation ? design_colours::MenstruationMark
                                            : design_colours::FertileMark;
}
