// The two exports of the longest timeline (97 days, goal "avoid pregnancy", reminders on):
// the iCalendar file and the PDF report, each built in memory as the export hands it on;
// and the report with twelve cycles charted from a full journal.
#include "bench/run_benchmarks.h"
#include "calendar_export/calendar_file.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "journal/temperature_rise.h"
#include "report/journal_pages.h"
#include "report/prognosis_report.h"

#include <benchmark/benchmark.h>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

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

// Twelve 28-day cycles, every day with a reading, mucus and a note, a rise in each.
ReportJournal twelveChartedCycles(QDate first) {
    ReportJournal journal;
    for (int cycle = 0; cycle < 12; ++cycle) {
        const QDate start = first.addDays(28 * cycle);
        JournalCycle charted{start, start.addDays(27), {}, {}};
        for (int day = 0; day < 28; ++day) {
            JournalDay entry;
            entry.temperature = 3640 + (day >= 14 ? 40 : 0) + (day * 7) % 10;
            entry.bleeding = day < 5 ? JournalDay::Bleeding::Medium : JournalDay::Bleeding::None;
            entry.mucus = JournalDay::Mucus(day % 5);
            entry.note = u"Slept well, a long walk in the evening, nothing else to note."_s;
            charted.days.insert(start.addDays(day), entry);
        }
        charted.rise = temperatureRise(charted.days, charted.first, charted.last);
        journal.cycles.append(charted);
    }
    return journal;
}

void exportReportWithTwelveChartedCycles(benchmark::State& state) {
    const CycleSettings settings = longestTimeline();
    CycleTimeline timeline;
    timeline.rebuild(settings);
    const ReportJournal journal = twelveChartedCycles(settings.MDate.date().addDays(-28 * 9));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            prognosisReport(settings, timeline, settings.MDate.date(), journal));
}
BENCHMARK(exportReportWithTwelveChartedCycles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
