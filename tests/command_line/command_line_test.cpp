#include "calendar_export/calendar_file.h"
#include "controls/list_box.h"
#include "controls/month_calendar.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "journal/journal.h"
#include "report/journal_pages.h"
#include "report/prognosis_report.h"
#include "tests/command_line/program_run.h"
#include "tests/support/program_test.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/tool_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Layout = ProgramCopy::Layout;

// The real date: the program's commands run on the system's clock.
QDate realToday() {
    return QDate::currentDate();
}

QByteArray settingsWith(QDate lastMenstruation, bool conceive, const QByteArray& more = {}) {
    return "[LAST_MENSTRUATION]\nMDate=" + lastMenstruation.toString(u"M/d/yyyy"_s).toUtf8() +
           "\n[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n[GOAL]\npregnant=" +
           (conceive ? "true" : "false") + "\n" + more;
}

QString iso(QDate date) {
    return date.toString(Qt::ISODate);
}

// A JSON document as the program wrote it; a parse error fails the test.
QJsonDocument parsed(const ProgramCopy::Run& run) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.output.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document;
}

} // namespace

// The window on the real date beside a copy of the program on the same settings, so that
// what the command prints can be compared with what the window shows.
class CommandLineTest : public ProgramTest, public ::testing::WithParamInterface<Layout> {
protected:
    CommandLineTest()
        : copy(GetParam()) {
        clock.set(QDateTime(realToday(), QTime(10, 30)));
    }

    void writeBoth(const QByteArray& settings) {
        writeSettings(settings);
        copy.writeSettings(settings);
    }

    QStringList windowLines() {
        QStringList lines;
        const ListBox& list = mainControl<ListBox>("ListBox1");
        for (int row = 0; row < list.count(); ++row)
            lines.append(list.item(row)->text());
        return lines;
    }

    // What the day panel shows of `day`: its date line, then the explanation.
    QString windowDayPanel(QDate day) {
        mainControl<MonthCalendar>("Kalender").setSelectedDate(DateValue::fromDate(day));
        return mainControl<QLabel>("TodayLbl").text() + u'\n' +
               mainControl<QLabel>("InfoLbl").text() + u'\n';
    }

    ProgramCopy copy;
    // The reports drawn here beside a copy's take their paper from the copy's locale too.
    const ScopedEnvironment paperLocale{"LC_ALL", ProgramCopy::Locale};
};

TEST_P(CommandLineTest, ListPrintsTheWindowsLinesInEveryFormat) {
    for (const bool conceive : {true, false}) {
        writeBoth(settingsWith(realToday().addDays(-10), conceive));
        start();
        const QStringList window = windowLines();
        ASSERT_FALSE(window.isEmpty());

        const ProgramCopy::Run text = copy.run({u"list"_s});
        ASSERT_EQ(text.exitCode, 0) << text;
        EXPECT_EQ(text.lines(), window);

        const ProgramCopy::Run tsv = copy.run({u"list"_s, u"--format"_s, u"tsv"_s});
        const ProgramCopy::Run json = copy.run({u"list"_s, u"--format"_s, u"json"_s});
        ASSERT_EQ(tsv.exitCode, 0) << tsv;
        ASSERT_EQ(json.exitCode, 0) << json;
        const QJsonArray days = parsed(json).array();
        ASSERT_EQ(days.size(), window.size());
        ASSERT_EQ(tsv.lines().size(), window.size());
        for (qsizetype row = 0; row < window.size(); ++row) {
            const QJsonObject day = days[row].toObject();
            const QString date = iso(realToday().addDays(row - 10));
            const QString words = day[u"words"_s].toString();
            EXPECT_EQ(day[u"date"_s].toString(), date);
            EXPECT_EQ(day[u"line"_s].toString(), window[row]);
            // A line is its date and, for a day with a code, the words after it.
            if (day[u"code"_s].toString().isEmpty())
                EXPECT_EQ(words, u"no prognosis") << window[row].toStdString();
            else
                EXPECT_TRUE(window[row].endsWith(u' ' + words)) << window[row].toStdString();
            EXPECT_EQ(tsv.lines()[row],
                      QStringList({date, day[u"code"_s].toString(), words}).join(u'\t'));
        }
        // The first line is the last menstruation's, whose code the file format names.
        EXPECT_EQ(days[0].toObject()[u"code"_s].toString(), u"M");
        stop();
    }
}

TEST_P(CommandLineTest, ListStartsAtTheDateAndStopsAfterTheDays) {
    writeBoth(settingsWith(realToday().addDays(-10), true));
    start();
    const QStringList window = windowLines();
    // The date as an ISO date and as the locale writes it, which the settings file uses.
    for (const QString& from : {iso(realToday()), shortDateText(realToday())}) {
        const ProgramCopy::Run run = copy.run({u"list"_s, u"--from"_s, from, u"--days"_s, u"3"_s});
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_EQ(run.lines(), window.mid(10, 3)) << from.toStdString();
    }
    const ProgramCopy::Run after = copy.run({u"list"_s, u"--from"_s, iso(realToday().addYears(1))});
    EXPECT_EQ(after.exitCode, 0) << after;
    EXPECT_EQ(after.output, u"");
}

TEST_P(CommandLineTest, TodayPrintsWhatTheDayPanelShows) {
    writeBoth(settingsWith(realToday().addDays(-10), false));
    start();
    const QDate lastMenstruation = realToday().addDays(-10);
    // The last period, a menstruation day, the fertile days, today, and outside the list.
    for (const int offset : {0, 2, 13, 14, 10, -5, 200}) {
        const QDate day = lastMenstruation.addDays(offset);
        const ProgramCopy::Run run = copy.run({u"today"_s, u"--date"_s, iso(day)});
        ASSERT_EQ(run.exitCode, 0) << run;
        EXPECT_EQ(run.output, windowDayPanel(day)) << iso(day).toStdString();
    }
    const ProgramCopy::Run today = copy.run({u"today"_s});
    EXPECT_EQ(today.output, windowDayPanel(realToday()));
    EXPECT_TRUE(today.output.startsWith(u"Today:  "_s)) << today;
}

TEST_P(CommandLineTest, HistoryPrintsTheCyclesAndTheirStatistics) {
    const QDate last = realToday().addDays(-4);
    // Two cycles of 28 and 30 days before the last menstruation, and a line that is no date.
    writeBoth(settingsWith(last, true,
                           "[PERIOD_HISTORY]\nstart=" + iso(last.addDays(-58)).toUtf8() +
                               "\nstart=" + iso(last.addDays(-30)).toUtf8() + "\nstart=soon\n"));

    const ProgramCopy::Run json = copy.run({u"history"_s, u"--format"_s, u"json"_s});
    ASSERT_EQ(json.exitCode, 0) << json;
    const QJsonObject history = parsed(json).object();
    EXPECT_EQ(history[u"lastMenstruation"_s].toString(), iso(last));
    EXPECT_EQ(history[u"currentDay"_s].toInt(), 5);
    EXPECT_EQ(history[u"skippedLines"_s].toInt(), 1);
    const QJsonArray cycles = history[u"cycles"_s].toArray();
    ASSERT_EQ(cycles.size(), 2);
    EXPECT_EQ(cycles[0].toObject()[u"start"_s].toString(), iso(last.addDays(-58)));
    EXPECT_EQ(cycles[0].toObject()[u"length"_s].toInt(), 28);
    EXPECT_EQ(cycles[1].toObject()[u"length"_s].toInt(), 30);
    const QJsonObject statistics = history[u"statistics"_s].toObject();
    EXPECT_EQ(statistics[u"cycles"_s].toInt(), 2);
    EXPECT_EQ(statistics[u"average"_s].toDouble(), 29.0);
    EXPECT_EQ(statistics[u"shortest"_s].toInt(), 28);
    EXPECT_EQ(statistics[u"longest"_s].toInt(), 30);
    EXPECT_TRUE(history[u"calendarMethod"_s].isNull());

    const ProgramCopy::Run text = copy.run({u"history"_s});
    ASSERT_EQ(text.exitCode, 0) << text;
    const QStringList lines = text.lines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 3), QStringList({shortDateText(last) + u"\tcurrent, day 5"_s,
                                            shortDateText(last.addDays(-30)) + u"\t30 days"_s,
                                            shortDateText(last.addDays(-58)) + u"\t28 days"_s}));
    EXPECT_TRUE(text.output.contains(u"1 line of the history in the settings file was skipped"_s))
        << text;
}

TEST_P(CommandLineTest, ReadingCommandsWriteNothing) {
    const QList<QStringList> commands{
        {u"list"_s}, {u"today"_s}, {u"history"_s}, {u"--help"_s}, {u"--version"_s}};
    // Without a settings file the defaults are shown, and no file or folder is made.
    for (const QStringList& command : commands) {
        const QStringList before = copy.contents();
        const ProgramCopy::Run run = copy.run(command);
        EXPECT_EQ(run.exitCode, 0) << run;
        EXPECT_EQ(copy.contents(), before) << command.join(u' ').toStdString();
    }
    const QByteArray settings = settingsWith(realToday().addDays(-3), true);
    copy.writeSettings(settings);
    for (const QStringList& command : commands) {
        const QStringList before = copy.contents();
        EXPECT_EQ(copy.run(command).exitCode, 0);
        EXPECT_EQ(copy.contents(), before) << command.join(u' ').toStdString();
        EXPECT_EQ(copy.settingsBytes(), settings);
    }
}

TEST_P(CommandLineTest, ExportWritesTheFilesAndRemembersTheChoicesAsTheExportButton) {
    copy.writeSettings(settingsWith(realToday().addDays(-3), true));
    const QString calendar = copy.filePath(u"home/prognosis.ics"_s);
    const ProgramCopy::Run first = copy.run(
        {u"export"_s, u"prognosis.ics"_s, u"--reminder"_s, u"3"_s}, copy.filePath(u"home"_s));
    ASSERT_EQ(first.exitCode, 0) << first;
    const QByteArray ics = [&] {
        QFile file(calendar);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(ics.startsWith("BEGIN:VCALENDAR")) << ics.left(200).toStdString();
    EXPECT_TRUE(ics.contains("TRIGGER")) << "the reminder is missing";
    const QByteArray remembered = copy.settingsBytes();
    EXPECT_TRUE(remembered.contains("\n[EXPORT]\n")) << remembered.toStdString();
    EXPECT_TRUE(remembered.contains("\nreminder_days=3\n")) << remembered.toStdString();
    EXPECT_TRUE(remembered.contains("\nfolder=" + copy.filePath(u"home"_s).toUtf8() + "\n"))
        << remembered.toStdString();
    EXPECT_TRUE(remembered.contains("\ncalendar_id=")) << remembered.toStdString();

    // Without a reminder the remembered one; without a change nothing is written again.
    const ProgramCopy::Run none = copy.run({u"export"_s, calendar, u"--reminder"_s, u"none"_s});
    ASSERT_EQ(none.exitCode, 0) << none;
    EXPECT_TRUE(copy.settingsBytes().contains("\nreminder_days=none\n"));
    const ProgramCopy::Run again = copy.run({u"export"_s, calendar});
    ASSERT_EQ(again.exitCode, 0) << again;
    QFile file(calendar);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("TRIGGER")) << "the remembered reminder was none";

    const QString report = copy.filePath(u"home/Report.PDF"_s);
    const ProgramCopy::Run pdf = copy.run({u"export"_s, report});
    ASSERT_EQ(pdf.exitCode, 0) << pdf;
    QFile reportFile(report);
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(reportFile.read(5) == "%PDF-");
}

namespace {

QByteArray withoutStamps(QByteArray calendar) {
    QList<QByteArray> lines = calendar.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP:"); });
    return lines.join('\n');
}

QString pdfText(const QString& path) {
    return QString::fromUtf8(runTool(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s}).output);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The report's journal pages come from the copy's own journal: the cycles of its months
// from the history's first days, as the report drawn here from the same file has them.
TEST_P(CommandLineTest, ExportedReportChartsTheCopysJournal) {
    ASSERT_TRUE(hasTool(u"pdftotext"_s)) << "pdftotext is not installed (package poppler-utils)";
    const QDate last = realToday().addDays(-12);
    copy.writeSettings(settingsWith(
        last, false,
        "[PERIOD_HISTORY]\nstart=" + last.addDays(-30).toString(Qt::ISODate).toLatin1() + "\n"));
    QDir().mkpath(QFileInfo(copy.journalFile()).path());
    Journal journal(copy.journalFile());
    for (int k = -5; k < 10; ++k) {
        JournalDay day;
        day.temperature = k < 7 ? 3640 + (k + 5) % 3 * 5 : 3690 + k * 2;
        day.note = u"entry%1"_s.arg(k + 6);
        journal.save(last.addDays(k), day);
    }

    const QString report = copy.filePath(u"home/report.pdf"_s);
    const ProgramCopy::Run pdf = copy.run({u"export"_s, report});
    ASSERT_EQ(pdf.exitCode, 0) << pdf;

    const CycleSettings settings{DateValue::fromDate(last), 28, 14, 5, false};
    CycleTimeline timeline;
    timeline.rebuild(settings);
    const ReportJournal expected =
        reportJournal(journal, {last.addDays(-30), last}, settings, realToday());
    // The cycle before the last one reaches into the report's first month unless it ends before.
    ASSERT_EQ(expected.cycles.size(), last.day() > 1 ? 2 : 1);
    const QString drawn = directory.filePath(u"expected.pdf"_s);
    writePrognosisReport(drawn, settings, timeline, realToday(), expected);
    const QString text = pdfText(report);
    EXPECT_TRUE(text.contains(u"entry15"_s));
    EXPECT_EQ(text, pdfText(drawn));
}

TEST_P(CommandLineTest, ExportWritesWhatTheExportButtonWrites) {
    // One copy id for both, so that the events' UIDs are the same.
    const QDate last = realToday().addDays(-3);
    writeBoth(settingsWith(last, true,
                           "[EXPORT]\ncalendar_id=0b5e2a64-7d1c-4f0e-9a3b-5c6d7e8f9a01\n"
                           "reminder_days=3\n"));
    TForm1& window = start();
    if (window.listCollapsed())
        window.ListBtnClick();

    // The report as the button writes it, its text laid out as on the page.
    const QString windowReport = directory.filePath(u"window.pdf"_s);
    fileDialog.answer = {{windowReport, 1}};
    QTest::mouseClick(&mainControl<QPushButton>("ExportBtn"), Qt::LeftButton);
    const QString report = copy.filePath(u"home/report.pdf"_s);
    const ProgramCopy::Run pdf = copy.run({u"export"_s, report});
    ASSERT_EQ(pdf.exitCode, 0) << pdf;
    ASSERT_TRUE(hasTool(u"pdftotext"_s)) << "pdftotext is not installed (package poppler-utils)";
    EXPECT_FALSE(pdfText(windowReport).isEmpty());
    EXPECT_EQ(pdfText(report), pdfText(windowReport));

    // The calendar the button's flow writes for the remembered reminder, but for the moment
    // it was made.
    const QString calendar = copy.filePath(u"home/prognosis.ics"_s);
    const ProgramCopy::Run ics = copy.run({u"export"_s, calendar});
    ASSERT_EQ(ics.exitCode, 0) << ics;
    CycleSettings settings{DateValue::fromDate(last), 28, 14, 5, true};
    CycleTimeline timeline;
    timeline.rebuild(settings);
    const QByteArray expected =
        CalendarExport(timeline, {3}, {u"0b5e2a64-7d1c-4f0e-9a3b-5c6d7e8f9a01"_s, 0, QString()})
            .file(clock);
    EXPECT_EQ(withoutStamps(contentsOf(calendar)), withoutStamps(expected));
}

struct RefusedCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* error; // {scratch} is the scratch folder
    QByteArray settings = {};

    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedCommandTest : public ::testing::TestWithParam<std::tuple<RefusedCase, Layout>> {};

TEST_P(RefusedCommandTest, ExitsWithItsStatusAndSentenceAndWritesNothing) {
    const auto& [refused, layout] = GetParam();
    const ProgramCopy copy(layout);
    const QByteArray settings =
        refused.settings.isEmpty() ? settingsWith(realToday(), true) : refused.settings;
    copy.writeSettings(settings);
    const QStringList before = copy.contents();

    QStringList arguments = refused.arguments;
    arguments.replaceInStrings(u"{scratch}"_s, copy.folder());
    const ProgramCopy::Run run = copy.run(arguments);

    EXPECT_EQ(run.exitCode, refused.exitCode) << run;
    EXPECT_TRUE(run.errors.contains(
        QString::fromUtf8(refused.error).replace(u"{scratch}"_s, copy.folder())))
        << run;
    EXPECT_EQ(run.output, u"");
    EXPECT_EQ(copy.contents(), before);
    EXPECT_EQ(copy.settingsBytes(), settings);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedCommandTest,
    ::testing::Combine(
        ::testing::Values(
            RefusedCase{"UnknownOption", {u"--frobnicate"_s}, 2, "Unknown option '--frobnicate'"},
            RefusedCase{"UnknownCommandOption",
                        {u"list"_s, u"--frobnicate"_s},
                        2,
                        "Unknown option 'frobnicate'"},
            RefusedCase{"UnknownCommand", {u"print"_s}, 2, "Unknown command 'print'"},
            RefusedCase{"DateThatDoesNotRead",
                        {u"today"_s, u"--date"_s, u"2026-02-30"_s},
                        2,
                        "'2026-02-30' is not a valid date"},
            RefusedCase{"NoDays", {u"list"_s, u"--days"_s, u"0"_s}, 2, "--days takes"},
            RefusedCase{"UnknownFormat",
                        {u"history"_s, u"--format"_s, u"tsv"_s},
                        2,
                        "--format takes text|json, not 'tsv'"},
            RefusedCase{"ExportWithoutFile", {u"export"_s}, 2, "export needs a file name"},
            RefusedCase{"ExportOfNoKnownFormat",
                        {u"export"_s, u"{scratch}/prognosis.txt"_s},
                        2,
                        "ends in .ics (a calendar) or .pdf (a report)"},
            RefusedCase{"ReminderOutOfRange",
                        {u"export"_s, u"{scratch}/p.ics"_s, u"--reminder"_s, u"8"_s},
                        2,
                        "--reminder takes a whole number from 0 to 7, not '8'"},
            RefusedCase{"ReminderForAReport",
                        {u"export"_s, u"{scratch}/p.pdf"_s, u"--reminder"_s, u"2"_s},
                        2,
                        "--reminder is for a calendar file"},
            RefusedCase{"FileThatCannotBeWritten",
                        {u"export"_s, u"{scratch}/missing/p.ics"_s},
                        1,
                        "Unable to write to {scratch}/missing/p.ics"},
            RefusedCase{"ReportThatCannotBeWritten",
                        {u"export"_s, u"{scratch}/missing/p.pdf"_s},
                        1,
                        "Unable to write to {scratch}/missing/p.pdf"},
            RefusedCase{"StoredDateThatDoesNotRead",
                        {u"list"_s},
                        1,
                        "'13/45/2010' is not a valid date",
                        "[LAST_MENSTRUATION]\nMDate=13/45/2010\n"},
            RefusedCase{"LengthThatIsNoNumber",
                        {u"today"_s},
                        1,
                        "'many' is not a valid integer value",
                        "[CYCLE]\nperiod=many\n"}),
        ::testing::Values(Layout::Portable, Layout::Installed)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == Layout::Portable ? "Portable" : "Installed");
    });

TEST_P(CommandLineTest, HelpAndVersionNameTheCommandsTheTimerAndTheRelease) {
    const ProgramCopy::Run help = copy.run({u"--help"_s});
    ASSERT_EQ(help.exitCode, 0) << help;
    for (const char* part :
         {"list [--from DATE] [--days N] [--format text|tsv|json]", "today [--date DATE]",
          "export FILE.ics|FILE.pdf [--reminder N|none]", "history [--format text|json]", "notify",
          "systemctl --user enable --now zindara-reminder.timer",
          "systemctl --user disable --now zindara-reminder.timer"})
        EXPECT_TRUE(help.output.contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(copy.run({u"list"_s, u"-h"_s}).output, help.output);

    const ProgramCopy::Run version = copy.run({u"--version"_s});
    EXPECT_EQ(version.exitCode, 0) << version;
    EXPECT_EQ(version.output, u"Zindara " ZINDARA_VERSION "\n"_s);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, CommandLineTest,
                         ::testing::Values(Layout::Portable, Layout::Installed),
                         [](const auto& info) {
                             return info.param == Layout::Portable ? "Portable" : "Installed";
                         });
