#pragma once

#include "journal/journal_day.h"
#include "journal/temperature_rise.h"

#include <QDate>
#include <QList>
#include <QMap>

class Journal;

// One cycle as the journal saw it: from its first day, which the history holds, to the day
// before the next first day, or today for the running one.
struct JournalCycle {
    QDate first;
    QDate last;
    QMap<QDate, JournalDay> days; // the days of the cycle with an entry
    TemperatureRise rise;

    // Day 1 is the first day.
    int dayOf(QDate date) const { return int(first.daysTo(date)) + 1; }
    int length() const { return dayOf(last); }
};

// The cycles begun on `starts` (oldest first, the last menstruation date last) that overlap
// `from` to `to`, oldest first, each with its journal days and its temperature rise. A time
// between two first days too long to be a cycle (Cycle::isGap) is none. Throws what the
// journal's reading throws.
QList<JournalCycle> journalCycles(Journal& journal, const QList<QDate>& starts, QDate today,
                                  QDate from, QDate to);
// The same cycles with their bounds only, for a view that reads each one as it shows it.
QList<JournalCycle> cycleSpans(const QList<QDate>& starts, QDate today, QDate from, QDate to);
// Reads `cycle`'s days and evaluates its rise. Throws what the journal's reading throws.
void readCycle(Journal& journal, JournalCycle& cycle);

// Which of `cycles` (oldest first) shows `day`: the one it lies in, else the last one begun
// before it (it lies in a gap or after the running one), else the first; -1 without any.
qsizetype cycleShowing(const QList<JournalCycle>& cycles, QDate day);
