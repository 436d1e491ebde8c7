#include "calendar_export/calendar_file.h"
#include "controls/application.h"
#include "controls/number_field.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/disclaimer.h"
#include "export_dialog/export_flow.h"
#include "export_dialog/reminder_options_box.h"
#include "tests/calendar_export/libical_reader.h"
#include "tests/engine/qt_printers.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/scripted_save_file_dialog.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tool_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

namespace {

using Box = ScriptedMessageBoxes::Box;

// The five keys, a comment and a section of someone else's, with Windows line endings,
// so that remembering the choices shows if it touches anything else.
const QByteArray Stored = "; Zindara\r\n"
                          "[LAST_MENSTRUATION]\r\nMDate=3/1/2010\r\n"
                          "[CYCLE]\r\nmenses=4\r\nperiod=30\r\nluteal_phase=13\r\n"
                          "[GOAL]\r\npregnant=true\r\n"
                          "[Notes]\r\nmood = 'fine'\r\n";

// What the user does in the reminder box, once it is shown.
using BoxSteps = std::function<void(ReminderOptionsBox&)>;

void clickIn(ReminderOptionsBox& box, const char* button) {
    auto* control = box.findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
}

BoxSteps exportWith(int days) {
    return [days](ReminderOptionsBox& box) {
        auto* field = box.findChild<NumberField*>(u"DaysEdit"_qs);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(days));
        clickIn(box, "ExportBtn");
    };
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The export of the prognosis of 1 March 2010 on 15 March 2010, the settings file in a
// scratch program folder and the exports in a folder of their own.
class ExportFlowTest : public ::testing::Test {
protected:
    ExportFlowTest() {
        app.setTitle(u"Zindara"_qs);
        programDirectory.write(u"Zindara.INI"_qs, Stored);
        timeline.rebuild(settings);
    }

    QString exportPath(const QString& name) const { return exports.filePath(name); }
    QByteArray settingsBytes() const { return programDirectory.read(u"Zindara.INI"_qs); }
    void answer(const QString& path, int filter) { fileDialog.answer = {{path, filter}}; }

    // Runs the export as the program does, its errors shown in the error box; `inBox` is
    // what the user does in the reminder box, if it is shown.
    void exportNow(const BoxSteps& inBox = {}) {
        boxShown = false;
        // Bound to the window, so that it cannot outlive the test when no box is shown.
        QTimer::singleShot(0, &window, [this, inBox] {
            ReminderOptionsBox* box = nullptr;
            if (!QTest::qWaitFor(
                    [&] {
                        box = qobject_cast<ReminderOptionsBox*>(QApplication::activeModalWidget());
                        return box != nullptr;
                    },
                    500))
                return;
            boxShown = true;
            if (inBox)
                inBox(*box);
            if (box->isVisible())
                box->reject();
        });
        app.guard().run([this] { flow.run(&window, settings, timeline); });
    }

    FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
    ScriptedMessageBoxes boxes;
    TemporaryDirectory programDirectory;
    TemporaryDirectory exports;
    Application app{clock, boxes, programDirectory.path()};
    ScriptedSaveFileDialog fileDialog;
    ExportFlow flow{app, fileDialog};
    CycleSettings settings{DateValue::fromDate(QDate(2010, 3, 1)), 30, 13, 4, true};
    CycleTimeline timeline;
    QWidget window;
    bool boxShown = false;
};

TEST_F(ExportFlowTest, CalendarFileHoldsTheReminderChosenAndIsRemembered) {
    const QString path = exportPath(u"zindara-2010-03-01.ics"_qs);
    answer(path, 0);

    exportNow(exportWith(5));

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxShown);
    const QByteArray written = exports.read(u"zindara-2010-03-01.ics"_qs);
    EXPECT_EQ(written, calendarFile(timeline, clock, MenstruationReminder{5}));
    const ReadCalendar read = readWithLibical(written);
    EXPECT_EQ(read.errors, 0);
    int reminders = 0;
    for (const ReadEvent& event : read.events) {
        if (event.alarms == 0)
            continue;
        ++reminders;
        EXPECT_EQ(event.first.startOfDay().addSecs(event.triggerSeconds),
                  QDateTime(event.first.addDays(-5), QTime(9, 0)))
            << event.uid.constData();
    }
    EXPECT_GT(reminders, 0);
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(settingsBytes(),
              Stored + "[EXPORT]\r\nfolder=" + QDir(exports.path()).absolutePath().toUtf8() +
                  "\r\nreminder_days=5\r\n");
}

TEST_F(ExportFlowTest, PdfReportIsWrittenWithoutAskingForAReminder) {
    const QString path = exportPath(u"visit.pdf"_qs);
    answer(path, 1);

    exportNow();

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(boxShown);
    const ToolRun text = runTool(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, path, u"-"_qs});
    ASSERT_EQ(text.exitCode, 0) << text.errors.toStdString();
    const QString pages = QString::fromUtf8(text.output).simplified();
    EXPECT_TRUE(pages.contains(u"Cycle prognosis from 3/1/2010"_qs));
    EXPECT_TRUE(pages.contains(calendarMethodWarning().simplified()));
    EXPECT_EQ(settingsBytes(), Stored + "[EXPORT]\r\nfolder=" +
                                   QDir(exports.path()).absolutePath().toUtf8() + "\r\n");
}

TEST_F(ExportFlowTest, ProposesTheDatedNameInTheFolderUsedLast) {
    const QString elsewhere = exportPath(u"elsewhere"_qs);
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    programDirectory.write(u"Zindara.INI"_qs, Stored + "[EXPORT]\r\nfolder=" + elsewhere.toUtf8() +
                                                  "\r\nreminder_days=none\r\n");

    exportNow(); // cancelled in the file dialog
    ASSERT_TRUE(QDir(elsewhere).removeRecursively());
    exportNow();

    ASSERT_EQ(fileDialog.requests.size(), 2u);
    const SaveFileDialog::Request& first = fileDialog.requests[0];
    EXPECT_EQ(first.caption, u"Export the prognosis");
    EXPECT_EQ(first.proposedPath, elsewhere + u"/zindara-2010-03-01.ics"_qs);
    EXPECT_EQ(first.filters, (QStringList{u"Calendar (*.ics)"_qs, u"PDF document (*.pdf)"_qs}));
    EXPECT_EQ(first.filter, 0);
    // A folder that is gone gives way to the documents folder, or the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(fileDialog.requests[1].proposedPath, fallback + u"/zindara-2010-03-01.ics"_qs);
}

TEST_F(ExportFlowTest, TheReminderBoxStartsWithTheReminderChosenLast) {
    programDirectory.write(u"Zindara.INI"_qs, Stored + "[EXPORT]\r\nreminder_days=none\r\n");
    answer(exportPath(u"a.ics"_qs), 0);
    bool checked = true;

    exportNow([&](ReminderOptionsBox& box) {
        checked = box.findChild<QCheckBox*>(u"RemindCheck"_qs)->isChecked();
        clickIn(box, "ExportBtn");
    });

    EXPECT_FALSE(checked);
    EXPECT_EQ(exports.read(u"a.ics"_qs),
              calendarFile(timeline, clock, MenstruationReminder{std::nullopt}));
}

struct CancelCase {
    const char* name;
    bool fileDialogAnswers;
    BoxSteps inBox;
};

class ExportCancelTest : public ExportFlowTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ExportCancelTest, WritesNothing) {
    if (GetParam().fileDialogAnswers)
        answer(exportPath(u"a.ics"_qs), 0);

    exportNow(GetParam().inBox);

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(QDir(exports.path()).isEmpty());
    EXPECT_EQ(settingsBytes(), Stored);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ExportCancelTest,
    ::testing::Values(CancelCase{"InTheFileDialog", false, {}},
                      CancelCase{"InTheReminderBox", true,
                                 [](ReminderOptionsBox& box) { clickIn(box, "CancelBtn"); }},
                      CancelCase{"ClosingTheReminderBox", true,
                                 [](ReminderOptionsBox& box) { box.close(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The file dialog confirmed the name it gave; the name with the suffix added is asked for.
TEST_F(ExportFlowTest, AnAddedSuffixThatNamesAnExistingFileAsksBeforeReplacing) {
    exports.write(u"visit.pdf"_qs, "kept");
    const Box question{u"Export the prognosis"_qs,
                       exportPath(u"visit.pdf"_qs) +
                           u" already exists.\nDo you want to replace it?"_qs,
                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No};
    answer(exportPath(u"visit"_qs), 1);

    boxes.answerNext(QMessageBox::No);
    exportNow();
    EXPECT_EQ(boxes.shown(), QList<Box>{question});
    EXPECT_EQ(exports.read(u"visit.pdf"_qs), "kept");
    EXPECT_EQ(settingsBytes(), Stored);

    boxes.clear();
    boxes.answerNext(QMessageBox::Yes);
    exportNow();
    EXPECT_EQ(boxes.shown(), QList<Box>{question});
    EXPECT_TRUE(exports.read(u"visit.pdf"_qs).startsWith("%PDF"));
}

TEST_F(ExportFlowTest, ARefusedWriteShowsTheErrorAndRemembersNothing) {
    // Nothing but a regular file is replaced; a folder in the file's place stays a folder.
    const QString path = exportPath(u"taken.ics"_qs);
    ASSERT_TRUE(QDir().mkdir(path));
    answer(path, 0);

    exportNow([](ReminderOptionsBox& box) { clickIn(box, "ExportBtn"); });

    EXPECT_EQ(boxes.shown(), (QList<Box>{{u"Zindara"_qs, u"Unable to write to "_qs + path + u'.',
                                          QMessageBox::Critical, QMessageBox::Ok}}));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_EQ(settingsBytes(), Stored);
}

// The export is written; only remembering it fails, and says where.
TEST_F(ExportFlowTest, ASettingsFileThatRefusesTheChoicesKeepsTheExport) {
    const QString settingsPath = programDirectory.filePath(u"Zindara.INI"_qs);
    ASSERT_TRUE(QFile::remove(settingsPath));
    ASSERT_TRUE(QDir().mkdir(settingsPath));
    answer(exportPath(u"visit.pdf"_qs), 1);

    exportNow();

    EXPECT_TRUE(exports.read(u"visit.pdf"_qs).startsWith("%PDF"));
    EXPECT_EQ(boxes.shown(),
              (QList<Box>{{u"Zindara"_qs, u"Unable to write to "_qs + settingsPath + u'.',
                           QMessageBox::Critical, QMessageBox::Ok}}));
}

// A first load that failed leaves no prognosis behind: there is nothing to export, and
// nothing is asked.
TEST_F(ExportFlowTest, WithoutAPrognosisThereIsNothingToExport) {
    timeline = CycleTimeline();
    answer(exportPath(u"visit.pdf"_qs), 1);

    exportNow();

    EXPECT_TRUE(fileDialog.requests.empty());
    EXPECT_EQ(boxes.shown(), (QList<Box>{{u"Zindara"_qs, u"There is no prognosis to export."_qs,
                                          QMessageBox::Critical, QMessageBox::Ok}}));
    EXPECT_TRUE(QDir(exports.path()).isEmpty());
}

} // namespace
