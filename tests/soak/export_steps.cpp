// The export from the list strip: the file dialog's answer, the reminder box driven from
// inside its modal showing, and what the export leaves written and remembered.
#include "calendar_export/export_choices_file.h"
#include "controls/number_field.h"
#include "engine/settings_file.h"
#include "export_dialog/reminder_options_box.h"
#include "tests/soak/soak_checks.h"
#include "tests/soak/soak_fixture.h"
#include "tests/support/qt_printers.h"

#include <algorithm>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// What an earlier file at the export's place holds, so that a write shows.
const QByteArray EarlierFile = "an earlier file\n";

// The file dialog's filters, in the order it offers them.
enum Filter { CalendarFilter, PdfFilter };

bool declined(QMessageBox::StandardButton answer) {
    return answer == QMessageBox::No || answer == QMessageBox::Cancel;
}

bool isExportLine(const QString& line) {
    return line == u"[EXPORT]"_s || line.startsWith(u"folder="_s) ||
           line.startsWith(u"reminder_days="_s) || line.startsWith(u"calendar_sequence="_s) ||
           line.startsWith(u"calendar_digest="_s);
}

// The calendar file's lines but those a later export of the same prognosis changes: its
// time stamp and its sequence number.
QByteArray withoutRevision(const QByteArray& calendar) {
    QByteArrayList kept;
    for (const QByteArray& line : calendar.split('\n'))
        if (!line.startsWith("DTSTAMP:") && !line.startsWith("SEQUENCE:"))
            kept.append(line);
    return kept.join('\n');
}

// The calendar's lines that start with `start`, each unfolded into one.
QByteArrayList linesStartingWith(QByteArray file, const QByteArray& start) {
    file.replace("\r\n ", "").replace("\r\n\t", "");
    QByteArrayList found;
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(start))
            found.append(line.trimmed());
    return found;
}

} // namespace

static void PrintTo(const ExportChoices& choices, std::ostream* os) {
    *os << "folder " << ::testing::PrintToString(choices.folder) << ", reminder "
        << (choices.reminder.daysBefore ? std::to_string(*choices.reminder.daysBefore) : "none")
        << ", calendar id " << ::testing::PrintToString(choices.calendar.copyId) << " sequence "
        << choices.calendar.sequence << " digest "
        << ::testing::PrintToString(choices.calendar.digest);
}

// An export to a name of one of the kinds the user types, to a place that takes no file,
// or cancelled in the file dialog; the reminder box and the boxes are answered at random.
void GuiSoak::exportPrognosis() {
    showListStrip();
    ++counts.exports;
    anyAnsweredBoxPasses = true;
    const Filter filter = pick({CalendarFilter, PdfFilter});
    const QDir folder(exports.path());
    // A name with either suffix in any case, without one, or with another one; or a folder,
    // a missing folder or a file where the file or its folder would go.
    folder.mkpath(u"folder.ics"_s);
    exports.write(u"plain.txt"_s, "a file, not a folder\n");
    const bool refused = uniform(0, 4) == 0;
    const QString typed =
        refused ? pick({u"folder.ics"_s, u"missing/report.pdf"_s, u"plain.txt/prognosis.ics"_s})
                : pick({u"prognosis.ics"_s, u"report.PDF"_s, u"prognosis"_s, u"notes.txt"_s});
    const QString suffix = QFileInfo(typed).suffix().toLower();
    const bool pdf = suffix == u"pdf"_s || (suffix != u"ics"_s && filter == PdfFilter);
    const QString written =
        folder.filePath(suffix.isEmpty() ? typed + (pdf ? u".pdf"_s : u".ics"_s) : typed);
    // A file there from an earlier export is made to differ from any export.
    if (!refused && (QFileInfo(written).isFile() || uniform(0, 1) == 0))
        exports.write(QFileInfo(written).fileName(), EarlierFile);
    const bool earlier = QFileInfo(written).isFile();
    const bool cancelled = uniform(0, 7) == 0;
    if (cancelled)
        fileDialog.answer.reset();
    else
        fileDialog.answer = SaveFileDialog::Answer{folder.filePath(typed), filter};
    note(cancelled ? u"cancelled in the file dialog"_s
                   : u"%1 as %2%3"_s.arg(typed, filter == PdfFilter ? u"PDF"_s : u"calendar"_s,
                                         earlier ? u" over an earlier file"_s : QString()));

    const QByteArray settingsBefore = directory.read(u"Zindara.INI"_s);
    const ExportChoices remembered = ExportChoicesFile(app().settingsFile()).read();
    const QStringList placesBefore = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const std::size_t requests = fileDialog.requests.size();
    const qsizetype answersBefore = answers.size();
    const qsizetype boxesBefore = boxes.shown().size();
    reminderAsked = false;
    reminderChosen.reset();
    if (uniform(0, 1) == 0)
        click(&button("ExportBtn"));
    else
        pressAccelerator(focusedIn(form), Qt::Key_E, &button("ExportBtn"));
    // A click on Export that lands there by chance cancels in the file dialog.
    fileDialog.answer.reset();

    ASSERT_EQ(fileDialog.requests.size(), requests + 1) << "Export asks for the file";
    const bool answeredNo = std::any_of(answers.begin() + answersBefore, answers.end(), declined);
    const bool finished = !cancelled && !answeredNo && (!reminderAsked || reminderChosen);
    const bool writes = finished && !refused;
    const QByteArray file = exports.read(QFileInfo(written).fileName());
    counts.exportsWritten += writes;
    if (cancelled) {
        EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), placesBefore);
        EXPECT_FALSE(reminderAsked);
    } else if (refused) {
        EXPECT_TRUE(QFileInfo(written).isDir() || !QFileInfo::exists(written))
            << "a refused place got a file";
        if (finished) {
            EXPECT_GT(boxes.shown().size(), boxesBefore) << "a refused export says so";
        }
    } else if (writes) {
        EXPECT_EQ(reminderAsked, !pdf) << "the reminder box is the calendar file's";
        if (pdf) {
            EXPECT_TRUE(file.startsWith("%PDF-")) << "not a PDF: " << text(written);
        } else {
            EXPECT_TRUE(file.startsWith("BEGIN:VCALENDAR")) << "not a calendar: " << text(written);
            // A prognosis without an expected menstruation has no reminder to give.
            if (!reminderChosen->daysBefore) {
                EXPECT_FALSE(file.contains("BEGIN:VALARM")) << "reminders that were not chosen";
            }
            ++counts.calendarsWritten;
        }
    } else {
        EXPECT_EQ(file, earlier ? EarlierFile : QByteArray()) << "a declined export wrote";
    }

    // The export remembers nothing but the folder it wrote to and the reminder chosen, and
    // changes no other line of the settings file.
    const ExportChoices now = ExportChoicesFile(app().settingsFile()).read();
    if (!writes) {
        EXPECT_EQ(now, remembered) << "an export that wrote nothing remembered something";
        EXPECT_EQ(directory.read(u"Zindara.INI"_s), settingsBefore);
        return;
    }
    if (pdf) {
        EXPECT_EQ(now.calendar, remembered.calendar) << "a PDF changed the calendar's revision";
    } else {
        expectCalendarRevision(file, remembered.calendar, now.calendar);
    }
    EXPECT_TRUE(now.folder == remembered.folder || now.folder == exports.path())
        << "remembers the folder " << text(now.folder);
    EXPECT_TRUE(now.reminder == remembered.reminder ||
                (!pdf && now.reminder.daysBefore == reminderChosen->boundedDaysBefore()))
        << "remembers a reminder that was not chosen";
    // The copy's id is added once and never taken away.
    expectOnlyLinesChanged(
        settingsBefore, directory.read(u"Zindara.INI"_s), u"the export"_s,
        [](const QString& line) {
            return isExportLine(line) || line.startsWith(u"calendar_id="_s);
        },
        isExportLine);
}

// Every calendar export of this copy has one id, made at the first; its sequence grows by
// one when the file differs from the calendar written before in more than its time stamp
// and sequence, and every event carries both.
void GuiSoak::expectCalendarRevision(const QByteArray& file, const CalendarRevision& last,
                                     const CalendarRevision& now) {
    EXPECT_FALSE(now.copyId.isEmpty()) << "a calendar export made no id";
    if (!last.copyId.isEmpty()) {
        EXPECT_EQ(now.copyId, last.copyId) << "the calendar's id was replaced";
    }
    const QByteArray contents = withoutRevision(file);
    const bool changed = !lastCalendar.isEmpty() && contents != lastCalendar;
    lastCalendar = contents;
    EXPECT_EQ(now.sequence, last.sequence + (changed ? 1 : 0))
        << (changed ? "a changed calendar kept its sequence" : "an unchanged calendar counted up");
    const QByteArrayList uids = linesStartingWith(file, "UID:");
    EXPECT_FALSE(uids.isEmpty()) << "a calendar without events";
    for (const QByteArray& uid : uids)
        EXPECT_TRUE(uid.startsWith("UID:" + now.copyId.toLatin1() + '-')) << uid.toStdString();
    EXPECT_EQ(linesStartingWith(file, "SEQUENCE:"),
              QByteArrayList(uids.size(), "SEQUENCE:" + QByteArray::number(now.sequence)));
}

// A few changes in the box, then Export, Enter, Cancel, Escape or the close box.
void GuiSoak::driveReminderBox(ReminderOptionsBox& box) {
    reminderAsked = true;
    note(u"| reminder:"_s);
    if (!activateShown(box))
        return;
    auto& remind = findControl<QCheckBox>(box, "RemindCheck");
    auto& days = findControl<NumberField>(box, "DaysEdit");
    const int steps = uniform(0, 3);
    for (int index = 0; index < steps; ++index) {
        if (uniform(0, 1) == 0) {
            note(u"RemindCheck"_s);
            click(&remind);
        } else if (days.isEnabled()) {
            const QString typed = QString::number(uniform(0, 9));
            note(u"type '%1' in DaysEdit"_s.arg(typed));
            click(&days, QPoint(4, days.height() / 2));
            QTest::keyClick(&days, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(&days, typed);
        }
    }
    const MenstruationReminder shown{remind.isChecked() ? std::optional(days.shownValue())
                                                        : std::nullopt};
    switch (uniform(0, 2)) {
    case 0:
        note(u"ExportBtn"_s);
        click(&findControl<QPushButton>(box, "ExportBtn"));
        break;
    case 1:
        note(u"Enter"_s);
        QTest::keyClick(&remind, Qt::Key_Return);
        break;
    default:
        closeDialog(box, findControl<QPushButton>(box, "CancelBtn"));
    }
    if (box.isVisible()) {
        ADD_FAILURE() << "Export did not close the reminder box";
        box.close();
    }
    if (box.result() == QDialog::Accepted)
        reminderChosen = shown;
}
