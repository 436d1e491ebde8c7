#pragma once

#include "engine/menstruation_reminder.h"

#include <QString>

// What the calendar exports of this copy share, so that importing a later one replaces
// the events of the one before: made at the first calendar export, kept since.
struct CalendarRevision {
    QString copyId;   // empty: no calendar exported yet
    int sequence = 0; // the SEQUENCE of the last calendar export
    QString digest;   // what that export held, to tell whether the next one changed

    friend bool operator==(const CalendarRevision&, const CalendarRevision&) = default;
};

// What an export proposes: the folder written to last and the reminder chosen last, and
// what the last calendar export was.
struct ExportChoices {
    QString folder; // empty: none remembered
    MenstruationReminder reminder;
    CalendarRevision calendar{};

    friend bool operator==(const ExportChoices&, const ExportChoices&) = default;
};
