// Opening the cycle chart as the History window's Chart button does, shown and painted
// once, where the goal is under 20 ms: over the sixty dates of a full history, on a
// journal of ten years with a reading, mucus and the bleeding of every day, and after
// Next cycle, which draws the chart anew.
#include "bench/full_history.h"
#include "bench/run_benchmarks.h"
#include "cycle_chart_window/cycle_chart_window.h"
#include "engine/settings_file.h"
#include "history/history_file.h"
#include "journal/journal.h"
#include "main_window/form1.h"
#include "tests/support/test_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QSet>

namespace {

constexpr int JournalDays = 3653;

class ProgramWithJournal : public TestProgram {
public:
    ProgramWithJournal() {
        writeSettings(fullHistorySettings());
        start();
        QApplication::processEvents();
        const SettingsFile file = app().settingsFile();
        starts = HistoryFile(file, app().clock()).read(QDate(2010, 3, 1)).starts();
        QSet<QDate> bleeding;
        for (const QDate& start : starts)
            for (int day = 0; day < 5; ++day)
                bleeding.insert(start.addDays(day));
        Journal& journal = program().journal();
        journal.open();
        const QDate today = defaultToday();
        for (int index = 0; index < JournalDays; ++index) {
            const QDate date = today.addDays(index - JournalDays + 1);
            JournalDay day;
            day.temperature = 3620 + index % 60;
            if (index % 17 == 0)
                day.disturbance = JournalDay::Disturbance::ShortSleep;
            day.mucus = static_cast<JournalDay::Mucus>(index % 5);
            if (bleeding.contains(date))
                day.bleeding = JournalDay::Bleeding::Medium;
            journal.save(date, day);
        }
    }

    QList<QDate> starts;
};

// The last full cycle, as the Chart button opens it from the list's second row.
void BM_OpenCycleChart(benchmark::State& state) {
    ProgramWithJournal program;
    const QDate day = program.starts.at(program.starts.size() - 2);
    for (auto _ : state) {
        CycleChartWindow window(program.app(), program.program().journal(), program.starts, day,
                                &program.mainWindow());
        window.show();
        // The first frame, as the window manager would have it drawn.
        benchmark::DoNotOptimize(window.grab());
    }
    state.counters["cycles"] = static_cast<double>(program.starts.size());
    state.SetLabel("the cycles' bounds, the shown one read and evaluated, chart and first paint");
}
BENCHMARK(BM_OpenCycleChart)->Unit(benchmark::kMillisecond);

void BM_NextCycle(benchmark::State& state) {
    ProgramWithJournal program;
    CycleChartWindow window(program.app(), program.program().journal(), program.starts,
                            program.starts.first(), &program.mainWindow());
    window.show();
    for (auto _ : state) {
        window.NextCycleBtnClick();
        benchmark::DoNotOptimize(window.grab());
        state.PauseTiming();
        window.PreviousCycleBtnClick();
        state.ResumeTiming();
    }
    state.SetLabel("the next cycle's chart and its paint");
}
BENCHMARK(BM_NextCycle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    return runBenchmarks(argc, argv);
}
