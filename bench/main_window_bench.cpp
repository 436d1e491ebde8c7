// The window's own rebuild chains, on a shown offscreen window: what a goal click and a
// day click cost before the next frame.
#include "controls/month_calendar.h"
#include "controls/radio_button.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "services/message_boxes.h"
#include "services/text_style.h"
#include "tests/support/fixed_clock.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>

namespace {

class NoBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton ask(const QString&, const QString&, QMessageBox::Icon,
                                    QMessageBox::StandardButtons) override {
        return QMessageBox::NoButton;
    }
};

struct ShownWindow {
    ShownWindow()
        : app(clock, boxes, directory.path()) {
        app.setTitle(u"Zindara"_qs);
        form = std::make_unique<TForm1>(app);
        form->show();
        QApplication::processEvents();
    }

    FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
    NoBoxes boxes;
    QTemporaryDir directory;
    Application app;
    std::unique_ptr<TForm1> form;
};

void BM_GoalClick(benchmark::State& state) {
    ShownWindow window;
    bool conceive = false;
    for (auto _ : state) {
        (conceive ? window.form->ConceiveRB : window.form->AvoidRB)->check(true);
        conceive = !conceive;
    }
    state.SetLabel("rebuild, list, marks and day panel");
}
BENCHMARK(BM_GoalClick)->Unit(benchmark::kMicrosecond);

void BM_DayClick(benchmark::State& state) {
    ShownWindow window;
    MonthCalendar& calendar = *window.form->Kalender;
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
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
