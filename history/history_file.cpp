#include "history/history_file.h"

#include "engine/clock.h"
#include "history/profile_history_lines.h"

PeriodHistory HistoryFile::read(QDate lastMenstruation) const {
    ProfileText text = m_file.text();
    return PeriodHistory::read(ProfileHistoryLines(text), daysOf(lastMenstruation));
}

HistoryDays HistoryFile::daysOf(QDate lastMenstruation) const {
    return {.lastMenstruation = lastMenstruation, .today = m_clock.todayDate()};
}

void HistoryFile::replaceLastMenstruation(DateValue newDate,
                                          const std::optional<CycleLengths>& lengths) const {
    m_file.edit([&](ProfileText& text) {
        const HistoryDays days = daysOf(newDate.date());
        const QDate replaced = SettingsFile::storedDate(text, days.today);
        ProfileHistoryLines lines(text);
        HistoryEdit(lines, days).recordReplaced(replaced);
        SettingsFile::setLastMenstruation(text, newDate, lengths);
        return true;
    });
}

HistoryEdit::AddResult HistoryFile::add(QDate date, QDate lastMenstruation) const {
    auto result = HistoryEdit::AddResult::Added;
    m_file.edit([&](ProfileText& text) {
        ProfileHistoryLines lines(text);
        result = HistoryEdit(lines, daysOf(lastMenstruation)).add(date);
        return result == HistoryEdit::AddResult::Added;
    });
    return result;
}

bool HistoryFile::remove(QDate date, QDate lastMenstruation) const {
    bool removed = false;
    m_file.edit([&](ProfileText& text) {
        ProfileHistoryLines lines(text);
        removed = HistoryEdit(lines, daysOf(lastMenstruation)).remove(date);
        return removed;
    });
    return removed;
}

CycleLengths lengthsOf(const CycleSettings& settings) {
    return {.menses = settings.MensesLength,
            .cycle = settings.CycleLength,
            .lutealPhase = settings.LutealLength};
}
