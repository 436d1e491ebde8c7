// The history's work for its window, over a full history of 60 past dates: reading the
// lines, the cycles, their statistics, the calendar method's window and the words.
#include "bench/run_benchmarks.h"
#include "history/cycle_statistics.h"
#include "history/history_texts.h"
#include "history/period_history.h"
#include "tests/history/listed_history_lines.h"

#include <benchmark/benchmark.h>

namespace {

const QDate LastMenstruation(2010, 3, 1);

ListedHistoryLines fullHistory() {
    QList<QDate> dates;
    for (int i = PeriodHistory::MaxDates; i > 0; --i)
        dates.append(LastMenstruation.addDays(-28 * i - i % 5));
    return ListedHistoryLines(startLines(dates));
}

void readAndSummariseHistory(benchmark::State& state) {
    const ListedHistoryLines lines = fullHistory();
    for (auto _ : state) {
        const PeriodHistory history =
            PeriodHistory::read(lines, LastMenstruation, LastMenstruation);
        const CycleStatistics statistics = *CycleStatistics::of(cyclesBetween(history.starts()));
        const CalendarMethodWindow window = *CalendarMethodWindow::of(statistics, LastMenstruation);
        benchmark::DoNotOptimize(statisticsText(statistics));
        benchmark::DoNotOptimize(calendarMethodText(window, statistics));
    }
}
BENCHMARK(readAndSummariseHistory)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
