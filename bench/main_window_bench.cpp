// The window's own rebuild chains, on a shown offscreen window: what a goal click and a
// day click cost before the next frame.
#include "controls/month_calendar.h"
#include "controls/radio_button.h"
#include "main_window/form1.h"
#include "tests/support/test_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>

namespace {

// The program as the tests start it, its main window shown.
class ShownWindow : public TestProgram {
public:
    ShownWindow() {
        start();
        QApplication::processEvents();
    }

    template <typename Widget> Widget& control(const char* name) const {
        return *mainWindow().findChild<Widget*>(QString::fromLatin1(name));
    }
};

void BM_GoalClick(benchmark::State& state) {
    ShownWindow window;
    RadioButton& conceiveButton = window.control<RadioButton>("ConceiveRB");
    RadioButton& avoidButton = window.control<RadioButton>("AvoidRB");
    bool conceive = false;
    for (auto _ : state) {
        (conceive ? conceiveButton : avoidButton).check(true);
        conceive = !conceive;
    }
    state.SetLabel("rebuild, list, marks and day panel");
}
BENCHMARK(BM_GoalClick)->Unit(benchmark::kMicrosecond);

void BM_DayClick(benchmark::State& state) {
    ShownWindow window;
    MonthCalendar& calendar = window.control<MonthCalendar>("Kalender");
    int day = 1;
    for (auto _ : state) {
        // What a click on a day cell runs: the click handler, then the day change.
        calendar.OnClick();
        calendar.setDay(day);
        day = day % 28 + 1;
    }
    state.SetLabel("marks and day panel");
}
BENCHMARK(BM_DayClick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
