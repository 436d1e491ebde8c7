// Another running copy of the program's journal, for the tests of concurrent writers and
// of kills. Writes the journal at PATH through Journal:
//   journal_writer PATH days FIRST STEP COUNT   saves COUNT days, FIRST (yyyy-MM-dd) and
//     every STEP-th day after it, the i-th with numbered entry i; reads each back at once,
//     and all of them at the end; prints "lost L refused R" and exits 1 unless both are 0.
//   journal_writer PATH endless   rewrites the days of January 2010 with numbered entries,
//     one after the other, until killed; prints "written" after its first save.
#include "engine/error.h"
#include "journal/journal.h"
#include "tests/journal/numbered_day.h"

#include <cstdio>
#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

int writeDays(Journal& journal, QDate first, int step, int count) {
    int lost = 0;
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        const QDate date = first.addDays(qint64(i) * step);
        try {
            journal.save(date, numberedDay(i));
            if (journal.day(date) != numberedDay(i))
                ++lost;
        } catch (const Error& error) {
            std::fprintf(stderr, "%s\n", error.what());
            ++refused;
        }
    }
    const QMap<QDate, JournalDay> days = journal.days(first, first.addDays(qint64(count) * step));
    for (int i = 0; i < count; ++i) {
        if (days.value(first.addDays(qint64(i) * step)) != numberedDay(i))
            ++lost;
    }
    std::printf("lost %d refused %d\n", lost, refused);
    return lost == 0 && refused == 0 ? 0 : 1;
}

int writeEndlessly(Journal& journal) {
    const QDate first(2010, 1, 1);
    for (int n = 0;; ++n) {
        journal.save(first.addDays(n % 31), numberedDay(n));
        if (n == 0) {
            std::printf("written\n");
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: journal_writer PATH days FIRST STEP COUNT | endless\n");
        return 2;
    }
    Journal journal(arguments.at(1));
    try {
        if (arguments.at(2) == u"days"_s && arguments.size() == 6)
            return writeDays(journal, QDate::fromString(arguments.at(3), Qt::ISODate),
                             arguments.at(4).toInt(), arguments.at(5).toInt());
        if (arguments.at(2) == u"endless"_s)
            return writeEndlessly(journal);
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 2;
}
