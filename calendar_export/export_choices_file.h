#pragma once

#include "calendar_export/export_choices.h"
#include "engine/setting_key.h"

class SettingsFile;

// The export's keys in its section EXPORT: `folder`, `reminder_days` (a number of days,
// or "none"), and the last calendar export's `calendar_id`, `calendar_sequence` and
// `calendar_digest`. A file without them reads as no folder, the reminder two days before
// and no calendar exported.
namespace ExportKeys {

using namespace Qt::StringLiterals;

inline const QString Section = u"EXPORT"_s;

inline const SettingKey Folder{Section, u"folder"_s, {}};
inline const SettingKey ReminderDays{Section, u"reminder_days"_s,
                                     QString::number(MenstruationReminder::DefaultDaysBefore)};
inline const SettingKey CalendarId{Section, u"calendar_id"_s, {}};
inline const SettingKey CalendarSequence{Section, u"calendar_sequence"_s, u"0"_s};
inline const SettingKey CalendarDigest{Section, u"calendar_digest"_s, {}};
} // namespace ExportKeys

// The export's choices as the settings file holds them, written only by an export, each
// write one replacement of the file under its lock, failing as the settings' writers do.
class ExportChoicesFile {
public:
    explicit ExportChoicesFile(const SettingsFile& file)
        : m_file(file) {}

    // A reminder that is neither a whole number nor "none", and a file too large to read,
    // give the defaults; a sequence that is no number from 0 on reads as 0.
    ExportChoices read() const;
    // Writes, in one replacement, the keys whose choice differs from what the file holds
    // then, so an export that changed nothing leaves the file alone; a stored calendar_id
    // is never replaced.
    void write(const ExportChoices& choices) const;

private:
    const SettingsFile& m_file;
};
