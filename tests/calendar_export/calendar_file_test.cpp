#include "calendar_export/calendar_file.h"
#include "engine/disclaimer.h"
#include "tests/calendar_export/export_cases.h"
#include "tests/engine/qt_printers.h"

#include <libical/ical.h>
#include <memory>

namespace {

// What libical's parser finds in an exported file.
struct ReadEvent {
    QByteArray uid;
    QString summary;
    bool allDay = false;
    QDate first;
    QDate end;
    icalproperty_transp transp = ICAL_TRANSP_NONE;
    icalproperty_class access = ICAL_CLASS_NONE;
    QByteArray categories;
    QString description;
    QDateTime stamp;
    int alarms = 0;
    icalproperty_action action = ICAL_ACTION_NONE;
    int triggerSeconds = 0;
    QString alarmText;
};

struct ReadCalendar {
    int errors = 0;
    QByteArray version;
    QByteArray prodid;
    icalproperty_method method = ICAL_METHOD_NONE;
    std::vector<ReadEvent> events;
};

QDate dateOf(icaltimetype time) {
    return QDate(time.year, time.month, time.day);
}

QString text(const char* value) {
    return QString::fromUtf8(value ? value : "");
}

ReadEvent readEvent(icalcomponent* event) {
    ReadEvent read;
    read.uid = icalcomponent_get_uid(event);
    read.summary = text(icalcomponent_get_summary(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    read.allDay = start.is_date && icalcomponent_get_dtend(event).is_date;
    read.first = dateOf(start);
    read.end = dateOf(icalcomponent_get_dtend(event));
    read.transp =
        icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY)
            ? icalproperty_get_transp(icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY))
            : ICAL_TRANSP_NONE;
    if (icalproperty* access = icalcomponent_get_first_property(event, ICAL_CLASS_PROPERTY))
        read.access = icalproperty_get_class(access);
    if (icalproperty* categories =
            icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY))
        read.categories = icalproperty_get_categories(categories);
    read.description = text(icalcomponent_get_description(event));
    read.stamp =
        QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(icalcomponent_get_dtstamp(event),
                                                                  icaltimezone_get_utc_timezone()),
                                      Qt::UTC);
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        ++read.alarms;
        read.action =
            icalproperty_get_action(icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY));
        read.triggerSeconds = icaldurationtype_as_int(
            icalproperty_get_trigger(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY))
                .duration);
        read.alarmText = text(icalcomponent_get_description(alarm));
    }
    return read;
}

ReadCalendar readWithLibical(const QByteArray& file) {
    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(
        icalparser_parse_string(file.constData()), icalcomponent_free);
    ReadCalendar read;
    if (!root)
        return read;
    read.errors = icalcomponent_count_errors(root.get());
    read.version = icalcomponent_get_first_property(root.get(), ICAL_VERSION_PROPERTY)
                       ? icalproperty_get_version(
                             icalcomponent_get_first_property(root.get(), ICAL_VERSION_PROPERTY))
                       : "";
    if (icalproperty* prodid = icalcomponent_get_first_property(root.get(), ICAL_PRODID_PROPERTY))
        read.prodid = icalproperty_get_prodid(prodid);
    read.method = icalcomponent_get_method(root.get());
    for (icalcomponent* event =
             icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT))
        read.events.push_back(readEvent(event));
    return read;
}

std::vector<QByteArray> uids(const QByteArray& file) {
    std::vector<QByteArray> uids;
    for (const ReadEvent& event : readWithLibical(file).events)
        uids.push_back(event.uid);
    return uids;
}

class CalendarFileTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(CalendarFileTest, LibicalReadsBackEveryEventWithItsReminder) {
    const ExportCase& c = GetParam();
    const CycleTimeline timeline = c.timeline();
    const FixedClock clock(exportTime());
    const ReadCalendar read =
        readWithLibical(calendarFile(timeline, clock, MenstruationReminder{c.reminderDays}));

    EXPECT_EQ(read.errors, 0);
    EXPECT_EQ(read.version, "2.0");
    EXPECT_TRUE(read.prodid.contains("Zindara")) << read.prodid.constData();
    EXPECT_EQ(read.method, ICAL_METHOD_PUBLISH);

    const std::vector<PrognosisEvent> events = prognosisEvents(timeline);
    ASSERT_EQ(read.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PrognosisEvent& expected = events[i];
        const ReadEvent& event = read.events[i];
        SCOPED_TRACE(event.uid.toStdString());
        EXPECT_EQ(event.uid, expectedUid(c.values.MDate, expected));
        EXPECT_EQ(event.summary, prognosisEventSummary(expected.kind));
        EXPECT_TRUE(event.allDay);
        EXPECT_EQ(event.first, expected.first);
        EXPECT_EQ(event.end, expected.last.addDays(1));
        EXPECT_EQ(event.transp, ICAL_TRANSP_TRANSPARENT);
        EXPECT_EQ(event.access, ICAL_CLASS_PRIVATE);
        EXPECT_EQ(event.categories, "Zindara");
        EXPECT_EQ(event.stamp, exportTime().toUTC());

        const bool menstruation = expected.kind == PrognosisEventKind::Menstruation;
        EXPECT_EQ(event.description, menstruation ? QString() : calendarMethodWarning());
        if (!menstruation || !c.daysBeforeInFile) {
            EXPECT_EQ(event.alarms, 0);
            continue;
        }
        EXPECT_EQ(event.alarms, 1);
        EXPECT_EQ(event.action, ICAL_ACTION_DISPLAY);
        EXPECT_EQ(event.alarmText, event.summary);
        // The trigger counts from the all-day start, midnight local time.
        EXPECT_EQ(event.first.startOfDay().addSecs(event.triggerSeconds),
                  QDateTime(event.first.addDays(-*c.daysBeforeInFile), QTime(9, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarFileTest, ::testing::ValuesIn(exportCases()), caseName);

TEST(CalendarFileUidTest, SameDateKeepsEveryUidAndANewDateReplacesThem) {
    const ExportCase first = cycleOf30Days();
    FixedClock clock(exportTime());
    const QByteArray exported = calendarFile(first.timeline(), clock);

    clock.set(exportTime().addDays(3));
    EXPECT_EQ(uids(calendarFile(first.timeline(), clock)), uids(exported));

    const QByteArray changed = calendarFile(otherLengthsAndGoal(first).timeline(), clock);
    EXPECT_EQ(uids(changed), uids(exported));
    EXPECT_NE(readWithLibical(changed).events.front().first,
              readWithLibical(exported).events.front().first);

    ExportCase moved = first;
    moved.values.MDate = first.values.MDate.addDays(1);
    const std::vector<QByteArray> before = uids(exported);
    for (const QByteArray& uid : uids(calendarFile(moved.timeline(), clock)))
        EXPECT_EQ(std::count(before.begin(), before.end(), uid), 0) << uid.constData();
}

} // namespace
