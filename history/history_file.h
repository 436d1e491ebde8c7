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
    HistoryEdit::AddResult add(QDate date, QDate lastMenstruation) const;
    bool remove(QDate date, QDate lastMenstruation) const;

private:
    const SettingsFile& m_file;
    const Clock& m_clock;
};

// For the settings file's writers: the date that a new last menstruation date replaces
// joins the history in the same replacement (HistoryEdit::recordReplaced).
SettingsFile::DateReplaced recordingInHistory();
