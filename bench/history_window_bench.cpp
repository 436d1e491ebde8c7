// Opening the history window as the History button does, the window built from the
// settings file, shown and painted once: over a history of 60 past dates, where the goal
// is under 20 ms, over one that fills the settings file to its 4 MiB bound, and over one
// whose every other cycle is a gap, which breaks the chart's line most often; and over the
// sixty dates with a journal of ten years of daily entries.
#include "bench/full_history.h"
#include "engine/settings_file.h"
#include "history/history_file.h"
#include "history_window/history_window.h"
#include "journal/journal.h"
#include "main_window/form1.h"
#include "tests/support/test_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QSet>

namespace {

class ProgramWithHistory : public TestProgram {
public:
    explicit ProgramWithHistory(const QByteArray& settings) {
        writeSettings(settings);
        start();
        QApplication::processEvents();
    }
};

// The window as the History button makes it, shown and painted once; gives the dates it
// read.
qsizetype openAndPaint(const ProgramWithHistory& program) {
    HistoryWindow window(program.app(), program.mainWindow().loadedSettings(),
                         program.program().journal(), &program.mainWindow());
    window.show();
    // The first frame, as the window manager would have it drawn.
    benchmark::DoNotOptimize(window.grab());
    return window.history().recorded().size();
}

void BM_OpenHistoryWindow(benchmark::State& state, const QByteArray& settings) {
    ProgramWithHistory program(settings);
    qsizetype dates = 0;
    for (auto _ : state)
        dates = openAndPaint(program);
    state.counters["dates"] = static_cast<double>(dates);
    state.SetLabel("read, list, statistics, chart and first paint");
}
BENCHMARK_CAPTURE(BM_OpenHistoryWindow, SixtyDates, fullHistorySettings())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenHistoryWindow, AtTheSizeBound, historySettingsOf(HistoryBoundBytes))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenHistoryWindow, CycleAndGapByTurns, cycleAndGapByTurnsSettings())
    ->Unit(benchmark::kMillisecond);

constexpr int JournalDays = 3653;

// The sixty dates over a journal of ten years of daily entries, a temperature every day
// and five days of bleeding from each first day, which the window reads for the periods'
// lengths.
void BM_OpenHistoryWindowOverTenYearsOfJournal(benchmark::State& state) {
    ProgramWithHistory program(fullHistorySettings());
    const QDate today = TestProgram::defaultToday();
    const SettingsFile file = program.app().settingsFile();
    QSet<QDate> bleeding;
    for (const QDate& start :
         HistoryFile(file, program.app().clock()).read(QDate(2010, 3, 1)).starts())
        for (int day = 0; day < 5; ++day)
            bleeding.insert(start.addDays(day));
    Journal& journal = program.program().journal();
    for (int index = 0; index < JournalDays; ++index) {
        const QDate date = today.addDays(index - JournalDays + 1);
        JournalDay day;
        day.temperature = 3620 + index % 60;
        if (bleeding.contains(date))
            day.bleeding = JournalDay::Bleeding::Medium;
        journal.save(date, day);
    }
    for (auto _ : state)
        openAndPaint(program);
    state.counters["rows"] = JournalDays;
    state.SetLabel("read, list, journal's periods, statistics, chart and first paint");
}
BENCHMARK(BM_OpenHistoryWindowOverTenYearsOfJournal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
