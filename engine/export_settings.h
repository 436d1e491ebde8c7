#pragma once

#include "engine/menstruation_reminder.h"

#include <QString>

// What an export proposes: the folder written to last and the reminder chosen last.
struct ExportChoices {
    QString folder; // empty: none remembered
    MenstruationReminder reminder;

    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};

// The export's choices, kept in the settings file's own section, EXPORT, with the keys
// `folder` and `reminder_days` (a number of days, or "none"). Readers that know only
// the cycle settings pass the section by; every other byte of the file stays as it is.
class ExportSettings {
public:
    static constexpr QStringView NoReminder = u"none";

    explicit ExportSettings(QString settingsPath)
        : m_path(std::move(settingsPath)) {}

    // A missing key, or a reminder that is neither a whole number nor "none", gives the
    // default: no folder, and the reminder two days before.
    ExportChoices load() const;

    // Writes the keys whose choice differs from what load() gives, so an export that
    // changed nothing leaves the file alone. Throws "Unable to write to <path>" when refused.
    void save(const ExportChoices& choices) const;

private:
    QString m_path;
};
