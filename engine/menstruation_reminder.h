#pragma once

#include <algorithm>
#include <optional>

// The reminder before each expected menstruation: shown at 09:00 local time, this many
// days before its first day. Values outside the range are taken as its nearest end.
struct MenstruationReminder {
    static constexpr int MinDaysBefore = 0;
    static constexpr int MaxDaysBefore = 7;
    static constexpr int DefaultDaysBefore = 2;
    static constexpr int HourOfDay = 9;

    std::optional<int> daysBefore = DefaultDaysBefore; // empty: no reminder

    // The days before, within the range; empty for no reminder.
    std::optional<int> boundedDaysBefore() const {
        if (!daysBefore)
            return std::nullopt;
        return std::clamp(*daysBefore, MinDaysBefore, MaxDaysBefore);
    }

    friend bool operator==(const MenstruationReminder&, const MenstruationReminder&) = default;
};
