#pragma once

#include "journal/journal_day.h"

#include <QString>
#include <QTime>

// A day with every part recorded, each at a value other than its first, and a note that
// would be markup, were it shown as rich text.
inline JournalDay everyPart() {
    JournalDay day;
    day.bleeding = JournalDay::Bleeding::Heavy;
    day.temperature = 3645;
    day.temperatureTime = QTime(6, 5);
    day.disturbance = JournalDay::Disturbance::ShortSleep;
    day.mucus = JournalDay::Mucus::ClearStretchy;
    day.pain = JournalDay::Pain::Moderate;
    day.painPlaces = JournalDay::PainPlace::Cramps | JournalDay::PainPlace::Back;
    day.mood = JournalDay::Mood::Anxious;
    day.sex = JournalDay::Sex::Unprotected;
    day.note = QStringLiteral("<b>not bold</b> | line one\nline two, ünïcödé 🌙");
    return day;
}
