#include "calendar_export/export_choices_file.h"

#include "engine/error.h"
#include "engine/settings_file.h"

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using namespace ExportKeys;

const QString NoReminder = u"none"_s;

QString reminderText(const MenstruationReminder& reminder) {
    return reminder.daysBefore ? QString::number(*reminder.daysBefore) : NoReminder;
}

std::optional<MenstruationReminder> readReminder(const QString& text) {
    if (text.compare(NoReminder, Qt::CaseInsensitive) == 0)
        return MenstruationReminder{std::nullopt};
    bool ok = false;
    const int days = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return MenstruationReminder{days};
}

// A sequence that can still grow; anything else starts again from 0.
int readSequence(const QString& text) {
    bool ok = false;
    const int sequence = text.toInt(&ok, 10);
    return ok && sequence >= 0 && sequence < std::numeric_limits<int>::max() ? sequence : 0;
}

ExportChoices choicesIn(const ProfileText& text) {
    ExportChoices choices;
    choices.folder = Folder.read(text);
    if (const std::optional<MenstruationReminder> reminder = readReminder(ReminderDays.read(text)))
        choices.reminder = *reminder;
    choices.calendar = {CalendarId.read(text), readSequence(CalendarSequence.read(text)),
                        CalendarDigest.read(text)};
    return choices;
}

struct Change {
    const SettingKey* key;
    QString value;
};

// The keys of `choices` that differ from `stored`. A stored calendar id is never replaced:
// that would orphan every event imported so far.
QList<Change> changedKeys(const ExportChoices& stored, const ExportChoices& choices) {
    QList<Change> changed;
    const auto change = [&changed](bool differs, const SettingKey& key, const QString& value) {
        if (differs)
            changed.append({&key, value});
    };
    change(stored.folder != choices.folder, Folder, choices.folder);
    change(stored.reminder != choices.reminder, ReminderDays, reminderText(choices.reminder));
    change(stored.calendar.copyId.isEmpty() && !choices.calendar.copyId.isEmpty(), CalendarId,
           choices.calendar.copyId);
    change(stored.calendar.sequence != choices.calendar.sequence, CalendarSequence,
           QString::number(choices.calendar.sequence));
    change(stored.calendar.digest != choices.calendar.digest, CalendarDigest,
           choices.calendar.digest);
    return changed;
}

} // namespace

ExportChoices ExportChoicesFile::read() const {
    try {
        return choicesIn(m_file.text());
    } catch (const Error&) {
        // Too large to read: the export still proposes, with the defaults.
        return ExportChoices();
    }
}

void ExportChoicesFile::write(const ExportChoices& choices) const {
    if (changedKeys(read(), choices).isEmpty())
        return;
    m_file.edit([&choices](ProfileText& text) {
        // Compared again with the file as the lock holds it, which may have changed since.
        const QList<Change> changed = changedKeys(choicesIn(text), choices);
        for (const Change& change : changed)
            change.key->write(text, change.value);
        return !changed.isEmpty();
    });
}
