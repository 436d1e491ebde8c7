#include "calendar_export/calendar_file.h"
#include "calendar_export/export_choices_file.h"
#include "controls/number_field.h"
#include "engine/disclaimer.h"
#include "engine/prognosis_events.h"
#include "engine/settings_file.h"
#include "export_dialog/reminder_options_box.h"
#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "journal/journal_cycles.h"
#include "journal/temperature_rise.h"
#include "main_window/form1.h"
#include "tests/calendar_export/libical_reader.h"
#include "tests/support/fill_file_system.h"
#include "tests/support/program_test.h"
#include "tests/support/qt_printers.h"
#include "tests/support/tool_run.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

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
        auto* field = box.findChild<NumberField*>(u"DaysEdit"_s);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::number(days));
        clickIn(box, "ExportBtn");
    };
}

// The calendar file the program writes for `timeline` with the copy id and sequence its
// settings file holds after the export.
QByteArray calendarFileFor(const CycleTimeline& timeline, const Clock& clock,
                           MenstruationReminder reminder, const ExportChoices& remembered) {
    return CalendarExport(timeline, reminder,
                          {remembered.calendar.copyId, remembered.calendar.sequence, QString()})
        .file(clock);
}

mode_t modeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The program on 15 March 2010 with the prognosis of 1 March 2010, its settings file in
// the scratch program folder and the exports in a folder of their own. Exports run as a
// user runs them: a click on the main window's Export button.
class ExportFlowTest : public ProgramTest {
protected:
    ExportFlowTest() { writeSettings(Stored); }

    // Starts the program with the list panel, and the Export button, in view.
    TForm1& startWide() {
        TForm1& window = start();
        if (window.listCollapsed())
            window.ListBtnClick();
        return window;
    }

    QString exportPath(const QString& name) const { return exports.filePath(name); }
    QString journalPath() const {
        return directory.filePath(QString::fromLatin1(ProgramFiles::JournalFileName));
    }
    void answer(const QString& path, int filter) { fileDialog.answer = {{path, filter}}; }
    // A written report's text on one line, as pdftotext reads it.
    static QString reportText(const QString& path) {
        const ToolRun text = runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
        EXPECT_EQ(text.exitCode, 0) << text.errors.toStdString();
        return QString::fromUtf8(text.output).simplified();
    }

    // Clicks Export; `inBox` is what the user does in the reminder box, if it is shown.
    void exportNow(const BoxSteps& inBox = {}) {
        boxShown = false;
        // Bound to the window, so that it cannot outlive the test when no box is shown.
        QTimer::singleShot(0, &mainWindow(), [this, inBox] {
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
        QTest::mouseClick(&mainControl<QPushButton>("ExportBtn"), Qt::LeftButton);
    }

    TemporaryDirectory exports;
    bool boxShown = false;
};

TEST_F(ExportFlowTest, CalendarFileHoldsTheReminderChosenAndIsRemembered) {
    const TForm1& window = startWide();
    const QString path = exportPath(u"zindara-2010-03-01.ics"_s);
    answer(path, 0);

    exportNow(exportWith(5));

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxShown);
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Export);
    const QByteArray written = exports.read(u"zindara-2010-03-01.ics"_s);
    const ExportChoices remembered = ExportChoicesFile(app().settingsFile()).read();
    EXPECT_EQ(written,
              calendarFileFor(window.timeline(), clock, MenstruationReminder{5}, remembered));
    const ReadCalendar read = readWithLibical(written);
    EXPECT_EQ(read.errors, 0);
    // Every day run of the window's timeline as one all-day event; a reminder five days
    // before each expected menstruation, the first one cycle length after 1 March.
    const std::vector<PrognosisEvent> expected = prognosisEvents(window.timeline());
    // And after them the day the prognosis ends.
    ASSERT_EQ(read.events.size(), expected.size() + 1);
    EXPECT_EQ(read.events.back().first, window.timeline().DayDates.back().addDays(1));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.front().kind, PrognosisEventKind::FertileDays);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PrognosisEvent& want = expected[i];
        const ReadEvent& event = read.events[i];
        SCOPED_TRACE(event.uid.constData());
        EXPECT_TRUE(event.allDay);
        EXPECT_EQ(event.summary, prognosisEventSummary(want.kind));
        EXPECT_EQ(event.first, want.first);
        EXPECT_EQ(event.end, want.last.addDays(1));
        const bool menstruation = want.kind == PrognosisEventKind::Menstruation;
        EXPECT_EQ(event.alarms, menstruation ? 1 : 0);
        if (menstruation) {
            EXPECT_EQ(event.alarmAt.toLocalTime(), QDateTime(event.first.addDays(-5), QTime(9, 0)));
        }
    }
    const auto firstMenstruation =
        std::find_if(expected.begin(), expected.end(), [](const PrognosisEvent& e) {
            return e.kind == PrognosisEventKind::Menstruation;
        });
    ASSERT_NE(firstMenstruation, expected.end());
    EXPECT_EQ(firstMenstruation->first, QDate(2010, 3, 1).addDays(30));
    EXPECT_EQ(modeOf(path), 0600u);
    // A first calendar export: a new copy id, sequence 0, which is what no key means.
    EXPECT_FALSE(QUuid::fromString(remembered.calendar.copyId).isNull());
    EXPECT_EQ(settingsBytes(),
              Stored + "[EXPORT]\r\nfolder=" + QDir(exports.path()).absolutePath().toUtf8() +
                  "\r\nreminder_days=5\r\ncalendar_id=" + remembered.calendar.copyId.toUtf8() +
                  "\r\ncalendar_digest=" + remembered.calendar.digest.toUtf8() + "\r\n");
}

std::set<QByteArray> uidsOf(const QByteArray& file) {
    std::set<QByteArray> uids;
    for (const ReadEvent& event : readWithLibical(file).events)
        uids.insert(event.uid);
    return uids;
}

// Importing the second file replaces the events of the first: the same UIDs, a higher
// sequence.
TEST_F(ExportFlowTest, ACalendarExportAfterANewDateKeepsTheUidsAndGrowsTheSequence) {
    startWide();
    answer(exportPath(u"first.ics"_s), 0);
    exportNow([](ReminderOptionsBox& box) { clickIn(box, "ExportBtn"); });
    const ExportChoices first = ExportChoicesFile(app().settingsFile()).read();
    QByteArray changed = settingsBytes();
    changed.replace("MDate=3/1/2010", "MDate=3/2/2010");
    writeSettings(changed);

    ASSERT_TRUE(TestProgram::start());
    startWide();
    answer(exportPath(u"second.ics"_s), 0);
    exportNow([](ReminderOptionsBox& box) { clickIn(box, "ExportBtn"); });

    EXPECT_TRUE(boxes.shown().isEmpty());
    const QByteArray before = exports.read(u"first.ics"_s);
    const QByteArray after = exports.read(u"second.ics"_s);
    EXPECT_NE(before, after);
    EXPECT_EQ(uidsOf(after), uidsOf(before));
    for (const ReadEvent& event : readWithLibical(after).events)
        EXPECT_EQ(event.sequence, 1) << event.uid.constData();
    const ExportChoices second = ExportChoicesFile(app().settingsFile()).read();
    EXPECT_EQ(second.calendar.copyId, first.calendar.copyId);
    EXPECT_EQ(second.calendar.sequence, 1);
    EXPECT_TRUE(settingsBytes().contains("\r\ncalendar_sequence=1\r\n"));
}

TEST_F(ExportFlowTest, PdfReportIsWrittenWithoutAskingForAReminder) {
    startWide();
    const QString path = exportPath(u"visit.pdf"_s);
    answer(path, 1);

    exportNow();

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(boxShown);
    const ToolRun text = runTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    ASSERT_EQ(text.exitCode, 0) << text.errors.toStdString();
    const QString pages = QString::fromUtf8(text.output).simplified();
    EXPECT_TRUE(pages.contains(u"Cycle prognosis from 3/1/2010"_s));
    EXPECT_TRUE(pages.contains(calendarMethodWarning().simplified()));
    EXPECT_EQ(settingsBytes(), Stored + "[EXPORT]\r\nfolder=" +
                                   QDir(exports.path()).absolutePath().toUtf8() + "\r\n");
}

// The running cycle's journal days follow the prognosis: their table and the rise in words.
TEST_F(ExportFlowTest, PdfReportChartsTheJournalOfItsMonths) {
    const int readings[] = {3640, 3645, 3630, 3650, 3635, 3645, 3680, 3690, 3705, 3700};
    {
        Journal journal(journalPath());
        for (int k = 0; k < int(std::size(readings)); ++k) {
            JournalDay day;
            day.temperature = readings[k];
            day.note = u"note%1"_s.arg(k + 1);
            journal.save(QDate(2010, 3, 2).addDays(k), day);
        }
        JournalDay before;
        before.note = u"before the months"_s;
        journal.save(QDate(2010, 2, 20), before);
    }
    startWide();
    const QString path = exportPath(u"visit.pdf"_s);
    answer(path, 1);

    exportNow();

    EXPECT_TRUE(boxes.shown().isEmpty());
    const QString pages = reportText(path);
    EXPECT_TRUE(pages.contains(u"Journal: the cycle from 3/1/2010 to 3/15/2010"_s))
        << pages.toStdString();
    for (int k = 1; k <= int(std::size(readings)); ++k)
        EXPECT_TRUE(pages.contains(u"note%1"_s.arg(k))) << k;
    EXPECT_FALSE(pages.contains(u"before the months"_s));
    const QList<JournalCycle> cycles = journalCycles(
        journal(), {QDate(2010, 3, 1)}, QDate(2010, 3, 15), QDate(2010, 3, 1), QDate(2010, 5, 31));
    ASSERT_EQ(cycles.size(), 1);
    ASSERT_TRUE(cycles.constFirst().rise.isConfirmed());
    EXPECT_TRUE(
        pages.contains(temperatureRiseText(cycles.constFirst().rise, QLocale()).simplified()));
}

// The prognosis does not wait for a journal that cannot be read: the report says why its
// pages are missing.
TEST_F(ExportFlowTest, PdfReportSaysThatAnUnavailableJournalIsLeftOut) {
    // A folder where the journal's file belongs.
    ASSERT_TRUE(QDir().mkpath(journalPath()));
    startWide();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown().isEmpty(); }));
    const QString reason = journal().open().reason;
    ASSERT_EQ(journal().open().access, Journal::Access::Unavailable) << reason.toStdString();
    boxes.clear();
    const QString path = exportPath(u"visit.pdf"_s);
    answer(path, 1);

    exportNow();

    EXPECT_TRUE(boxes.shown().isEmpty());
    const QString pages = reportText(path);
    EXPECT_TRUE(pages.contains(u"Cycle prognosis from 3/1/2010"_s));
    EXPECT_TRUE(pages.contains((u"The journal could not be read: "_s + reason).simplified()))
        << pages.toStdString();
}

TEST_F(ExportFlowTest, ProposesTheDatedNameInTheFolderUsedLast) {
    const QString elsewhere = exportPath(u"elsewhere"_s);
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    writeSettings(Stored + "[EXPORT]\r\nfolder=" + elsewhere.toUtf8() +
                  "\r\nreminder_days=none\r\n");

    startWide();
    exportNow(); // cancelled in the file dialog
    ASSERT_TRUE(QDir(elsewhere).removeRecursively());
    exportNow();

    ASSERT_EQ(fileDialog.requests.size(), 2u);
    const SaveFileDialog::Request& first = fileDialog.requests[0];
    EXPECT_EQ(first.caption, u"Export the prognosis");
    EXPECT_EQ(first.proposedPath, elsewhere + u"/zindara-2010-03-01.ics"_s);
    EXPECT_EQ(first.filters, (QStringList{u"Calendar (*.ics)"_s, u"PDF document (*.pdf)"_s,
                                          u"Journal (*.csv)"_s}));
    EXPECT_EQ(first.filter, 0);
    // A folder that is gone gives way to the documents folder, or the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    EXPECT_EQ(fileDialog.requests[1].proposedPath, fallback + u"/zindara-2010-03-01.ics"_s);
}

// A folder whose name holds a line break would add lines of its own to the settings
// file: the export is written, the folder is not remembered, and the box says why.
TEST_F(ExportFlowTest, AFolderWhoseNameBreaksALineIsNotRemembered) {
    const QString folder = exportPath(u"a\n[PERIOD_HISTORY]\nstart=2009-01-01"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    startWide();
    answer(folder + u"/visit.pdf"_s, 1);

    exportNow();

    QFile written(folder + u"/visit.pdf"_s);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    EXPECT_EQ(settingsBytes(), Stored);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().constFirst().text.contains(
        u"holds a line break or another control character"_s))
        << boxes.shown().constFirst().text.toStdString();
}

TEST_F(ExportFlowTest, AltEStartsTheExportAsTheButtonDoes) {
    startWide();
    mainControl<QPushButton>("SettingsBtn").setFocus();

    QTest::keyClick(&mainWindow(), Qt::Key_E, Qt::AltModifier);

    // An accelerator clicks its button the way a mouse would, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fileDialog.requests.empty(); }));
    EXPECT_EQ(mainWindow().helpTopic(), HelpTopicId::Export);
}

TEST_F(ExportFlowTest, TheReminderBoxStartsWithTheReminderChosenLast) {
    writeSettings(Stored + "[EXPORT]\r\nreminder_days=none\r\n");
    const TForm1& window = startWide();
    answer(exportPath(u"a.ics"_s), 0);
    bool checked = true;

    exportNow([&](ReminderOptionsBox& box) {
        checked = box.findChild<QCheckBox*>(u"RemindCheck"_s)->isChecked();
        clickIn(box, "ExportBtn");
    });

    EXPECT_FALSE(checked);
    EXPECT_EQ(exports.read(u"a.ics"_s),
              calendarFileFor(window.timeline(), clock, MenstruationReminder{std::nullopt},
                              ExportChoicesFile(app().settingsFile()).read()));
}

struct CancelCase {
    const char* name;
    bool fileDialogAnswers;
    BoxSteps inBox;

    friend void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }
};

class ExportCancelTest : public ExportFlowTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ExportCancelTest, WritesNothing) {
    startWide();
    if (GetParam().fileDialogAnswers)
        answer(exportPath(u"a.ics"_s), 0);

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

// The journal's CSV, chosen by the filter or by the name's suffix: no reminder is asked,
// and its folder is remembered as every export's is.
struct JournalExportCase {
    const char* name;
    const char* chosen;
    int filter;
    const char* written;

    friend void PrintTo(const JournalExportCase& c, std::ostream* os) { *os << c.name; }
};

class JournalExportTest : public ExportFlowTest,
                          public ::testing::WithParamInterface<JournalExportCase> {};

TEST_P(JournalExportTest, WritesEveryDayOfTheJournalWithoutAskingForAReminder) {
    const JournalExportCase& c = GetParam();
    QMap<QDate, JournalDay> days;
    days[QDate(2010, 3, 2)].note = u"a, \"b\"\nc"_s;
    days[QDate(2009, 12, 31)].temperature = 3645;
    {
        Journal journal(journalPath());
        for (auto day = days.cbegin(); day != days.cend(); ++day)
            journal.save(day.key(), day.value());
    }
    startWide();
    answer(exportPath(QString::fromUtf8(c.chosen)), c.filter);

    exportNow();

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(boxShown);
    const QString written = exportPath(QString::fromUtf8(c.written));
    EXPECT_EQ(exports.read(QString::fromUtf8(c.written)), journalCsv(days));
    EXPECT_EQ(modeOf(written), 0600u);
    EXPECT_EQ(QDir(exports.path()).entryList(QDir::Files),
              QStringList{QString::fromUtf8(c.written)});
    EXPECT_EQ(settingsBytes(), Stored + "[EXPORT]\r\nfolder=" +
                                   QDir(exports.path()).absolutePath().toUtf8() + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, JournalExportTest,
    ::testing::Values(
        JournalExportCase{"ByTheFilter", "journal", 2, "journal.csv"},
        JournalExportCase{"ByTheSuffixInTheCalendarFilter", "journal.csv", 0, "journal.csv"},
        JournalExportCase{"ByTheSuffixInAnyCase", "Journal.CSV", 1, "Journal.CSV"},
        // Another suffix is the user's name for a file of the filter's format.
        JournalExportCase{"AnotherSuffixInTheJournalFilter", "journal.txt", 2, "journal.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unavailable journal reads as empty; an export of it says why instead of writing a
// file that would pass for a journal without entries.
TEST_F(ExportFlowTest, AnUnavailableJournalIsNotExported) {
    QFile damaged(journalPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write("no database") > 0);
    damaged.close();
    startWide();
    // The main window says it once, after its first frame.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.shown().isEmpty(); }));
    const QString reason = journal().open().reason;
    ASSERT_FALSE(reason.isEmpty());
    boxes.clear();
    answer(exportPath(u"journal.csv"_s), 2);

    exportNow();

    EXPECT_EQ(boxes.shown(),
              (QList<Box>{{u"Zindara"_s, reason, QMessageBox::Critical, QMessageBox::Ok}}));
    EXPECT_TRUE(QDir(exports.path()).isEmpty());
    EXPECT_EQ(settingsBytes(), Stored);
}

// The file dialog confirmed the name it gave; the name with the suffix added is asked for.
TEST_F(ExportFlowTest, AnAddedSuffixThatNamesAnExistingFileAsksBeforeReplacing) {
    exports.write(u"visit.pdf"_s, "kept");
    const Box question{u"Export the prognosis"_s,
                       exportPath(u"visit.pdf"_s) +
                           u" already exists.\nDo you want to replace it?"_s,
                       QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No};
    answer(exportPath(u"visit"_s), 1);
    startWide();

    boxes.answerNext(QMessageBox::No);
    exportNow();
    EXPECT_EQ(boxes.shown(), QList<Box>{question});
    EXPECT_EQ(exports.read(u"visit.pdf"_s), "kept");
    EXPECT_EQ(settingsBytes(), Stored);

    boxes.clear();
    boxes.answerNext(QMessageBox::Yes);
    exportNow();
    EXPECT_EQ(boxes.shown(), QList<Box>{question});
    EXPECT_TRUE(exports.read(u"visit.pdf"_s).startsWith("%PDF"));
}

// What stands in the way of an export: a folder of its own, or a scratch folder on the
// small filesystem the full-disk run mounts.
class ExportFolder {
public:
    explicit ExportFolder(const QString& base)
        : m_dir(base.isEmpty() ? QTemporaryDir() : QTemporaryDir(base + u"/export-XXXXXX"_s)) {}
    ~ExportFolder() { ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755); }
    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// A file already there, which a refused export must leave byte for byte.
const QByteArray Kept = "BEGIN:VCALENDAR\r\nkept from before\r\nEND:VCALENDAR\r\n";

struct Refusal {
    const char*
        name; // ReadOnly... and FullDisk... run only in the runs that give them what they need
    bool onSmallFileSystem;
    // Lays the obstacle on the export's folder and path; gives why it cannot, or "".
    std::function<QString(const QString& folder, const QString& path)> lay;
    bool pathIsAFolder = false;

    friend void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }
};

class ExportRefusalTest : public ExportFlowTest, public ::testing::WithParamInterface<Refusal> {
protected:
    // Exports to `name` in the obstacle's folder, which holds Kept under that name, with
    // `filter` shown and `inBox` done in the reminder box, if one comes.
    void expectRefused(const QString& name, int filter, const BoxSteps& inBox) {
        const Refusal& refusal = GetParam();
        const QString base = qEnvironmentVariable("ZINDARA_FAULTS_SMALL_FS");
        if (refusal.onSmallFileSystem && base.isEmpty())
            GTEST_SKIP() << "no small filesystem to fill (ZINDARA_FAULTS_SMALL_FS is not set)";
        const ExportFolder folder(refusal.onSmallFileSystem ? base : QString());
        ASSERT_TRUE(folder.isValid());
        const QString path = folder.filePath(name);
        if (!refusal.pathIsAFolder) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Kept) == Kept.size());
        }
        if (const QString failure = refusal.lay(folder.path(), path); !failure.isEmpty())
            GTEST_SKIP() << failure.toStdString();
        const QStringList entriesBefore =
            QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden);
        startWide();
        answer(path, filter);

        exportNow(inBox);

        EXPECT_EQ(boxes.shown(), (QList<Box>{{u"Zindara"_s, u"Unable to write to "_s + path + u'.',
                                              QMessageBox::Critical, QMessageBox::Ok}}));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore)
            << "a temporary file was left behind";
        if (refusal.pathIsAFolder) {
            EXPECT_TRUE(QFileInfo(path).isDir());
            EXPECT_TRUE(QDir(path).isEmpty());
        } else {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), Kept);
        }
        EXPECT_EQ(settingsBytes(), Stored);
    }
};

TEST_P(ExportRefusalTest, ShowsTheErrorLeavesTheFileAndRemembersNothing) {
    expectRefused(u"zindara-2010-03-01.ics"_s, 0,
                  [](ReminderOptionsBox& box) { clickIn(box, "ExportBtn"); });
}

TEST_P(ExportRefusalTest, TheJournalIsRefusedAsTheCalendarIs) {
    JournalDay day;
    day.note = u"written before"_s;
    Journal(journalPath()).save(QDate(2010, 3, 1), day);
    expectRefused(u"zindara-2010-03-01.csv"_s, 2, {});
    EXPECT_FALSE(boxShown);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ExportRefusalTest,
    ::testing::Values(
        // Nothing but a regular file is replaced; a folder in the file's place stays one.
        Refusal{"FolderInPlace", false,
                [](const QString&, const QString& path) {
                    return QDir().mkdir(path) ? QString() : u"cannot make the folder"_s;
                },
                true},
        Refusal{"ReadOnlyFolder", false,
                [](const QString& folder, const QString& path) {
                    if (::chmod(QFile::encodeName(folder).constData(), 0555) != 0)
                        return u"cannot make the folder read-only"_s;
                    // Root, and whoever may override permission bits, is refused nothing.
                    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
                        return u"permission bits refuse nothing to this user"_s;
                    return ::access(QFile::encodeName(path).constData(), W_OK) == 0
                               ? QString()
                               : u"the file itself is not writable"_s;
                }},
        Refusal{"FullDisk", true,
                [](const QString& folder, const QString&) { return fillFileSystem(folder); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder written to and the reminder chosen are what the next start proposes.
struct RemembranceCase {
    const char* name;
    BoxSteps choose;
    bool checked; // the reminder box after the restart
    QString days;

    friend void PrintTo(const RemembranceCase& c, std::ostream* os) { *os << c.name; }
};

class ExportRemembranceTest : public ExportFlowTest,
                              public ::testing::WithParamInterface<RemembranceCase> {};

TEST_P(ExportRemembranceTest, FolderAndReminderSurviveARestart) {
    const RemembranceCase& c = GetParam();
    const QString folder = exportPath(u"calendars"_s);
    ASSERT_TRUE(QDir().mkdir(folder));
    startWide();
    answer(folder + u"/mine.ics"_s, 0);
    exportNow(c.choose);
    ASSERT_TRUE(QFileInfo::exists(folder + u"/mine.ics"_s));

    ASSERT_TRUE(TestProgram::start());
    startWide();
    answer(exportPath(u"again.ics"_s), 0);
    bool checked = !c.checked;
    QString days;
    exportNow([&](ReminderOptionsBox& box) {
        checked = box.findChild<QCheckBox*>(u"RemindCheck"_s)->isChecked();
        days = box.findChild<NumberField*>(u"DaysEdit"_s)->text();
        clickIn(box, "CancelBtn");
    });

    EXPECT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(fileDialog.requests.size(), 2u);
    EXPECT_EQ(fileDialog.requests[1].proposedPath,
              QDir(folder).absolutePath() + u"/zindara-2010-03-01.ics"_s);
    EXPECT_EQ(checked, c.checked);
    if (c.checked) {
        EXPECT_EQ(days, c.days);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ExportRemembranceTest,
    ::testing::Values(RemembranceCase{"SameDay", exportWith(0), true, u"0"_s},
                      RemembranceCase{"AWeek", exportWith(7), true, u"7"_s},
                      RemembranceCase{"None",
                                      [](ReminderOptionsBox& box) {
                                          box.findChild<QCheckBox*>(u"RemindCheck"_s)->click();
                                          clickIn(box, "ExportBtn");
                                      },
                                      false, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// What keeps the settings file from taking the export's choices.
struct SettingsRefusal {
    const char* name; // ReadOnly... runs only for a user whom permission bits refuse
    const char* file;
    int filter;
    // Lays the obstacle on the settings file's path; gives why it cannot, or "".
    std::function<QString(const QString& settings)> lay;
    const char* consequence;         // what the box adds for the kind of file
    const char* exportedBefore = ""; // the [EXPORT] section the settings file holds
    const char* what = "prognosis";  // what the box says was written

    friend void PrintTo(const SettingsRefusal& r, std::ostream* os) { *os << r.name; }
};

QString folderInPlace(const QString& settings) {
    return QFile::remove(settings) && QDir().mkdir(settings) ? QString()
                                                             : u"cannot put a folder there"_s;
}

QString readOnlyFolder(const QString& settings) {
    const QByteArray folder = QFile::encodeName(QFileInfo(settings).absolutePath());
    if (::chmod(folder.constData(), 0555) != 0)
        return u"cannot make the folder read-only"_s;
    return ::access(folder.constData(), W_OK) == 0
               ? u"permission bits refuse nothing to this user"_s
               : QString();
}

const char* const NoConsequence = "";
const char* const CalendarConsequence =
    "\nImporting the next calendar export may add its events beside these instead of "
    "replacing them.";

class ExportSettingsRefusalTest : public ExportFlowTest,
                                  public ::testing::WithParamInterface<SettingsRefusal> {
protected:
    ~ExportSettingsRefusalTest() override {
        ::chmod(QFile::encodeName(QFileInfo(settingsPath()).absolutePath()).constData(), 0755);
    }
};

// The export is written; only remembering it fails. One box says both, so that the
// export does not read as failed.
TEST_P(ExportSettingsRefusalTest, SaysTheFileWasWrittenAndWhyItsChoicesWereNotRemembered) {
    const SettingsRefusal& refusal = GetParam();
    writeSettings(Stored + refusal.exportedBefore);
    startWide();
    const QByteArray settingsBefore = settingsBytes();
    if (const QString failure = refusal.lay(settingsPath()); !failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    const QString path = exportPath(QString::fromLatin1(refusal.file));
    answer(path, refusal.filter);

    exportNow([](ReminderOptionsBox& box) { clickIn(box, "ExportBtn"); });

    EXPECT_FALSE(exports.read(QString::fromLatin1(refusal.file)).isEmpty());
    EXPECT_EQ(
        boxes.shown(),
        (QList<Box>{{u"Export the prognosis"_s,
                     u"The "_s + QString::fromLatin1(refusal.what) + u" was written to "_s + path +
                         u".\n\nIts folder and choices could not be remembered for the "
                         "next export: Unable to write to "_s +
                         settingsPath() + u'.' + QString::fromLatin1(refusal.consequence),
                     QMessageBox::Warning, QMessageBox::Ok}}));
    if (QFileInfo(settingsPath()).isFile()) {
        EXPECT_EQ(settingsBytes(), settingsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ExportSettingsRefusalTest,
    ::testing::Values(
        SettingsRefusal{"FolderInPlacePdf", "visit.pdf", 1, folderInPlace, NoConsequence},
        SettingsRefusal{"FolderInPlaceCalendar", "mine.ics", 0, folderInPlace, CalendarConsequence},
        SettingsRefusal{"ReadOnlySettingsFolderPdf", "visit.pdf", 1, readOnlyFolder, NoConsequence},
        SettingsRefusal{"ReadOnlySettingsFolderCalendar", "mine.ics", 0, readOnlyFolder,
                        CalendarConsequence},
        // The copy id made before stays, so the next export replaces these events.
        SettingsRefusal{"ReadOnlySettingsFolderCalendarExportedBefore", "mine.ics", 0,
                        readOnlyFolder, NoConsequence,
                        "[EXPORT]\r\ncalendar_id=0b5e2a64-7d1c-4f0e-9a3b-5c6d7e8f9a01\r\n"},
        SettingsRefusal{"FolderInPlaceJournal", "journal.csv", 2, folderInPlace, NoConsequence, "",
                        "journal"},
        SettingsRefusal{"ReadOnlySettingsFolderJournal", "journal.csv", 2, readOnlyFolder,
                        NoConsequence, "", "journal"}),
    [](const auto& info) { return std::string(info.param.name); });

// A first load that failed on a bad length leaves no prognosis behind: there is nothing to export,
// and nothing is asked.
TEST_F(ExportFlowTest, WithoutAPrognosisThereIsNothingToExport) {
    writeSettings("[CYCLE]\nperiod=twenty\n");
    startWide();
    boxes.clear();
    answer(exportPath(u"visit.pdf"_s), 1);

    exportNow();

    EXPECT_TRUE(fileDialog.requests.empty());
    EXPECT_EQ(boxes.shown(), (QList<Box>{{u"Zindara"_s, u"There is no prognosis to export."_s,
                                          QMessageBox::Critical, QMessageBox::Ok}}));
    EXPECT_TRUE(QDir(exports.path()).isEmpty());
}

} // namespace
