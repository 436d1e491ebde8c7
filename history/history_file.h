#pragma once

#include "engine/settings_file.h"
#include "history/period_history.h"

// The history as the settings file holds it. Each change is one replacement of the file
// under its lock, like every write of the settings, and fails as they do.
class HistoryFile {
public:
    HistoryFile(const SettingsFile& file, const Clock& clock)
        : m_file(file)
        , m_clock(clock) {}

    PeriodHistory read(QDate lastMenstruation) const;

    // Writes a last menstruation date the user set, with the lengths when given, and
    // records the date it replaces (HistoryEdit::recordReplaced), all in one replacement.
    void replaceLastMenstruation(DateValue newDate,
                                 const std::optional<CycleLengths>& lengths = std::nullopt) const;

    HistoryEdit::AddResult add(QDate date, QDate lastMenstruation) const;
    bool remove(QDate date, QDate lastMenstruation) const;

private:
    HistoryDays daysOf(QDate lastMenstruation) const;

    const SettingsFile& m_file;
    const Clock& m_clock;
};

// The three lengths `settings` hold, for a write that changes one of them.
CycleLengths lengthsOf(const CycleSettings& settings);
