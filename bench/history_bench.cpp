// The history's work for its window, over a full history of 60 past dates: reading them
// from the settings file, the cycles, their statistics, the calendar method's window and
// the words.
#include "bench/full_history.h"
#include "bench/run_benchmarks.h"
#include "engine/clock.h"
#include "history/cycle_statistics.h"
#include "history/history_file.h"
#include "history/history_texts.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QDate LastMenstruation(2010, 3, 1);

void readAndSummariseHistory(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(SettingsFile::FileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(fullHistorySettings()) < 0) {
        state.SkipWithError("the settings file was not written");
        return;
    }
    file.close();
    const SystemClock clock;
    const SettingsFile settingsFile(path, clock);
    for (auto _ : state) {
        const PeriodHistory history = HistoryFile(settingsFile, clock).read(LastMenstruation);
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
