#pragma once

#include "journal/journal_day.h"
#include "journal/journal_words.h"
#include "tests/support/qt_printers.h"

#include <ostream>
#include <QLocale>
#include <string>

// A day as its summary and its note, so that a failed comparison says what differs.
inline void PrintTo(const JournalDay& day, std::ostream* os) {
    *os << '{' << journalSummary(day, QLocale::c()).toStdString();
    if (day.temperatureTime)
        *os << " at " << day.temperatureTime->toString(u"HH:mm:ss.zzz").toStdString();
    // A long note by its start and its length.
    if (!day.note.isEmpty())
        *os << " \"" << day.note.left(40).toStdString()
            << (day.note.size() > 40 ? "…\" of " + std::to_string(day.note.size()) : "\"");
    *os << '}';
}
