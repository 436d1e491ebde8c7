#include "command_line/desktop_reminder.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = DueReminder::Kind;

struct Due {
    Kind kind;
    QDate first;
    const char* summary;
    const char* body;
};

struct DueCase {
    const char* name;
    QDate today;
    std::vector<Due> due;
    bool conceive = true;
    std::optional<int> daysBefore = MenstruationReminder::DefaultDaysBefore;
    SentReminders sent = {};

    friend void PrintTo(const DueCase& c, std::ostream* os) { *os << c.name; }
};

// Last menstruation Monday 1 March 2010, a 28-day cycle, 14 days of luteal phase: for the
// goal to conceive fertile from 11 to 16 March and 8 to 13 April, menstruation due on
// 29 March and 26 April.
CycleTimeline timelineOf(bool conceive) {
    CycleSettings settings;
    settings.MDate = DateValue::fromDate(QDate(2010, 3, 1));
    settings.CycleLength = 28;
    settings.LutealLength = 14;
    settings.MensesLength = 5;
    settings.GoalConceive = conceive;
    CycleTimeline timeline;
    timeline.rebuild(settings);
    return timeline;
}

const Due MarchFertileDays{Kind::FertileDays, QDate(2010, 3, 11), "Fertile days from 3/11/2010",
                           "The fertile days are expected from 3/11/2010 to 3/16/2010."};

Due marchMenstruation(const char* when) {
    return {Kind::Menstruation, QDate(2010, 3, 29), "Menstruation due on 3/29/2010", when};
}

} // namespace

class DueReminderTest : public ::testing::TestWithParam<DueCase> {};

TEST_P(DueReminderTest, RemindsOfTheNextEventsOnceFromTheirDay) {
    const DueCase& c = GetParam();
    const QList<DueReminder> due =
        dueReminders(timelineOf(c.conceive), c.conceive, {c.daysBefore}, c.today, c.sent);

    ASSERT_EQ(due.size(), qsizetype(c.due.size()));
    for (qsizetype k = 0; k < due.size(); ++k) {
        EXPECT_EQ(due[k].kind, c.due[k].kind);
        EXPECT_EQ(due[k].first, c.due[k].first);
        EXPECT_EQ(due[k].summary, QString::fromUtf8(c.due[k].summary));
        EXPECT_EQ(due[k].body, QString::fromUtf8(c.due[k].body));
    }
}

INSTANTIATE_TEST_SUITE_P(
    DesktopReminder, DueReminderTest,
    ::testing::Values(
        DueCase{"NothingEarlyInTheCycle", {2010, 3, 5}, {}},
        DueCase{"FertileDaysOnTheirFirstDay", {2010, 3, 11}, {MarchFertileDays}},
        DueCase{"FertileDaysCaughtUpOnTheirLastDay", {2010, 3, 16}, {MarchFertileDays}},
        DueCase{"FertileDaysPastAreNotDue", {2010, 3, 17}, {}},
        DueCase{"FertileDaysSentAreNotSentAgain",
                {2010, 3, 12},
                {},
                true,
                2,
                {QDate(), QDate(2010, 3, 11)}},
        DueCase{"NoFertileDaysForTheGoalToAvoid", {2010, 3, 12}, {}, false},
        DueCase{"MenstruationTooEarly", {2010, 3, 26}, {}},
        DueCase{"MenstruationTheReminderDaysBefore",
                {2010, 3, 27},
                {marchMenstruation("The next menstruation is expected in 2 days.")}},
        DueCase{"MenstruationCaughtUpTheDayBefore",
                {2010, 3, 28},
                {marchMenstruation("The next menstruation is expected tomorrow.")}},
        DueCase{"MenstruationCaughtUpOnItsDay",
                {2010, 3, 29},
                {marchMenstruation("The next menstruation is expected today.")},
                false},
        DueCase{"MenstruationSentIsNotSentAgain",
                {2010, 3, 28},
                {},
                true,
                2,
                {QDate(2010, 3, 29), QDate(2010, 3, 11)}},
        DueCase{"NextMenstruationAfterTheSentOne",
                {2010, 4, 24},
                {{Kind::Menstruation, QDate(2010, 4, 26), "Menstruation due on 4/26/2010",
                  "The next menstruation is expected in 2 days."}},
                true,
                2,
                {QDate(2010, 3, 29), QDate(2010, 4, 8)}},
        DueCase{"NoReminderNoMenstruation", {2010, 3, 28}, {}, true, std::nullopt},
        DueCase{"SevenDaysBefore",
                {2010, 3, 22},
                {marchMenstruation("The next menstruation is expected in 7 days.")},
                true,
                7},
        DueCase{"ReminderBeyondItsRangeIsItsEnd",
                {2010, 3, 22},
                {marchMenstruation("The next menstruation is expected in 7 days.")},
                true,
                30},
        DueCase{"NoDaysBeforeNotTheDayBefore", {2010, 3, 28}, {}, true, 0},
        DueCase{"NoDaysBeforeOnItsDay",
                {2010, 3, 29},
                {marchMenstruation("The next menstruation is expected today.")},
                true,
                0},
        DueCase{"NothingAfterThePrognosis", {2011, 3, 1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SentRemindersTest, RecordsEachKindsFirstDayAndKeepsTheOther) {
    const SentReminders before{QDate(2010, 2, 1), QDate(2010, 2, 12)};
    const DueReminder menstruation{Kind::Menstruation, QDate(2010, 3, 29), {}, {}};
    const DueReminder fertile{Kind::FertileDays, QDate(2010, 4, 8), {}, {}};

    EXPECT_EQ(withSent(before, {}), before);
    EXPECT_EQ(withSent(before, {menstruation}),
              (SentReminders{QDate(2010, 3, 29), QDate(2010, 2, 12)}));
    EXPECT_EQ(withSent(before, {fertile, menstruation}),
              (SentReminders{QDate(2010, 3, 29), QDate(2010, 4, 8)}));
}
