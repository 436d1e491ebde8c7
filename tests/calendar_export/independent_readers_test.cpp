#include "calendar_export/calendar_file.h"
#include "engine/disclaimer.h"
#include "tests/calendar_export/export_cases.h"
#include "tests/calendar_export/libical_reader.h"
#include "tests/support/qt_printers.h"
#include "tests/support/tool_run.h"

#include <algorithm>
#include <map>
#include <optional>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Debian installs python3-icalendar for the system's interpreter, which a PATH with
// another Python in front hides.
std::optional<QString> pythonWithIcalendar() {
    for (const QString& python :
         {u"/usr/bin/python3"_s, QStandardPaths::findExecutable(u"python3"_s)}) {
        if (!python.isEmpty() && QFile::exists(python) &&
            runTool(python, {u"-c"_s, u"import icalendar"_s}).exitCode == 0)
            return python;
    }
    return std::nullopt;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString exportToFile(const QTemporaryDir& dir, const QString& name, const ExportCase& c) {
    return writeFile(dir, name, exportedFile(c));
}

class IndependentReaderTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(IndependentReaderTest, PythonIcalendarReadsTheSameEvents) {
    const std::optional<QString> python = pythonWithIcalendar();
    if (!python)
        GTEST_SKIP() << "python3 with the icalendar module (Debian: python3-icalendar) is missing";
    const ExportCase& c = GetParam();
    const QTemporaryDir dir;
    const ToolRun read = runTool(*python, {QStringLiteral(ZINDARA_READ_EVENTS_SCRIPT),
                                           exportToFile(dir, u"p.ics"_s, c), reminderZone().id()});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();

    QStringList expected{u"-//Zindara//Zindara cycle prognosis//EN"_s, u"-"_s};
    for (const ExpectedEvent& event : expectedEvents(c)) {
        QStringList fields{QString::fromLatin1(event.uid),
                           u"5"_s,
                           event.summary,
                           event.first.toString(Qt::ISODate),
                           event.end.toString(Qt::ISODate),
                           u"TRANSPARENT"_s,
                           u"PRIVATE"_s,
                           u"Zindara"_s,
                           QString(event.description).replace(u'\n', u"\\n"_s)};
        if (event.alarm)
            fields << event.alarm->toString(u"yyyy-MM-dd HH:mm"_s) << u"DISPLAY"_s << event.summary;
        else
            fields << u"-"_s;
        expected << fields.join(u'|');
    }
    EXPECT_EQ(read.lines(), expected);
}

// A khal configuration of its own, in a scratch folder, with one calendar.
class KhalCalendar {
public:
    KhalCalendar() {
        QDir(m_dir.path()).mkpath(u"calendar"_s);
        QFile config(configPath());
        config.open(QIODevice::WriteOnly);
        config.write("[calendars]\n[[zindara]]\npath = " + m_dir.filePath(u"calendar"_s).toUtf8() +
                     "\ntype = calendar\n"
                     "[locale]\nlocal_timezone = " +
                     reminderZone().id() + "\ndefault_timezone = " + reminderZone().id() +
                     "\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                     "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                     "longdatetimeformat = %Y-%m-%d %H:%M\n"
                     "[default]\ndefault_calendar = zindara\n");
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            m_environment.insert(QString::fromLatin1(variable), m_dir.path());
        m_environment.insert(u"TZ"_s, QString::fromLatin1(reminderZone().id()));
    }

    ToolRun import(const QString& file) const {
        return runTool(u"khal"_s, {u"-c"_s, configPath(), u"import"_s, u"--batch"_s, file},
                       m_environment);
    }

    // One line per event: first day, last day, title. khal shows no sign for an alarm at
    // an absolute time, which it leaves to other programs; stored() reads those.
    ToolRun list(QDate from, QDate to) const {
        return runTool(u"khal"_s,
                       {u"-c"_s, configPath(), u"list"_s, u"--once"_s, u"--day-format"_s, QString(),
                        u"--format"_s, u"{start-date}|{end-date}|{title}"_s,
                        from.toString(Qt::ISODate), to.toString(Qt::ISODate)},
                       m_environment);
    }

    // The events as khal keeps them, one file each, read back by libical.
    std::map<QByteArray, ReadEvent> stored() const {
        std::map<QByteArray, ReadEvent> events;
        const QDir calendar(m_dir.filePath(u"calendar"_s));
        for (const QString& name : calendar.entryList({u"*.ics"_s}, QDir::Files)) {
            QFile file(calendar.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            for (const ReadEvent& event : readWithLibical(file.readAll(), reminderZone()).events)
                events.emplace(event.uid, event);
        }
        return events;
    }

    const QTemporaryDir& dir() const { return m_dir; }

private:
    QString configPath() const { return m_dir.filePath(u"config"_s); }

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
};

struct Listed {
    QDate first;
    QDate last;
    QString title;

    friend bool operator==(const Listed&, const Listed&) = default;
    friend bool operator<(const Listed& a, const Listed& b) {
        return std::tie(a.first, a.last, a.title) < std::tie(b.first, b.last, b.title);
    }
    friend void PrintTo(const Listed& e, std::ostream* os) {
        *os << e.first.toString(Qt::ISODate).toStdString() << ".."
            << e.last.toString(Qt::ISODate).toStdString() << " " << e.title.toStdString();
    }
};

std::vector<Listed> listed(const ToolRun& run) {
    std::vector<Listed> events;
    for (const QString& line : run.lines()) {
        const QStringList fields = line.split(u'|');
        EXPECT_EQ(fields.size(), 3) << line.toStdString();
        if (fields.size() == 3)
            events.push_back({QDate::fromString(fields[0], Qt::ISODate),
                              QDate::fromString(fields[1], Qt::ISODate), fields[2]});
    }
    std::sort(events.begin(), events.end());
    return events;
}

std::vector<Listed> asListed(const std::vector<ExpectedEvent>& expected) {
    std::vector<Listed> events;
    for (const ExpectedEvent& event : expected)
        events.push_back({event.first, event.end.addDays(-1), event.summary});
    std::sort(events.begin(), events.end());
    return events;
}

// The kinds of event each day of the window lies in.
struct DayKinds {
    std::map<QDate, std::set<QString>> days;

    friend bool operator==(const DayKinds&, const DayKinds&) = default;
    friend void PrintTo(const DayKinds& kinds, std::ostream* os) {
        for (const auto& [day, names] : kinds.days) {
            if (names.empty())
                continue;
            *os << "\n  " << day.toString(Qt::ISODate).toStdString() << ":";
            for (const QString& name : names)
                *os << " [" << name.toStdString() << "]";
        }
    }
};

// The calendar's days of each kind, taken from the day codes themselves: the fertile
// group, the ovulation days, and the menstruation days from the first due day on.
DayKinds daysByCode(const CycleTimeline& timeline) {
    DayKinds days;
    bool due = false;
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k) {
        const DayCode code = timeline.DayCodes[k];
        due = due || code == DayCode::MenstruationDue;
        std::set<QString>& kinds = days.days[timeline.DayDates[k]];
        if (due && isInGroup(code, MarkGroup::Menstruation))
            kinds.insert(prognosisEventSummary(PrognosisEventKind::Menstruation));
        if (isInGroup(code, MarkGroup::FertileDays))
            kinds.insert(prognosisEventSummary(PrognosisEventKind::FertileDays));
        if (code == DayCode::OvulationDue)
            kinds.insert(prognosisEventSummary(PrognosisEventKind::Ovulation));
    }
    return days;
}

// The window's days by the kind of the events on them, the note of a cut window left off.
DayKinds daysListed(const std::vector<Listed>& events, const CycleTimeline& timeline) {
    DayKinds days;
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k)
        days.days[timeline.DayDates[k]];
    for (const Listed& event : events) {
        const QString kind = QString(event.title).remove(u" (the prognosis ends here)"_s);
        for (QDate day = event.first; day <= event.last; day = day.addDays(1)) {
            if (const auto inWindow = days.days.find(day); inWindow != days.days.end())
                inWindow->second.insert(kind);
        }
    }
    return days;
}

// khal keeps the reminders it was given, each at 09:00 on its day in the calendar's zone.
void expectStoredAlarms(const KhalCalendar& khal, const std::vector<ExpectedEvent>& expected) {
    const std::map<QByteArray, ReadEvent> stored = khal.stored();
    EXPECT_EQ(stored.size(), expected.size());
    for (const ExpectedEvent& want : expected) {
        const auto event = stored.find(want.uid);
        ASSERT_NE(event, stored.end()) << want.uid.constData();
        EXPECT_EQ(event->second.alarms, want.alarm ? 1 : 0) << want.uid.constData();
        if (want.alarm) {
            EXPECT_EQ(event->second.alarmAt.toTimeZone(reminderZone()).toString(Qt::ISODate),
                      want.alarm->toString(Qt::ISODate))
                << want.uid.constData();
        }
    }
}

TEST_P(IndependentReaderTest, KhalListsEachEventOnItsDays) {
    if (!hasTool(u"khal"_s))
        GTEST_SKIP() << "khal (Debian: khal) is missing";
    const ExportCase& c = GetParam();
    const CycleTimeline timeline = c.timeline();
    const KhalCalendar khal;
    const ToolRun imported = khal.import(exportToFile(khal.dir(), u"k.ics"_s, c));
    ASSERT_EQ(imported.exitCode, 0) << imported.errors.toStdString();

    const ToolRun list = khal.list(c.values.MDate.addDays(-7), timeline.DayDates.back().addDays(7));
    ASSERT_EQ(list.exitCode, 0) << list.errors.toStdString();
    const std::vector<Listed> events = listed(list);
    EXPECT_EQ(daysListed(events, timeline), daysByCode(timeline));
    // Each run of days is one event, not one per day.
    EXPECT_EQ(events, asListed(expectedEvents(c)));
    expectStoredAlarms(khal, expectedEvents(c));
}

INSTANTIATE_TEST_SUITE_P(Cases, IndependentReaderTest, ::testing::ValuesIn(exportCases()),
                         caseName);

class KhalReimportTest : public ::testing::TestWithParam<ChangeCase> {};

// Each export as the program makes it: the first with a new copy id, the next with the
// revision the first left.
TEST_P(KhalReimportTest, ALaterExportReplacesTheEventsInsteadOfAddingTo) {
    if (!hasTool(u"khal"_s))
        GTEST_SKIP() << "khal (Debian: khal) is missing";
    const KhalCalendar khal;
    const ExportCase first = cycleOf30Days();
    const CalendarExport exported = exportOf(first, {});
    const FixedClock clock(exportTime());
    ASSERT_EQ(khal.import(writeFile(khal.dir(), u"first.ics"_s, exported.file(clock))).exitCode, 0);
    const ExportCase& changed = GetParam().changed;
    ASSERT_EQ(khal.import(writeFile(khal.dir(), u"changed.ics"_s,
                                    exportOf(changed, exported.revision()).file(clock)))
                  .exitCode,
              0);

    const CycleTimeline timeline = changed.timeline();
    const ToolRun list =
        khal.list(first.values.MDate.addDays(-7), timeline.DayDates.back().addDays(7));
    ASSERT_EQ(list.exitCode, 0) << list.errors.toStdString();
    const std::vector<ExpectedEvent> expected = expectedEvents(changed, exported.revision().copyId);
    EXPECT_EQ(listed(list), asListed(expected));
    EXPECT_EQ(daysListed(listed(list), timeline), daysByCode(timeline));
    expectStoredAlarms(khal, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, KhalReimportTest, ::testing::ValuesIn(changeCases()), changeName);

} // namespace
