// The history's work: for its window, reading a full history from the settings file, the
// cycles, their statistics, the calendar method's window and the words; and recording a
// new date into histories up to the settings file's size bound, which grows with the
// file's size and not with its square.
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

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void readAndSummariseHistory(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(SettingsFile::FileName);
    if (!writeFile(path, fullHistorySettings())) {
        state.SkipWithError("the settings file was not written");
        return;
    }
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

// A new menstruation date set on a file of `state.range(0)` bytes, nearly all of them
// history, as the main window's set-date flow writes it: the replaced date joins the
// history in the same locked, atomic replacement. The file is written anew before each
// recording, untimed.
void recordNewDate(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(SettingsFile::FileName);
    const QByteArray settings = historySettingsOf(state.range(0));
    const SystemClock clock;
    const SettingsFile settingsFile(path, clock);
    const HistoryFile history(settingsFile, clock);
    for (auto _ : state) {
        state.PauseTiming();
        if (!writeFile(path, settings)) {
            state.SkipWithError("the settings file was not written");
            return;
        }
        state.ResumeTiming();
        history.replaceLastMenstruation(DateValue::fromDate(LastMenstruation.addDays(28)));
    }
    state.SetComplexityN(state.range(0));
    state.counters["dates"] = static_cast<double>(settings.count("\nstart="));
}
BENCHMARK(recordNewDate)
    ->RangeMultiplier(4)
    ->Range(ProfileFile::SizeLimit / 64, HistoryBoundBytes)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarks(argc, argv);
}
