// Opening the history window over a full history of 60 past dates, as the History button
// does: the window built from the settings file, shown and painted once. The goal is
// under 20 ms.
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
    ProgramWithHistory() {
        writeSettings(fullHistorySettings());
        start();
        QApplication::processEvents();
    }
};

void BM_OpenHistoryWindow(benchmark::State& state) {
    ProgramWithHistory program;
    qsizetype dates = 0;
    for (auto _ : state) {
        HistoryWindow window(program.app(), program.mainWindow().settings(), &program.mainWindow());
        window.show();
        // The first frame, as the window manager would have it drawn.
        benchmark::DoNotOptimize(window.grab());
        dates = window.history().recorded().size();
    }
    state.counters["dates"] = static_cast<double>(dates);
    state.SetLabel("read, list, statistics, chart and first paint");
}
BENCHMARK(BM_OpenHistoryWindow)->Unit(benchmark::kMillisecond);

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
