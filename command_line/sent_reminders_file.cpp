#include "command_line/sent_reminders_file.h"

#include "engine/settings_file.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

using namespace ReminderKeys;

QDate readDate(const ProfileText& text, const SettingKey& key) {
    return QDate::fromString(key.read(text), Qt::ISODate);
}

SentReminders sentIn(const ProfileText& text) {
    return {readDate(text, Menstruation), readDate(text, FertileDays)};
}

// The keys of `sent` that differ from `stored`; an unsent event leaves its key alone.
QList<std::pair<const SettingKey*, QDate>> changedKeys(const SentReminders& stored,
                                                       const SentReminders& sent) {
    QList<std::pair<const SettingKey*, QDate>> changed;
    if (sent.menstruation.isValid() && sent.menstruation != stored.menstruation)
        changed.append({&Menstruation, sent.menstruation});
    if (sent.fertileDays.isValid() && sent.fertileDays != stored.fertileDays)
        changed.append({&FertileDays, sent.fertileDays});
    return changed;
}

} // namespace

SentReminders SentRemindersFile::read() const {
    return sentIn(m_file.text());
}

void SentRemindersFile::write(const SentReminders& sent) const {
    m_file.edit([&sent](ProfileText& text) {
        // Compared with the file as the lock holds it, which may have changed since.
        const auto changed = changedKeys(sentIn(text), sent);
        for (const auto& [key, date] : changed)
            key->write(text, date.toString(Qt::ISODate));
        return !changed.isEmpty();
    });
}
