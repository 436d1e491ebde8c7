#include "history/cycle_statistics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

QList<Cycle> cyclesBetween(const QList<QDate>& starts) {
    QList<Cycle> cycles;
    for (qsizetype i = 1; i < starts.size(); ++i)
        cycles.append({starts.at(i - 1), static_cast<int>(starts.at(i - 1).daysTo(starts.at(i)))});
    return cycles;
}

QList<Cycle> withoutGaps(const QList<Cycle>& cycles) {
    QList<Cycle> counted;
    std::copy_if(cycles.begin(), cycles.end(), std::back_inserter(counted),
                 [](const Cycle& cycle) { return !cycle.isGap(); });
    return counted;
}

std::optional<CycleStatistics> CycleStatistics::of(const QList<Cycle>& cycles) {
    const QList<Cycle> counted = withoutGaps(cycles);
    if (counted.isEmpty())
        return std::nullopt;
    const QList<Cycle> last = counted.last(std::min<qsizetype>(counted.size(), Span));
    CycleStatistics statistics;
    statistics.cycles = static_cast<int>(last.size());
    statistics.shortest = last.front().length;
    statistics.longest = last.front().length;
    double sum = 0.0;
    for (const Cycle& cycle : last) {
        sum += cycle.length;
        statistics.shortest = std::min(statistics.shortest, cycle.length);
        statistics.longest = std::max(statistics.longest, cycle.length);
    }
    statistics.average = sum / statistics.cycles;
    if (statistics.cycles > 1) {
        double squares = 0.0;
        for (const Cycle& cycle : last)
            squares += std::pow(cycle.length - statistics.average, 2);
        statistics.standardDeviation = std::sqrt(squares / (statistics.cycles - 1));
    }
    return statistics;
}

int CycleStatistics::roundedAverage() const {
    return static_cast<int>(std::lround(average));
}

std::optional<CalendarMethodWindow> CalendarMethodWindow::of(const CycleStatistics& statistics,
                                                             QDate lastMenstruation) {
    if (cyclesStillNeeded(statistics.cycles) > 0)
        return std::nullopt;
    CalendarMethodWindow window;
    window.firstDay = std::max(1, statistics.shortest - ShortestCycleOffset);
    window.lastDay = std::max(1, statistics.longest - LongestCycleOffset);
    window.first = lastMenstruation.addDays(window.firstDay - 1);
    window.last = lastMenstruation.addDays(window.lastDay - 1);
    return window;
}

int CalendarMethodWindow::cyclesStillNeeded(int cycles) {
    return std::max(0, MinimumCycles - cycles);
}

ExpectedMenstruation ExpectedMenstruation::of(const CycleStatistics& statistics,
                                              QDate lastMenstruation) {
    return {.firstDay = statistics.shortest + 1,
            .lastDay = statistics.longest + 1,
            .first = lastMenstruation.addDays(statistics.shortest),
            .last = lastMenstruation.addDays(statistics.longest)};
}

std::optional<int> CycleLengthSuggestion::of(const std::optional<CycleStatistics>& statistics,
                                             int setting) {
    if (!statistics || statistics->cycles < MinimumCycles ||
        std::abs(statistics->average - setting) < MinimumDistance)
        return std::nullopt;
    const int length =
        std::clamp(statistics->roundedAverage(), CycleLimits.minimum, CycleLimits.maximum);
    if (length == setting)
        return std::nullopt;
    return length;
}
