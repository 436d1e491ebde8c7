#include "journal/journal_cycles.h"

#include "history/cycle_statistics.h"
#include "journal/journal.h"

QList<JournalCycle> journalCycles(Journal& journal, const QList<QDate>& starts, QDate today,
                                  QDate from, QDate to) {
    QList<JournalCycle> cycles = cycleSpans(starts, today, from, to);
    for (JournalCycle& cycle : cycles)
        readCycle(journal, cycle);
    return cycles;
}

QList<JournalCycle> cycleSpans(const QList<QDate>& starts, QDate today, QDate from, QDate to) {
    QList<JournalCycle> cycles;
    for (qsizetype k = 0; k < starts.size(); ++k) {
        const QDate first = starts.at(k);
        const QDate last = k + 1 < starts.size() ? starts.at(k + 1).addDays(-1) : today;
        if (first > today || last < from || first > to ||
            first.daysTo(last) + 1 > Cycle::LongestLength)
            continue;
        cycles.append({first, last, {}, {}});
    }
    return cycles;
}

void readCycle(Journal& journal, JournalCycle& cycle) {
    cycle.days = journal.days(cycle.first, cycle.last);
    cycle.rise = temperatureRise(cycle.days, cycle.first, cycle.last);
}

qsizetype cycleShowing(const QList<JournalCycle>& cycles, QDate day) {
    if (cycles.isEmpty())
        return -1;
    qsizetype shown = 0;
    for (qsizetype k = 0; k < cycles.size(); ++k)
        if (cycles.at(k).first <= day)
            shown = k;
    return shown;
}
