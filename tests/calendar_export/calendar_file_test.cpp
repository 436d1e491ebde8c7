#include "calendar_export/calendar_file.h"
#include "tests/calendar_export/export_cases.h"
#include "tests/calendar_export/libical_reader.h"
#include "tests/support/qt_printers.h"

#include <QUuid>
#include <set>

namespace {

std::set<QByteArray> uids(const QByteArray& file) {
    std::set<QByteArray> uids;
    for (const ReadEvent& event : readWithLibical(file).events)
        uids.insert(event.uid);
    return uids;
}

class CalendarFileTest : public ::testing::TestWithParam<ExportCase> {};

TEST_P(CalendarFileTest, LibicalReadsBackEveryEventWithItsReminder) {
    const ExportCase& c = GetParam();
    const ReadCalendar read = readWithLibical(exportedFile(c), reminderZone());

    EXPECT_EQ(read.errors, 0);
    EXPECT_TRUE(read.restrictionsMet);
    EXPECT_EQ(read.version, "2.0");
    EXPECT_TRUE(read.prodid.contains("Zindara")) << read.prodid.constData();
    // A file for import, not a scheduling message.
    EXPECT_EQ(read.method, ICAL_METHOD_NONE);

    const std::vector<ExpectedEvent> expected = expectedEvents(c);
    ASSERT_EQ(read.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedEvent& want = expected[i];
        const ReadEvent& event = read.events[i];
        SCOPED_TRACE(event.uid.toStdString());
        EXPECT_EQ(event.uid, want.uid);
        EXPECT_EQ(event.summary, want.summary);
        EXPECT_TRUE(event.allDay);
        EXPECT_EQ(event.first, want.first);
        EXPECT_EQ(event.end, want.end);
        EXPECT_EQ(event.transp, ICAL_TRANSP_TRANSPARENT);
        EXPECT_EQ(event.access, ICAL_CLASS_PRIVATE);
        EXPECT_EQ(event.categories, "Zindara");
        EXPECT_EQ(event.stamp, exportTime().toUTC());
        // The earlier export's 4, grown by one: its contents differ.
        EXPECT_EQ(event.sequence, 5);
        EXPECT_EQ(event.description, want.description);
        if (!want.alarm) {
            EXPECT_EQ(event.alarms, 0);
            continue;
        }
        EXPECT_EQ(event.alarms, 1);
        EXPECT_EQ(event.action, ICAL_ACTION_DISPLAY);
        EXPECT_EQ(event.alarmText, event.summary);
        const QDateTime local = event.alarmAt.toTimeZone(reminderZone());
        EXPECT_EQ(local.date(), want.alarm->date());
        EXPECT_EQ(local.time(), QTime(9, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CalendarFileTest, ::testing::ValuesIn(exportCases()), caseName);

TEST(CalendarFileEndTest, AWindowCutByTheEndSaysSoAndTheDayAfterSaysThePrognosisEnds) {
    // Goal avoid from 1 March 2010: the rule's window is 2 to 10 June, the timeline ends
    // on 5 June.
    const ReadCalendar read =
        readWithLibical(exportedFile({"Cut", {QDate(2010, 3, 1), 28, 14, 1, false}, 2, 2}));
    ASSERT_GE(read.events.size(), 2u);
    const ReadEvent& cut = read.events[read.events.size() - 2];
    EXPECT_EQ(cut.summary, u"fertile days (the prognosis ends here)");
    EXPECT_EQ(cut.first, QDate(2010, 6, 2));
    EXPECT_EQ(cut.end, QDate(2010, 6, 6));
    const ReadEvent& end = read.events.back();
    EXPECT_EQ(end.summary, u"no prognosis from this day on");
    EXPECT_EQ(end.first, QDate(2010, 6, 6));
    EXPECT_EQ(end.end, QDate(2010, 6, 7));
}

TEST(CalendarRevisionTest, AFirstExportMakesARandomCopyIdThatEveryUidCarries) {
    const ExportCase c = cycleOf30Days();
    const CalendarExport first = exportOf(c, {});
    const CalendarExport other = exportOf(c, {});

    EXPECT_FALSE(QUuid::fromString(first.revision().copyId).isNull());
    EXPECT_NE(first.revision().copyId, other.revision().copyId);
    EXPECT_EQ(first.revision().sequence, 0);
    EXPECT_EQ(first.revision().digest, other.revision().digest);
    const QByteArray file = first.file(FixedClock(exportTime()));
    std::set<QByteArray> expected;
    for (const ExpectedEvent& event : expectedEvents(c, first.revision().copyId))
        expected.insert(event.uid);
    EXPECT_EQ(uids(file), expected);
    for (const ReadEvent& event : readWithLibical(file).events)
        EXPECT_EQ(event.sequence, 0);
}

TEST(CalendarRevisionTest, TheSameContentsKeepTheRevisionWhateverTheClock) {
    const ExportCase c = cycleOf30Days();
    const CalendarRevision last = exportOf(c).revision();
    FixedClock later(exportTime().addDays(3));

    const CalendarExport again = exportOf(c, last);
    EXPECT_EQ(again.revision(), last);
    EXPECT_EQ(uids(again.file(later)), uids(exportedFile(c)));
}

class CalendarChangeTest : public ::testing::TestWithParam<ChangeCase> {};

// Each event keeps its UID, tied to its place in the timeline; the sequence grows by one,
// so that a calendar takes the new events for newer versions of the old ones.
TEST_P(CalendarChangeTest, KeepsTheUidsAndGrowsTheSequenceByOne) {
    const CalendarRevision last = exportOf(cycleOf30Days()).revision();
    const CalendarExport changed = exportOf(GetParam().changed, last);

    EXPECT_EQ(changed.revision().copyId, last.copyId);
    EXPECT_EQ(changed.revision().sequence, last.sequence + 1);
    EXPECT_NE(changed.revision().digest, last.digest);
    const QByteArray file = changed.file(FixedClock(exportTime()));
    EXPECT_EQ(uids(file), uids(exportedFile(cycleOf30Days())));
    for (const ReadEvent& event : readWithLibical(file).events)
        EXPECT_EQ(event.sequence, last.sequence + 1) << event.uid.constData();
}

INSTANTIATE_TEST_SUITE_P(Changes, CalendarChangeTest, ::testing::ValuesIn(changeCases()),
                         changeName);

} // namespace
