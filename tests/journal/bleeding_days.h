#pragma once

#include "journal/journal_day.h"

#include <QDate>
#include <QMap>
#include <string_view>

// The journal's days from `from` on, a letter a day: '.' nothing recorded, 'n' no bleeding,
// 's' spotting, 'l' light, 'm' medium, 'h' heavy, 'x' a day recorded without bleeding.
inline QMap<QDate, JournalDay> bleedingDays(QDate from, std::string_view letters) {
    using Bleeding = JournalDay::Bleeding;
    QMap<QDate, JournalDay> days;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        JournalDay day;
        switch (letters[i]) {
        case 'n':
            day.bleeding = Bleeding::None;
            break;
        case 's':
            day.bleeding = Bleeding::Spotting;
            break;
        case 'l':
            day.bleeding = Bleeding::Light;
            break;
        case 'm':
            day.bleeding = Bleeding::Medium;
            break;
        case 'h':
            day.bleeding = Bleeding::Heavy;
            break;
        case 'x':
            day.temperature = 3645;
            break;
        default:
            continue;
        }
        days.insert(from.addDays(static_cast<qint64>(i)), day);
    }
    return days;
}
