#pragma once

#include "journal/journal_day.h"

#include <QLocale>
#include <QString>

// The words the journal window, the calendar's descriptions and the reports use for the
// parts of a day, in the order of their enumerations.
QString bleedingText(JournalDay::Bleeding bleeding); // "none", "spotting", "light", ...
QString
disturbanceText(JournalDay::Disturbance reason); // "illness", ..., "short or broken sleep", "other"
QString
mucusText(JournalDay::Mucus mucus); // "dry", "nothing felt or seen", ..., "clear and stretchy"
// The mucus as charts of the symptothermal methods write it: "d", "∅", "m", "S", "S+".
QString mucusSymbol(JournalDay::Mucus mucus);
QString painText(JournalDay::Pain pain);            // "none", "mild", "moderate", "severe"
QString painPlaceText(JournalDay::PainPlace place); // "cramps", "headache", "breasts", "back"
QString moodText(JournalDay::Mood mood); // "good", "calm", "tired", "irritable", "sad", "anxious"
QString sexText(JournalDay::Sex sex);    // "none", "protected", "unprotected"

// A day's entry in a few words, its parts in the order above and joined by ", ":
// "light bleeding, 36.45 °C", with the reading's time when it has one ("36.45 °C at
// 06:05"). The note is named, not quoted. Empty for an empty day.
QString journalSummary(const JournalDay& day, const QLocale& locale);
