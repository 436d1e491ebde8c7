#include "engine/export_settings.h"

#include "engine/error.h"
#include "engine/profile_file.h"
#include "engine/settings_folder.h"

#include <optional>

namespace {

constexpr auto Section = u"EXPORT";
constexpr auto FolderKey = u"folder";
constexpr auto ReminderKey = u"reminder_days";

QString reminderText(const MenstruationReminder& reminder) {
    return reminder.daysBefore ? QString::number(*reminder.daysBefore)
                               : ExportSettings::NoReminder.toString();
}

std::optional<MenstruationReminder> readReminder(const QString& text) {
    if (text.compare(ExportSettings::NoReminder, Qt::CaseInsensitive) == 0)
        return MenstruationReminder{std::nullopt};
    bool ok = false;
    const int days = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return MenstruationReminder{days};
}

} // namespace

ExportChoices ExportSettings::load() const {
    const ProfileFile file(m_path);
    ExportChoices choices;
    choices.folder = file.readString(Section, FolderKey, QString());
    if (const std::optional<MenstruationReminder> reminder =
            readReminder(file.readString(Section, ReminderKey, QString())))
        choices.reminder = *reminder;
    return choices;
}

void ExportSettings::save(const ExportChoices& choices) const {
    const ExportChoices stored = load();
    const ProfileFile file(m_path);
    const struct {
        QStringView key;
        bool changed;
        QString value;
    } entries[] = {
        {FolderKey, stored.folder != choices.folder, choices.folder},
        {ReminderKey, stored.reminder != choices.reminder, reminderText(choices.reminder)},
    };
    for (const auto& entry : entries) {
        if (!entry.changed)
            continue;
        createMissingFolder(m_path);
        if (!file.writeString(Section, entry.key, entry.value))
            throw Error(QStringLiteral("Unable to write to %1").arg(m_path));
    }
}
