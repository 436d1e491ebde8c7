// The two exports of the longest timeline (97 days, goal "avoid pregnancy", reminders on):
// the iCalendar file and the PDF report, each built in memory as the export hands it on.
#include "calendar_export/calendar_file.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "report/prognosis_report.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QLocale>

namespace {

CycleSettings longestTimeline() {
    return {DateValue::fromDate(QDate(2010, 3, 1)), 28, 14, 5, false};
}

void exportCalendarFile(benchmark::State& state) {
    CycleTimeline timeline;
    timeline.rebuild(longestTimeline());
    const SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(calendarFile(timeline, clock));
}
BENCHMARK(exportCalendarFile)->Unit(benchmark::kMillisecond);

void exportPrognosisReport(benchmark::State& state) {
    const CycleSettings settings = longestTimeline();
    CycleTimeline timeline;
    timeline.rebuild(settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(prognosisReport(settings, timeline));
}
BENCHMARK(exportPrognosisReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
