// Opening the journal window on a journal of ten years of daily entries (3,653 rows), shown
// and painted once, where the goal is under 30 ms: as the first opening of a run, which
// opens and checks the database file, and as a later one, on the journal already open.
// Every day has every part recorded and a note of up to some 400 characters.
#include "bench/run_benchmarks.h"
#include "journal/journal.h"
#include "journal_window/journal_window.h"
#include "main_window/form1.h"
#include "tests/journal/numbered_day.h"
#include "tests/support/test_program.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

constexpr int Days = 3653;

class ProgramWithJournal : public TestProgram {
public:
    ProgramWithJournal() {
        Journal journal(journalPath());
        journal.open();
        const QDate today = TestProgram::defaultToday();
        for (int index = 0; index < Days; ++index)
            journal.save(today.addDays(index - Days + 1), numberedDay(index));
        rows = journal.days(today.addDays(-Days), today).size();
        start();
        QApplication::processEvents();
    }
    QString journalPath() const { return directory.filePath(u"Zindara.db"_s); }

    qsizetype rows = 0; // as the journal reads them back
};

void openAndPaint(ProgramWithJournal& program, Journal& journal) {
    JournalWindow window(program.app(), journal, TestProgram::defaultToday(),
                         &program.mainWindow());
    window.show();
    // The first frame, as the window manager would have it drawn.
    benchmark::DoNotOptimize(window.grab());
}

void BM_OpenJournalWindowFirstTime(benchmark::State& state) {
    ProgramWithJournal program;
    for (auto _ : state) {
        Journal journal(program.journalPath());
        openAndPaint(program, journal);
    }
    state.counters["rows"] = static_cast<double>(program.rows);
    state.SetLabel("open and check the file, read the day, first paint");
}
BENCHMARK(BM_OpenJournalWindowFirstTime)->Unit(benchmark::kMillisecond);

void BM_OpenJournalWindowAgain(benchmark::State& state) {
    ProgramWithJournal program;
    Journal journal(program.journalPath());
    journal.open();
    for (auto _ : state)
        openAndPaint(program, journal);
    state.counters["rows"] = static_cast<double>(program.rows);
    state.SetLabel("read the day, first paint");
}
BENCHMARK(BM_OpenJournalWindowAgain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    return runBenchmarks(argc, argv);
}
