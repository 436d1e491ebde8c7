#pragma once

#include "engine/menstruation_reminder.h"

#include <QString>

// What an export proposes: the folder written to last and the reminder chosen last.
struct ExportChoices {
    QString folder; // empty: none remembered
    MenstruationReminder reminder;

    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};
