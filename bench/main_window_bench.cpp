// The window's own rebuild chains, on a shown offscreen window: what a goal click and a
// day click cost before the next frame, and a paint of the calendar with and without the
// journal's corner marks.
#include "controls/month_calendar.h"
#include "controls/radio_button.h"
#include "journal/journal.h"
#include "main_window/form1.h"
#include "tests/support/test_program.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The program as the tests start it, its main window shown.
class ShownWindow : public TestProgram {
public:
    // `prepare` sets up the scratch folder and the clock before the start.
    explicit ShownWindow(const std::function<void(TestProgram&)>& prepare = {}) {
        if (prepare)
            prepare(*this);
        start();
        QApplication::processEvents();
        // The journal is opened after the first frame.
        if (!QTest::qWaitFor([this] { return journal().isOpen(); }))
            throw std::runtime_error("the journal was not opened after the first frame");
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

// A month whose every day has an entry, bleeding and other entries by turns, so that
// every cell draws a corner mark of either colour.
void writeFullMonth(TestProgram& program) {
    const QDate first(2010, 3, 1);
    program.clock.set(QDateTime(first.addDays(first.daysInMonth() - 1), QTime(10, 30)));
    Journal journal(program.directory.filePath(QString::fromLatin1(ProgramFiles::JournalFileName)));
    for (int day = 0; day < first.daysInMonth(); ++day) {
        JournalDay entry;
        if (day % 2 == 0)
            entry.bleeding = JournalDay::Bleeding::Light;
        else
            entry.temperature = 3645;
        journal.save(first.addDays(day), entry);
    }
}

void BM_CalendarPaint(benchmark::State& state) {
    const bool marks = state.range(0) != 0;
    ShownWindow window([marks](TestProgram& program) {
        if (marks)
            writeFullMonth(program);
        else
            program.clock.set(QDateTime(QDate(2010, 3, 31), QTime(10, 30)));
    });
    MonthCalendar& calendar = window.control<MonthCalendar>("Kalender");
    QImage image(calendar.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        calendar.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(marks ? "a journal mark on every day" : "no journal entries");
}
// The marks may add a tenth at most. On a busy machine the fastest repetition says more
// than the median: run with --benchmark_repetitions and random interleaving.
BENCHMARK(BM_CalendarPaint)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", [](const std::vector<double>& times) {
        return *std::min_element(times.begin(), times.end());
    });

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
