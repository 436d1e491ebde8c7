// The journal's work on its database: saving one day, each save one transaction that
// reaches the disk (goal: at most 5 ms), reading a month and ten years of daily entries,
// and the first opening of such a journal, with its check of the file; and the
// temperature rise of every cycle of ten years of daily readings (goal: at most 5 ms).
#include "bench/run_benchmarks.h"
#include "journal/journal.h"
#include "journal/temperature_rise.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QDate FirstDay(2000, 1, 1);
constexpr int TenYears = 3653;

// A day as a charting user records it, nearly every part set.
JournalDay recordedDay(int n) {
    JournalDay day;
    day.bleeding = JournalDay::Bleeding(n % 5);
    day.temperature = 3630 + n % 60;
    day.temperatureTime = QTime(6, n % 60);
    day.mucus = JournalDay::Mucus(n % 5);
    day.pain = JournalDay::Pain(n % 4);
    day.painPlaces = JournalDay::PainPlaces::fromInt(n % 16);
    day.mood = JournalDay::Mood(n % 6);
    day.sex = JournalDay::Sex(n % 3);
    day.note = u"a few words of the day, number %1"_s.arg(n);
    return day;
}

// A journal holding ten years of daily entries, written once for all the benchmarks.
const QString& tenYearsJournal() {
    static const QTemporaryDir dir;
    static const QString path = [] {
        const QString file = QDir(dir.path()).filePath(u"Zindara.db"_s);
        Journal journal(file);
        for (int i = 0; i < TenYears; ++i)
            journal.save(FirstDay.addDays(i), recordedDay(i));
        return file;
    }();
    return path;
}

void saveOneDay(benchmark::State& state) {
    const QTemporaryDir dir;
    Journal journal(QDir(dir.path()).filePath(u"Zindara.db"_s));
    journal.save(FirstDay, recordedDay(0));
    for (int n = 1; auto _ : state) {
        journal.save(FirstDay.addDays(n % 31), recordedDay(n));
        ++n;
    }
}
BENCHMARK(saveOneDay)->Unit(benchmark::kMillisecond);

void readAMonth(benchmark::State& state) {
    Journal journal(tenYearsJournal());
    journal.open();
    for (auto _ : state)
        benchmark::DoNotOptimize(journal.days(QDate(2005, 3, 1), QDate(2005, 3, 31)));
}
BENCHMARK(readAMonth)->Unit(benchmark::kMicrosecond);

void readTenYears(benchmark::State& state) {
    Journal journal(tenYearsJournal());
    journal.open();
    for (auto _ : state) {
        const QMap<QDate, JournalDay> days = journal.days(FirstDay, FirstDay.addDays(TenYears));
        if (days.size() != TenYears)
            state.SkipWithError("the journal lost days");
    }
}
BENCHMARK(readTenYears)->Unit(benchmark::kMillisecond);

// What the first use of the journal costs: the checks of the file and its opening, and
// the day asked for.
void openAndReadADay(benchmark::State& state) {
    const QString& path = tenYearsJournal();
    for (auto _ : state) {
        Journal journal(path);
        benchmark::DoNotOptimize(journal.day(QDate(2005, 3, 15)));
    }
}
BENCHMARK(openAndReadADay)->Unit(benchmark::kMillisecond);

// Ten years of cycles of 26 to 30 days, a reading every morning: low until two weeks
// before the next first day, then higher, with a disturbed reading now and then.
struct ChartedYears {
    QMap<QDate, JournalDay> days;
    QList<QDate> firstDays;
};

const ChartedYears& chartedYears() {
    static const ChartedYears years = [] {
        ChartedYears charted;
        QDate first = FirstDay;
        for (int cycle = 0; first < FirstDay.addDays(TenYears); ++cycle) {
            const int length = 26 + cycle % 5;
            charted.firstDays.append(first);
            for (int day = 0; day < length; ++day) {
                JournalDay reading;
                const int wobble = (day * 7 + cycle * 3) % 11 - 5;
                reading.temperature = (day < length - 14 ? 3640 : 3685) + wobble;
                if ((day + cycle) % 17 == 0)
                    reading.disturbance = JournalDay::Disturbance::ShortSleep;
                charted.days.insert(first.addDays(day), reading);
            }
            first = first.addDays(length);
        }
        return charted;
    }();
    return years;
}

void temperatureRiseOfTenYears(benchmark::State& state) {
    const ChartedYears& years = chartedYears();
    int confirmed = 0;
    for (auto _ : state) {
        confirmed = 0;
        for (qsizetype i = 0; i < years.firstDays.size(); ++i) {
            const QDate last = i + 1 < years.firstDays.size()
                                   ? years.firstDays.at(i + 1).addDays(-1)
                                   : years.days.lastKey();
            confirmed += temperatureRise(years.days, years.firstDays.at(i), last).isConfirmed();
        }
        if (confirmed < years.firstDays.size() / 2)
            state.SkipWithError("the rises went unseen");
        benchmark::DoNotOptimize(confirmed);
    }
    state.counters["cycles"] = double(years.firstDays.size());
    state.counters["confirmed"] = confirmed;
}
BENCHMARK(temperatureRiseOfTenYears)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
