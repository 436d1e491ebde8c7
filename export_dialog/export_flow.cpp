#include "export_dialog/export_flow.h"

#include "calendar_export/calendar_file.h"
#include "calendar_export/export_choices_file.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "export_dialog/export_target.h"
#include "export_dialog/reminder_options_box.h"
#include "export_dialog/save_file_dialog.h"
#include "history/history_file.h"
#include "journal/journal_csv.h"
#include "report/journal_pages.h"
#include "report/prognosis_report.h"
#include "services/application.h"
#include "services/message_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The file dialog's and the boxes' caption.
QString caption() {
    return ExportFlow::tr("Export the prognosis");
}

// A folder deleted since, or none remembered, gives way to the user's documents.
QString proposedFolder(const QString& remembered) {
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

// The file is written whatever happens here: a refusal to remember says so and why in one
// box, so that the export never reads as failed.
// `writtenText` says what was written where: "The prognosis was written to <path>".
void ExportFlow::remember(const SettingsFile& file, const ExportChoices& choices,
                          const QString& writtenText, bool copyIdIsNew) const {
    try {
        ExportChoicesFile(file).write(choices);
    } catch (const Error& error) {
        //: %1 says what was written where, %2 why the settings file refused the write.
        QString text = tr("%1.\n\nIts folder and choices could not be remembered for the next "
                          "export: %2")
                           .arg(writtenText, errorBoxText(error.text()));
        if (copyIdIsNew)
            text += tr("\nImporting the next calendar export may add its events beside these "
                       "instead of replacing them.");
        m_app.boxes().ask(caption(), text, QMessageBox::Warning, QMessageBox::Ok);
    }
}

void ExportFlow::run(QWidget* parent, const CycleSettings& settings,
                     const CycleTimeline& timeline) {
    // Every rebuild dates the timeline's days; a first load that failed built none.
    if (!timeline.dateOfRow(0).isValid())
        throw Error(tr("There is no prognosis to export"));
    const SettingsFile remembered = m_app.settingsFile();
    ExportChoices choices = ExportChoicesFile(remembered).read();

    const ExportFormat proposedFormat = ExportFormat::Calendar;
    const QString proposedPath =
        QDir(proposedFolder(choices.folder))
            .filePath(proposedExportName(settings.MDate.date(), proposedFormat));
    const std::optional<SaveFileDialog::Answer> answer = m_fileDialog.ask(
        parent, {caption(), proposedPath, exportFilters(), static_cast<int>(proposedFormat)});
    if (!answer)
        return;
    const ExportTarget target = exportTarget(answer->path, exportFormatOfFilter(answer->filter));
    // The dialog asked about replacing the name it gave, not the one with the suffix.
    if (target.suffixAdded && QFileInfo::exists(target.path) &&
        m_app.boxes().ask(
            caption(), tr("%1 already exists.\nDo you want to replace it?").arg(target.path),
            QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;

    bool copyIdIsNew = false;
    if (target.format == ExportFormat::Calendar) {
        ReminderOptionsBox box(m_app, parent);
        const std::optional<MenstruationReminder> reminder = box.ask(choices.reminder);
        if (!reminder)
            return;
        choices.reminder = *reminder;
        copyIdIsNew = choices.calendar.copyId.isEmpty();
        choices.calendar =
            writeCalendarFile(target.path, timeline, *reminder, choices.calendar, m_app.clock());
    } else if (target.format == ExportFormat::Pdf) {
        const QDate today = m_app.clock().todayDate();
        const QList<QDate> starts =
            HistoryFile(remembered, m_app.clock()).read(settings.MDate.date()).starts();
        writePrognosisReport(target.path, settings, timeline, today,
                             reportJournal(m_journal, starts, settings, today));
    } else {
        writeJournalCsv(target.path, m_journal);
    }

    choices.folder = QFileInfo(target.path).absolutePath();
    remember(remembered, choices,
             (target.format == ExportFormat::Journal ? tr("The journal was written to %1")
                                                     : tr("The prognosis was written to %1"))
                 .arg(target.path),
             copyIdIsNew);
}
