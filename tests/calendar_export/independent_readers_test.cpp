#include "calendar_export/calendar_file.h"
#include "engine/disclaimer.h"
#include "tests/calendar_export/export_cases.h"
#include "tests/support/qt_printers.h"
#include "tests/support/tool_run.h"

#include <map>
#include <optional>
#include <QFile>
#include <QTemporaryDir>
#include <set>

namespace {

// Debian installs python3-icalendar for the system's interpreter, which a PATH with
// another Python in front hides.
std::optional<QString> pythonWithIcalendar() {
    for (const QString& python :
         {u"/usr/bin/python3"_qs, QStandardPaths::findExecutable(u"python3"_qs)}) {
        if (!python.isEmpty() && QFile::exists(python) &&
            runTool(python, {u"-c"_qs, u"import icalendar"_qs}).exitCode == 0)
            return python;
    }
    return std::nullopt;
}

QString exportToFile(const QTemporaryDir& dir, const QString& name, const ExportCase& c) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        calendarFile(c.timeline(), FixedClock(exportTime()), MenstruationReminder{c.reminderDays}));
    return path;
}

class IndependentReaderTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(IndependentReaderTest, PythonIcalendarReadsTheSameEvents) {
    const std::optional<QString> python = pythonWithIcalendar();
    if (!python)
        GTEST_SKIP() << "python3 with the icalendar module (Debian: python3-icalendar) is missing";
    const ExportCase& c = GetParam();
    const QTemporaryDir dir;
    const ToolRun read = runTool(
        *python, {QStringLiteral(ZINDARA_READ_EVENTS_SCRIPT), exportToFile(dir, u"p.ics"_qs, c)});
    ASSERT_EQ(read.exitCode, 0) << read.errors.toStdString();

    QStringList expected{u"-//Zindara//Zindara cycle prognosis//EN"_qs};
    for (const PrognosisEvent& event : prognosisEvents(c.timeline())) {
        const bool menstruation = event.kind == PrognosisEventKind::Menstruation;
        const QString summary = prognosisEventSummary(event.kind);
        QStringList fields{QString::fromLatin1(expectedUid(c.values.MDate, event)),
                           summary,
                           event.first.toString(Qt::ISODate),
                           event.last.addDays(1).toString(Qt::ISODate),
                           u"TRANSPARENT"_qs,
                           u"PRIVATE"_qs,
                           u"Zindara"_qs,
                           menstruation ? QString() : calendarMethodWarning()};
        if (menstruation && c.daysBeforeInFile)
            fields << QString::number(-*c.daysBeforeInFile * 86400 + 9 * 3600) << u"DISPLAY"_qs
                   << summary;
        else
            fields << u"-"_qs;
        expected << fields.join(u'|');
    }
    EXPECT_EQ(read.lines(), expected);
}

// A khal configuration of its own, in a scratch folder, with one calendar.
class KhalCalendar {
public:
    KhalCalendar() {
        QDir(m_dir.path()).mkpath(u"calendar"_qs);
        QFile config(configPath());
        config.open(QIODevice::WriteOnly);
        config.write("[calendars]\n[[zindara]]\npath = " + m_dir.filePath(u"calendar"_qs).toUtf8() +
                     "\ntype = calendar\n"
                     "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                     "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                     "longdatetimeformat = %Y-%m-%d %H:%M\n"
                     "[default]\ndefault_calendar = zindara\n");
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            m_environment.insert(QString::fromLatin1(variable), m_dir.path());
        m_environment.insert(u"TZ"_qs, u"UTC"_qs);
    }

    ToolRun import(const QString& file) const {
        return runTool(u"khal"_qs, {u"-c"_qs, configPath(), u"import"_qs, u"--batch"_qs, file},
                       m_environment);
    }

    // One line per event: first day, last day, title, alarm sign.
    ToolRun list(QDate from, QDate to) const {
        return runTool(u"khal"_qs,
                       {u"-c"_qs, configPath(), u"list"_qs, u"--once"_qs, u"--day-format"_qs,
                        QString(), u"--format"_qs,
                        u"{start-date}|{end-date}|{title}|{alarm-symbol}"_qs,
                        from.toString(Qt::ISODate), to.toString(Qt::ISODate)},
                       m_environment);
    }

    const QTemporaryDir& dir() const { return m_dir; }

private:
    QString configPath() const { return m_dir.filePath(u"config"_qs); }

    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
};

struct Listed {
    QDate first;
    QDate last;
    QString title;
    bool alarm;
};

std::vector<Listed> listed(const ToolRun& run) {
    std::vector<Listed> events;
    for (const QString& line : run.lines()) {
        const QStringList fields = line.split(u'|');
        EXPECT_EQ(fields.size(), 4) << line.toStdString();
        if (fields.size() == 4)
            events.push_back({QDate::fromString(fields[0], Qt::ISODate),
                              QDate::fromString(fields[1], Qt::ISODate), fields[2],
                              !fields[3].trimmed().isEmpty()});
    }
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

DayKinds daysListed(const std::vector<Listed>& events, const CycleTimeline& timeline) {
    DayKinds days;
    for (int k = timeline.MDateIndex(); k <= CycleTimeline::LastIndex; ++k)
        days.days[timeline.DayDates[k]];
    for (const Listed& event : events) {
        for (QDate day = event.first; day <= event.last; day = day.addDays(1))
            days.days[day].insert(event.title);
    }
    return days;
}

TEST_P(IndependentReaderTest, KhalListsEachEventOnItsDays) {
    if (!hasTool(u"khal"_qs))
        GTEST_SKIP() << "khal (Debian: khal) is missing";
    const ExportCase& c = GetParam();
    const CycleTimeline timeline = c.timeline();
    const KhalCalendar khal;
    const ToolRun imported = khal.import(exportToFile(khal.dir(), u"k.ics"_qs, c));
    ASSERT_EQ(imported.exitCode, 0) << imported.errors.toStdString();

    const ToolRun list = khal.list(c.values.MDate.addDays(-7), timeline.DayDates.back().addDays(7));
    ASSERT_EQ(list.exitCode, 0) << list.errors.toStdString();
    const std::vector<Listed> events = listed(list);
    EXPECT_EQ(daysListed(events, timeline), daysByCode(timeline));
    // Each run of days is one event, not one per day.
    EXPECT_EQ(events.size(), prognosisEvents(timeline).size());
    for (const Listed& event : events) {
        const bool menstruation =
            event.title == prognosisEventSummary(PrognosisEventKind::Menstruation);
        EXPECT_EQ(event.alarm, menstruation && c.daysBeforeInFile.has_value())
            << event.first.toString(Qt::ISODate).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IndependentReaderTest, ::testing::ValuesIn(exportCases()),
                         caseName);

TEST(KhalReimportTest, ALaterExportUpdatesTheEventsInsteadOfAddingTo) {
    if (!hasTool(u"khal"_qs))
        GTEST_SKIP() << "khal (Debian: khal) is missing";
    const KhalCalendar khal;
    const ExportCase first = cycleOf30Days();
    ASSERT_EQ(khal.import(exportToFile(khal.dir(), u"first.ics"_qs, first)).exitCode, 0);
    const ExportCase changed = otherLengthsAndGoal(first);
    ASSERT_EQ(khal.import(exportToFile(khal.dir(), u"changed.ics"_qs, changed)).exitCode, 0);

    const CycleTimeline timeline = changed.timeline();
    const ToolRun list = khal.list(first.values.MDate, timeline.DayDates.back());
    ASSERT_EQ(list.exitCode, 0) << list.errors.toStdString();
    EXPECT_EQ(daysListed(listed(list), timeline), daysByCode(timeline));
}

} // namespace
