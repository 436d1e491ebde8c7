#pragma once

#include <QCoreApplication>

class Application;
class Journal;
class SettingsFile;
class QString;
struct ExportChoices;
class CycleTimeline;
class QWidget;
class SaveFileDialog;
struct CycleSettings;

// The export of the prognosis, from the file dialog to the written file: a calendar file
// with its reminders, or a PDF report; or of the journal's days as CSV.
class ExportFlow {
    Q_DECLARE_TR_FUNCTIONS(ExportFlow)

public:
    ExportFlow(Application& app, SaveFileDialog& fileDialog, Journal& journal)
        : m_app(app)
        , m_fileDialog(fileDialog)
        , m_journal(journal) {}

    // Asks for the file, in the folder used last with a name from the last menstruation
    // date, and for a calendar file the reminder; then writes the file in one step and
    // remembers the folder, the reminder and the calendar's revision in the settings file.
    // Cancel at any step writes nothing. Throws "Unable to write to <path>" when the file
    // refuses the write; a refused export leaves the file that was there as it was. When
    // only the settings file refuses, one warning box says that the file was written and
    // that its choices were not remembered.
    // `timeline` is the one built from `settings`; without one (a first load failed) the
    // export throws "There is no prognosis to export" and asks nothing. A journal export
    // asks for no reminder; an unavailable journal throws its reason and writes nothing. A
    // report adds the journal's cycles of its months, from the history's first days; an
    // unavailable journal is said on a page of its own in their place.
    void run(QWidget* parent, const CycleSettings& settings, const CycleTimeline& timeline);

private:
    void remember(const SettingsFile& file, const ExportChoices& choices,
                  const QString& writtenText, bool copyIdIsNew) const;

    Application& m_app;
    SaveFileDialog& m_fileDialog;
    Journal& m_journal;
};
