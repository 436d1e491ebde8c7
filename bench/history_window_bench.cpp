// Opening the history window as the History button does, the window built from the
// settings file, shown and painted once: over a history of 60 past dates, where the goal
// is under 20 ms, over one that fills the settings file to its 4 MiB bound, and over one
// whose every other cycle is a gap, which breaks the chart's line most often.
#include "bench/full_history.h"
#include "history_window/history_window.h"
#include "main_window/form1.h"
#include "tests/support/test_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QLocale>
#include <QPixmap>

namespace {

class ProgramWithHistory : public TestProgram {
public:
    explicit ProgramWithHistory(const QByteArray& settings) {
        writeSettings(settings);
        start();
        QApplication::processEvents();
    }
};

void BM_OpenHistoryWindow(benchmark::State& state, const QByteArray& settings) {
    ProgramWithHistory program(settings);
    Journal& journal = program.program().journal();
    qsizetype dates = 0;
    for (auto _ : state) {
        HistoryWindow window(program.app(), program.mainWindow().loadedSettings(), journal,
                             &program.mainWindow());
        window.show();
        // The first frame, as the window manager would have it drawn.
        benchmark::DoNotOptimize(window.grab());
        dates = window.history().recorded().size();
    }
    state.counters["dates"] = static_cast<double>(dates);
    state.SetLabel("read, list, statistics, chart and first paint");
}
BENCHMARK_CAPTURE(BM_OpenHistoryWindow, SixtyDates, fullHistorySettings())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenHistoryWindow, AtTheSizeBound, historySettingsOf(HistoryBoundBytes))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenHistoryWindow, CycleAndGapByTurns, cycleAndGapByTurnsSettings())
    ->Unit(benchmark::kMillisecond);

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
