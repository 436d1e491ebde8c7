#include "calendar_export/calendar_file.h"
#include "engine/disclaimer.h"
#include "tests/calendar_export/export_cases.h"
#include "tests/calendar_export/libical_reader.h"
#include "tests/support/qt_printers.h"

#include <algorithm>

namespace {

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
