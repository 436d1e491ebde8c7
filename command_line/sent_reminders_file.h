#pragma once

#include "engine/setting_key.h"

#include <QDate>

class SettingsFile;

// The reminders the desktop was sent, in the section REMINDER: the first day of the
// expected menstruation and of the fertile days it was last reminded of, as ISO dates.
// A file without them, or with a value that is no such date, has sent none.
namespace ReminderKeys {

using namespace Qt::StringLiterals;

inline const QString Section = u"REMINDER"_s;

inline const SettingKey Menstruation{Section, u"menstruation_sent"_s, {}};
inline const SettingKey FertileDays{Section, u"fertile_days_sent"_s, {}};
} // namespace ReminderKeys

// What was sent, so that each event is reminded of once.
struct SentReminders {
    QDate menstruation;
    QDate fertileDays;

    friend bool operator==(const SentReminders&, const SentReminders&) = default;
};

// The sent reminders as the settings file holds them, written only by the reminder, each
// write one replacement of the file under its lock, failing as the settings' writers do.
class SentRemindersFile {
public:
    explicit SentRemindersFile(const SettingsFile& file)
        : m_file(file) {}

    // A file too large to read throws, as a load does.
    SentReminders read() const;
    // Writes, in one replacement, the keys that differ from what the file holds then.
    void write(const SentReminders& sent) const;

private:
    const SettingsFile& m_file;
};
