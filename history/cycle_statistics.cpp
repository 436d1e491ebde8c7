#include "history/cycle_statistics.h"

#include <algorithm>
#include <cmath>

QList<Cycle> cyclesBetween(const QList<QDate>& starts) {
    QList<Cycle> cycles;
    for (qsizetype i = 1; i < starts.size(); ++i)
        cycles.append({starts.at(i - 1), static_cast<int>(starts.at(i - 1).daysTo(starts.at(i)))});
    return cycles;
}

std::optional<CycleStatistics> CycleStatistics::of(const QList<Cycle>& cycles) {
    if (cycles.isEmpty())
        return std::nullopt;
    const QList<Cycle> last = cycles.last(std::min<qsizetype>(cycles.size(), Span));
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
