#pragma once

#include "journal/journal_day.h"

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>

class Journal;

// The journal as CSV (RFC 4180) for a spreadsheet or a script: one header row, then a row
// for each day with an entry, oldest first. The columns, in this order:
//   date                  ISO 8601, "2010-03-01"
//   bleeding              none, spotting, light, medium, heavy
//   temperature_c         degrees Celsius with two decimals and a dot, "36.45"
//   temperature_time      hh:mm
//   disturbance           illness, alcohol, short_sleep, other (why the reading is disturbed)
//   mucus                 dry, nothing_felt, moist, creamy, clear_stretchy
//   pain                  none, mild, moderate, severe
//   pain_places           cramps, headache, breasts, back, joined by ';' in that order
//   mood                  good, calm, tired, irritable, sad, anxious
//   sex                   none, protected, unprotected
//   note                  the note as typed, line breaks kept
// A part not recorded is an empty field. The values are the journal's codes, not the
// window's words, so that a file reads the same whatever language wrote it. The text is
// UTF-8 without a byte order mark, which RFC 4180 and most readers do not expect, with
// CRLF after every row; a field holding a comma, a quote or a line break is quoted, its
// quotes doubled.
QByteArray journalCsv(const QMap<QDate, JournalDay>& days);

// Writes every day of `journal` as journalCsv() to `path` in one step (AtomicFile: a new
// file for its owner only). An empty journal gives the header row alone. Throws the
// journal's reason when it is unavailable, writing nothing, an error when it cannot be
// read, and "Unable to write to <path>" when the file refuses, leaving it as it was.
void writeJournalCsv(const QString& path, Journal& journal);
