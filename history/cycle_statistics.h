#pragma once

#include "engine/cycle_settings.h"

#include <optional>
#include <QDate>
#include <QList>

// One cycle of the history: from its first day to the day before the next first day.
struct Cycle {
    // The shortest cycle the settings take. A first day replaced by one fewer days later
    // was a mistake corrected, not a past period.
    static constexpr int ShortestLength = CycleLimits.minimum;
    // Six months, beyond the irregular cycles that still count as cycles (a longer
    // absence is amenorrhoea): a longer time between two recorded first days is no cycle
    // but first days missing from the record, or a date typed wrong.
    static constexpr int LongestLength = 180;

    QDate start;
    int length = 0;

    bool isGap() const { return length > LongestLength; }
};

// The cycles between consecutive first days, given oldest first, gaps included.
QList<Cycle> cyclesBetween(const QList<QDate>& starts);

// The cycles that are no gap, in their order.
QList<Cycle> withoutGaps(const QList<Cycle>& cycles);

// The length of the last cycles, at most Span of them; gaps are no cycles and are left
// out.
struct CycleStatistics {
    static constexpr int Span = 12;

    int cycles = 0;
    double average = 0.0;
    int shortest = 0;
    int longest = 0;
    // The sample standard deviation of the lengths; a single cycle has none.
    std::optional<double> standardDeviation;

    // The average to the nearest day, a half up: the cycle length it suggests.
    int roundedAverage() const;

    // Nothing without a cycle.
    static std::optional<CycleStatistics> of(const QList<Cycle>& cycles);
};

// The calendar method's fertile days of the cycle that began on the last menstruation
// date: from day shortest - 18 to day longest - 11, day 1 being the first day of
// menstruation and no day earlier than day 1.
struct CalendarMethodWindow {
    static constexpr int MinimumCycles = 6;
    static constexpr int ShortestCycleOffset = 18;
    static constexpr int LongestCycleOffset = 11;

    int firstDay = 0;
    int lastDay = 0;
    QDate first;
    QDate last;

    // Nothing over fewer than MinimumCycles cycles.
    static std::optional<CalendarMethodWindow> of(const CycleStatistics& statistics,
                                                  QDate lastMenstruation);

    // How many more cycles the method needs, 0 when it has enough.
    static int cyclesStillNeeded(int cycles);
};

// The days in which the next menstruation is expected: from the last menstruation date
// plus the shortest of the last cycles to it plus the longest, as the days of the running
// cycle they are (day 1 being the last menstruation date). A guide, no prognosis: the
// prognosis follows the settings alone.
struct ExpectedMenstruation {
    int firstDay = 0;
    int lastDay = 0;
    QDate first;
    QDate last;

    static ExpectedMenstruation of(const CycleStatistics& statistics, QDate lastMenstruation);
};

// The cycle length to offer after a new first day is set: the rounded average, within
// CycleLimits, once at least MinimumCycles cycles average MinimumDistance days or more
// away from the setting. Nothing otherwise, or when the rounded average is the setting
// (as it is at a limit), so that a question is asked only for a change.
struct CycleLengthSuggestion {
    static constexpr int MinimumCycles = 3;
    static constexpr double MinimumDistance = 2.0;

    static std::optional<int> of(const std::optional<CycleStatistics>& statistics, int setting);
};
