#pragma once

#include "journal/journal_day.h"

#include <optional>
#include <QString>
#include <QTime>

// The entry a writer saves on its n-th write: every part derived from n and the note naming
// it, so that a row mixed of two writes, or cut short, matches no numbered entry.
inline JournalDay numberedDay(int n) {
    JournalDay day;
    day.bleeding = JournalDay::Bleeding(n % 5);
    day.temperature = JournalDay::LowestTemperature + n % 801;
    day.temperatureTime = QTime(n % 24, n % 60);
    day.disturbance = JournalDay::Disturbance(n % 4);
    day.mucus = JournalDay::Mucus(n % 5);
    day.pain = JournalDay::Pain(n % 4);
    day.painPlaces = JournalDay::PainPlaces::fromInt(n % 16);
    day.mood = JournalDay::Mood(n % 6);
    day.sex = JournalDay::Sex(n % 3);
    day.note = QStringLiteral("write %1 ").arg(n).repeated(1 + n % 40);
    return day;
}

// The number of the write that saved `day`, when it is one whole numbered entry.
inline std::optional<int> writeNumberOf(const JournalDay& day) {
    const QString first = day.note.section(QLatin1Char(' '), 1, 1);
    bool ok = false;
    const int n = first.toInt(&ok);
    if (!ok || n < 0 || numberedDay(n) != day)
        return std::nullopt;
    return n;
}
