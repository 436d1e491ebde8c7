#pragma once

#include "journal/journal_day.h"
#include "journal/journal_words.h"
#include "tests/support/qt_printers.h"

#include <ostream>
#include <QLocale>

// A day as its summary and its note, so that a failed comparison says what differs.
inline void PrintTo(const JournalDay& day, std::ostream* os) {
    *os << '{' << journalSummary(day, QLocale::c()).toStdString();
    if (day.temperatureTime)
        *os << " at " << day.temperatureTime->toString(u"HH:mm:ss.zzz").toStdString();
    if (!day.note.isEmpty())
        *os << " \"" << day.note.toStdString() << '"';
    *os << '}';
}
