#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The kinds of file an export writes, in the order the file dialog offers them: the
// prognosis as a calendar file or a PDF report, the journal as CSV.
enum class ExportFormat { Calendar, Pdf, Journal };

// The file dialog's filters: "Calendar (*.ics)", "PDF document (*.pdf)", "Journal (*.csv)".
QStringList exportFilters();
// "ics", "pdf" or "csv".
QString exportSuffix(ExportFormat format);
// The format of the file dialog's filter at `index`; the first for one it does not offer.
ExportFormat exportFormatOfFilter(int index);

// The name an export proposes, from the last menstruation date: "zindara-2010-03-01.ics".
QString proposedExportName(QDate lastMenstruation, ExportFormat format);

// Where an export goes and what it writes, from the name the user gave and the filter
// the dialog showed.
struct ExportTarget {
    QString path;
    ExportFormat format;
    bool suffixAdded; // the user typed no suffix, and the filter's was added

    friend bool operator==(const ExportTarget&, const ExportTarget&) = default;
};

// A name ending in ".ics", ".pdf" or ".csv", in any case, says the format itself. A name without
// any suffix gets the filter's. Any other suffix stays as the user typed it, and the file
// holds the filter's format.
ExportTarget exportTarget(const QString& chosenPath, ExportFormat filter);
