// The two exports of the longest timeline (97 days, goal "avoid pregnancy", reminders on):
// the iCalendar file and the PDF report, each built in memory as the export hands it on.
#include "bench/run_benchmarks.h"
#include "calendar_export/calendar_file.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "report/prognosis_report.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

namespace {

CycleSettings longestTimeline() {
    return {DateValue::fromDate(QDate(2010, 3, 1)), 28, 14, 5, false};
}

void exportCalendarFile(benchmark::State& state) {
    CycleTimeline timeline;
    timeline.rebuild(longestTimeline());
    const SystemClock clock;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalendarExport(timeline, {}, {}).file(clock));
}
BENCHMARK(exportCalendarFile)->Unit(benchmark::kMillisecond);

void exportPrognosisReport(benchmark::State& state) {
    const CycleSettings settings = longestTimeline();
    CycleTimeline timeline;
    timeline.rebuild(settings);
    for (auto _ : state)
        benchmark::DoNotOptimize(prognosisReport(settings, timeline, settings.MDate.date()));
}
BENCHMARK(exportPrognosisReport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
