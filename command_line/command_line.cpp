#include "command_line/command_line.h"

#include "calendar_export/calendar_file.h"
#include "calendar_export/export_choices_file.h"
#include "command_line/command_line_text.h"
#include "command_line/desktop_reminder.h"
#include "command_line/help_page.h"
#include "engine/clock.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "engine/day_prognosis.h"
#include "engine/disclaimer.h"
#include "engine/error.h"
#include "engine/prognosis_list.h"
#include "engine/settings_file.h"
#include "history/cycle_statistics.h"
#include "history/history_file.h"
#include "history/history_texts.h"
#include "journal/journal.h"
#include "report/journal_pages.h"
#include "report/prognosis_report.h"

#include <algorithm>
#include <functional>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// A command line that does not read: exit status 2, with what is wrong.
struct UsageError {
    QString text;
};

struct Prognosis {
    CycleSettings settings;
    CycleTimeline timeline;
};

// The settings as the main window loads them at its start, failing with its sentences.
Prognosis loadPrognosis(const SettingsFile& file) {
    Prognosis prognosis;
    const StoredDate stored = file.LoadSettings(prognosis.settings);
    prognosis.settings.MDate = SettingsFile::ConvertDate(stored);
    prognosis.timeline.rebuild(prognosis.settings);
    return prognosis;
}

// A date as an argument gives it: ISO (2026-12-21), or as the settings file stores it, in
// the locale's short format.
QDate readDateArgument(const QString& text, QDate today) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    if (iso.isValid())
        return iso;
    if (const std::optional<QDate> date = readShortDate(text, today))
        return *date;
    throw UsageError{CommandLineText::tr("%1 is not a valid date").arg(quotedValue(text))};
}

int readCount(const QString& option, const QString& text, int minimum, int maximum) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        //: %1 is an option's name, %4 the value given to it.
        throw UsageError{CommandLineText::tr("--%1 takes a whole number from %2 to %3, not %4")
                             .arg(option, QString::number(minimum), QString::number(maximum),
                                  quotedValue(text))};
    return value;
}

QString codeText(DayCode code) {
    return code == DayCode::NoCode ? QString()
                                   : QString(QChar::fromLatin1(static_cast<char>(code)));
}

QString isoDate(QDate date) {
    return date.toString(Qt::ISODate);
}

void writeJson(QTextStream& out, const QJsonDocument& document) {
    out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
}

// One command's options over the shared ones; a command line that does not read throws.
class CommandParser {
public:
    explicit CommandParser(const QList<QCommandLineOption>& options) {
        m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        m_parser.addOptions(options);
    }

    // The positional arguments after the command.
    QStringList parse(const QStringList& arguments, qsizetype positionals) {
        if (!m_parser.parse(arguments))
            throw UsageError{m_parser.errorText()};
        QStringList rest = m_parser.positionalArguments().mid(1);
        if (rest.size() != positionals) {
            throw UsageError{
                rest.size() < positionals
                    //: %1 is the command.
                    ? CommandLineText::tr("%1 needs a file name").arg(arguments.value(1))
                    : CommandLineText::tr("Unexpected argument %1")
                          .arg(quotedValue(rest.constLast()))};
        }
        return rest;
    }

    const QCommandLineParser& parser() const { return m_parser; }

private:
    QCommandLineParser m_parser;
};

QString formatOption(const QCommandLineParser& parser, const QStringList& formats) {
    const QString format = parser.value(u"format"_s);
    if (!formats.contains(format))
        throw UsageError{//: %1 lists the formats, such as text|json; %2 is the value given.
                         CommandLineText::tr("--format takes %1, not %2")
                             .arg(formats.join(u'|'), quotedValue(format))};
    return format;
}

// The options' descriptions are never shown: the help page is written out whole.
const QCommandLineOption FormatOption(u"format"_s, u"How the lines are written."_s, u"format"_s,
                                      u"text"_s);

class Commands {
public:
    Commands(const QStringList& arguments, const CommandLineSeams& seams)
        : m_arguments(arguments)
        , m_seams(seams)
        , m_file(seams.settingsFile, seams.clock) {}

    void list() const {
        const QCommandLineOption from(u"from"_s, u"The first day."_s, u"date"_s);
        const QCommandLineOption days(u"days"_s, u"How many days."_s, u"count"_s);
        CommandParser command({from, days, FormatOption});
        command.parse(m_arguments, 0);
        const QCommandLineParser& parser = command.parser();
        const QString format = formatOption(parser, {u"text"_s, u"tsv"_s, u"json"_s});
        const QDate today = m_seams.clock.todayDate();
        // Invalid: from the first line on.
        const QDate first =
            parser.isSet(from) ? readDateArgument(parser.value(from), today) : QDate();
        const int count = parser.isSet(days) ? readCount(u"days"_s, parser.value(days), 1,
                                                         CycleTimeline::LastIndex)
                                             : CycleTimeline::LastIndex;

        const Prognosis prognosis = loadPrognosis(m_file);
        const CycleTimeline& timeline = prognosis.timeline;
        const QStringList lines = BuildPrognosisList(timeline);
        QJsonArray json;
        int written = 0;
        for (int row = 0; row < lines.size() && written < count; ++row) {
            const QDate date = timeline.dateOfRow(row);
            if (first.isValid() && date < first)
                continue;
            ++written;
            const QString code = codeText(timeline.codeOfRow(row));
            const QString words = dayWords(timeline, date);
            if (format == u"text")
                m_seams.out << lines[row] << u'\n';
            else if (format == u"tsv")
                m_seams.out << isoDate(date) << u'\t' << code << u'\t' << words << u'\n';
            else
                json.append(QJsonObject{{u"date"_s, isoDate(date)},
                                        {u"code"_s, code},
                                        {u"words"_s, words},
                                        {u"line"_s, lines[row]}});
        }
        if (format == u"json")
            writeJson(m_seams.out, QJsonDocument(json));
    }

    void today() const {
        const QCommandLineOption date(u"date"_s, u"The day."_s, u"date"_s);
        CommandParser command({date});
        command.parse(m_arguments, 0);
        const QDate today = m_seams.clock.todayDate();
        const QDate day = command.parser().isSet(date)
                              ? readDateArgument(command.parser().value(date), today)
                              : today;

        const Prognosis prognosis = loadPrognosis(m_file);
        const std::optional<int> row = prognosis.timeline.rowOf(day);
        const DayPrognosis said =
            dayPrognosis(row ? std::optional(prognosis.timeline.codeOfRow(*row)) : std::nullopt);
        //: %1 is a date.
        m_seams.out << (day == today ? CommandLineText::tr("Today:  %1")
                                     //: %1 is a date.
                                     : CommandLineText::tr("Selected day:  %1"))
                           .arg(shortDateText(day))
                    << u'\n' << QString(said.text).replace(u"\r\n"_s, u"\n"_s) << u'\n';
    }

    void exportFile() const {
        const QCommandLineOption reminderOption(
            u"reminder"_s, u"Days before each menstruation, or none."_s, u"days"_s);
        CommandParser command({reminderOption});
        const QString given = command.parse(m_arguments, 1).constFirst();
        const QString path = QFileInfo(given).absoluteFilePath();
        const QString suffix = QFileInfo(given).suffix().toLower();
        if (suffix != u"ics" && suffix != u"pdf")
            throw UsageError{CommandLineText::tr(
                                 "The file's name ends in .ics (a calendar) or .pdf (a report): %1")
                                 .arg(quotedValue(given))};
        const bool calendar = suffix == u"ics";
        std::optional<MenstruationReminder> reminder;
        if (command.parser().isSet(reminderOption)) {
            if (!calendar)
                throw UsageError{CommandLineText::tr("--reminder is for a calendar file (.ics)")};
            const QString days = command.parser().value(reminderOption);
            reminder = days == u"none"
                           ? MenstruationReminder{std::nullopt}
                           : MenstruationReminder{readCount(u"reminder"_s, days,
                                                            MenstruationReminder::MinDaysBefore,
                                                            MenstruationReminder::MaxDaysBefore)};
        }
        // The report draws with Qt Gui's painter; the program's start gives it one.
        if (!calendar && !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            throw Error(
                CommandLineText::tr("The PDF report needs Qt Gui, which this start did not load"));

        const Prognosis prognosis = loadPrognosis(m_file);
        ExportChoices choices = ExportChoicesFile(m_file).read();
        if (calendar) {
            if (reminder)
                choices.reminder = *reminder;
            choices.calendar = writeCalendarFile(path, prognosis.timeline, choices.reminder,
                                                 choices.calendar, m_seams.clock);
        } else {
            const QDate today = m_seams.clock.todayDate();
            ReportJournal journal;
            if (!m_seams.journalFile.isEmpty()) {
                Journal file(m_seams.journalFile);
                journal = reportJournal(file,
                                        HistoryFile(m_file, m_seams.clock)
                                            .read(prognosis.settings.MDate.date())
                                            .starts(),
                                        prognosis.settings, today);
            }
            writePrognosisReport(path, prognosis.settings, prognosis.timeline, today, journal);
        }
        // Remembered as the Export button remembers them; the file stands whatever happens.
        choices.folder = QFileInfo(path).absolutePath();
        try {
            ExportChoicesFile(m_file).write(choices);
        } catch (const Error& error) {
            //: %1 is the file written, %2 why the settings file refused.
            m_seams.err << CommandLineText::tr("The prognosis was written to %1; its folder and "
                                               "choices could not be remembered for the next "
                                               "export: %2")
                               .arg(path, error.text())
                        << u'\n';
        }
    }

    void history() const {
        CommandParser command({FormatOption});
        command.parse(m_arguments, 0);
        const QString format = formatOption(command.parser(), {u"text"_s, u"json"_s});

        const Prognosis prognosis = loadPrognosis(m_file);
        const QDate lastMenstruation = prognosis.settings.MDate.date();
        const QDate today = m_seams.clock.todayDate();
        const PeriodHistory history = HistoryFile(m_file, m_seams.clock).read(lastMenstruation);
        const QList<Cycle> cycles = cyclesBetween(history.starts());
        const std::optional<CycleStatistics> statistics = CycleStatistics::of(cycles);
        const std::optional<CalendarMethodWindow> window =
            statistics ? CalendarMethodWindow::of(*statistics, lastMenstruation) : std::nullopt;
        const qsizetype gaps = std::ranges::count_if(cycles, &Cycle::isGap);
        if (format == u"json") {
            writeJson(m_seams.out, historyJson(history, cycles, statistics, window, today));
            return;
        }
        // As the history window shows them: the current cycle first, then back in time.
        QTextStream& out = m_seams.out;
        out << shortDateText(lastMenstruation) << u'\t' << currentCycleText(lastMenstruation, today)
            << u'\n';
        for (auto cycle = cycles.rbegin(); cycle != cycles.rend(); ++cycle)
            out << shortDateText(cycle->start) << u'\t'
                << (cycle->isGap() ? gapText(cycle->length) : daysText(cycle->length)) << u'\n';
        out << u'\n' << (statistics ? statisticsText(*statistics) : noCycleText()) << u'\n';
        out << (window ? calendarMethodText(*window, *statistics)
                       : cyclesNeededText(statistics ? statistics->cycles : 0))
            << u'\n';
        if (window)
            out << calendarMethodWarning() << u'\n';
        if (gaps > 0)
            out << gapsText(gaps) << u'\n';
        if (!history.skipped().isEmpty())
            out << skippedText(history.skipped().size()) << u'\n';
    }

    void notify() const {
        CommandParser command({});
        command.parse(m_arguments, 0);
        const Prognosis prognosis = loadPrognosis(m_file);
        const SentRemindersFile record(m_file);
        const SentReminders sent = record.read();
        const QList<DueReminder> due = dueReminders(
            prognosis.timeline, prognosis.settings.GoalConceive,
            ExportChoicesFile(m_file).read().reminder, m_seams.clock.todayDate(), sent);
        if (due.isEmpty())
            return;
        ReminderNotifications notifications(m_seams.desktop ? *m_seams.desktop
                                                            : ReminderDesktop::ofThisProcess());
        const Delivery delivery = notifications.send(due);
        // What was shown is remembered even when a later one failed, and before the wait
        // for a click, which a stop of the timer's service may cut short.
        if (delivery.sent > 0)
            record.write(withSent(sent, due.first(delivery.sent)));
        if (delivery.outcome == Delivery::Outcome::Refused)
            throw Error(delivery.text());
        if (delivery.outcome != Delivery::Outcome::Sent)
            m_seams.err << delivery.text() << u'\n';
        else
            notifications.awaitClicks();
    }

private:
    static QJsonDocument historyJson(const PeriodHistory& history, const QList<Cycle>& cycles,
                                     const std::optional<CycleStatistics>& statistics,
                                     const std::optional<CalendarMethodWindow>& window,
                                     QDate today) {
        QJsonArray cycleList;
        for (const Cycle& cycle : cycles)
            cycleList.append(QJsonObject{{u"start"_s, isoDate(cycle.start)},
                                         {u"length"_s, cycle.length},
                                         {u"gap"_s, cycle.isGap()}});
        QJsonObject json{
            {u"lastMenstruation"_s, isoDate(history.lastMenstruation())},
            {u"currentDay"_s, history.lastMenstruation().daysTo(today) + 1},
            {u"cycles"_s, cycleList},
            {u"skippedLines"_s, history.skipped().size()},
        };
        QJsonValue statisticsJson;
        if (statistics) {
            QJsonObject object{{u"cycles"_s, statistics->cycles},
                               {u"average"_s, statistics->average},
                               {u"shortest"_s, statistics->shortest},
                               {u"longest"_s, statistics->longest}};
            if (statistics->standardDeviation)
                object.insert(u"standardDeviation"_s, *statistics->standardDeviation);
            statisticsJson = object;
        }
        json.insert(u"statistics"_s, statisticsJson);
        QJsonValue windowJson;
        if (window)
            windowJson = QJsonObject{{u"firstDay"_s, window->firstDay},
                                     {u"lastDay"_s, window->lastDay},
                                     {u"first"_s, isoDate(window->first)},
                                     {u"last"_s, isoDate(window->last)}};
        json.insert(u"calendarMethod"_s, windowJson);
        return QJsonDocument(json);
    }

    const QStringList& m_arguments;
    const CommandLineSeams& m_seams;
    SettingsFile m_file;
};

using Command = void (Commands::*)() const;

const QList<std::pair<QString, Command>> CommandTable{
    {u"list"_s, &Commands::list},         {u"today"_s, &Commands::today},
    {u"export"_s, &Commands::exportFile}, {u"history"_s, &Commands::history},
    {u"notify"_s, &Commands::notify},
};

bool asksFor(const QStringList& arguments, const QStringList& names) {
    return std::ranges::any_of(
        arguments.mid(1), [&names](const QString& argument) { return names.contains(argument); });
}

} // namespace

int runCommandLine(const QStringList& arguments, const CommandLineSeams& seams) {
    if (asksFor(arguments, {u"-h"_s, u"--help"_s})) {
        seams.out << helpPage();
        return ExitSuccess;
    }
    if (asksFor(arguments, {u"-v"_s, u"--version"_s})) {
        seams.out << u"Zindara " ZINDARA_VERSION "\n"_s;
        return ExitSuccess;
    }
    const QString name = arguments.value(1);
    const auto command = std::ranges::find(CommandTable, name, &std::pair<QString, Command>::first);
    try {
        if (command == CommandTable.end())
            throw UsageError{
                name.startsWith(u'-')
                    ? CommandLineText::tr("Unknown option %1").arg(quotedValue(name))
                    : CommandLineText::tr("Unknown command %1").arg(quotedValue(name))};
        (Commands(arguments, seams).*(command->second))();
    } catch (const UsageError& usage) {
        seams.err << u"zindara: "_s << usage.text << u'\n'
                  << CommandLineText::tr("Try 'zindara --help'.") << u'\n';
        return ExitUsage;
    } catch (const Error& error) {
        seams.err << error.text() << u'\n';
        return ExitError;
    }
    return ExitSuccess;
}

bool drawsReport(const QStringList& arguments) {
    return arguments.value(1) == u"export" &&
           std::ranges::any_of(arguments.mid(2), [](const QString& argument) {
               return !argument.startsWith(u'-') &&
                      argument.endsWith(u".pdf"_s, Qt::CaseInsensitive);
           });
}
