#pragma once

#include <QCoreApplication>

// The translation context of the calendar file's texts.
struct CalendarExportText {
    Q_DECLARE_TR_FUNCTIONS(CalendarExportText)
};
