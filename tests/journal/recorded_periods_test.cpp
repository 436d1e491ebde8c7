#include "engine/cycle_settings.h"
#include "journal/recorded_periods.h"
#include "tests/journal/bleeding_days.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

const QDate Base(2010, 1, 4);

QList<QDate> datesOf(const QList<int>& offsets) {
    QList<QDate> dates;
    for (const int offset : offsets)
        dates.append(Base.addDays(offset));
    return dates;
}

struct PeriodCase {
    const char* name;
    std::string_view bleeding;
    QList<int> starts;                   // days after Base
    int today;                           // days after Base
    QList<std::pair<int, bool>> periods; // the days and whether it ended, for each start

    friend void PrintTo(const PeriodCase& c, std::ostream* os) { *os << c.name; }
};

class RecordedPeriodsTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(RecordedPeriodsTest, TheRunOfBleedingDaysFromEachFirstDay) {
    const PeriodCase& c = GetParam();
    const QList<QDate> starts = datesOf(c.starts);
    const QList<RecordedPeriod> periods =
        recordedPeriods(bleedingDays(Base, c.bleeding), starts, Base.addDays(c.today));
    ASSERT_EQ(periods.size(), c.periods.size());
    for (qsizetype i = 0; i < periods.size(); ++i) {
        EXPECT_EQ(periods.at(i).start, starts.at(i)) << i;
        EXPECT_EQ(periods.at(i).days, c.periods.at(i).first) << i;
        EXPECT_EQ(periods.at(i).ended, c.periods.at(i).second) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Journals, RecordedPeriodsTest,
    ::testing::Values(
        PeriodCase{"EveryStrength", "hmml....hl", {0, 8}, 20, {{4, true}, {2, true}}},
        PeriodCase{"SpottingEndsIt", "lmss", {0}, 10, {{2, true}}},
        PeriodCase{"SpottingIsNoFirstDay", "smml", {0}, 10, {{0, true}}},
        PeriodCase{"NoneEndsIt", "mnm", {0}, 10, {{1, true}}},
        PeriodCase{"ADayWithoutBleedingEndsIt", "mxm", {0}, 10, {{1, true}}},
        PeriodCase{"AnUnrecordedDayEndsIt", "m.m", {0}, 10, {{1, true}}},
        PeriodCase{"NothingOnTheFirstDay", ".mmm", {0}, 10, {{0, true}}},
        PeriodCase{"NotIntoTheNextCycle", "mmmmm", {0, 3}, 10, {{3, true}, {2, true}}},
        PeriodCase{"NoStartNoPeriod", "mmm", {}, 10, {}},
        // Today may still be recorded: the period runs on until a day before it passed.
        PeriodCase{"RunningUpToToday", "mml", {0}, 2, {{3, false}}},
        PeriodCase{"RunningWhileTodayIsNotRecordedYet", "mm", {0}, 2, {{2, false}}},
        PeriodCase{"EndedOnceADayPassedWithout", "mm", {0}, 3, {{2, true}}},
        PeriodCase{"NothingAfterToday", "mmmm", {0}, 1, {{2, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StatisticsCase {
    const char* name;
    QList<RecordedPeriod> periods;
    int periodsCounted;
    double average;
    int mensesLength;

    friend void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }
};

QList<RecordedPeriod> ended(const QList<int>& lengths) {
    QList<RecordedPeriod> periods;
    for (const int length : lengths)
        periods.append({.start = Base.addDays(28 * periods.size()), .days = length, .ended = true});
    return periods;
}

class PeriodStatisticsTest : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(PeriodStatisticsTest, TheLastPeriodsThatEnded) {
    const StatisticsCase& c = GetParam();
    const std::optional<PeriodStatistics> statistics = PeriodStatistics::of(c.periods);
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->periods, c.periodsCounted);
    EXPECT_DOUBLE_EQ(statistics->average, c.average);
    EXPECT_EQ(statistics->mensesLength(), c.mensesLength);
}

INSTANTIATE_TEST_SUITE_P(
    Journals, PeriodStatisticsTest,
    ::testing::Values(
        StatisticsCase{"One", ended({5}), 1, 5.0, 5},
        StatisticsCase{"AHalfRoundsUp", ended({4, 5}), 2, 4.5, 5},
        StatisticsCase{"Unrecorded", ended({4, 0, 6, 0}), 2, 5.0, 5},
        StatisticsCase{
            "TheRunningOneWaits",
            ended({4, 4}) +
                QList<RecordedPeriod>{{.start = Base.addDays(56), .days = 1, .ended = false}},
            2, 4.0, 4},
        StatisticsCase{"TheLastTwelve", ended(QList<int>(3, 9) + QList<int>(12, 3)), 12, 3.0, 3},
        StatisticsCase{"UnrecordedTakeNoPlace",
                       ended(QList<int>{9} + QList<int>(11, 3) + QList<int>{0}), 12, 3.5, 4},
        StatisticsCase{"WithinTheLongestSetting", ended({12, 14}), 2, 13.0, MensesLimits.maximum}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodStatisticsTest, NoneWithoutAPeriodThatEnded) {
    EXPECT_FALSE(PeriodStatistics::of({}));
    EXPECT_FALSE(PeriodStatistics::of(ended({0, 0})));
    EXPECT_FALSE(PeriodStatistics::of({{.start = Base, .days = 3, .ended = false}}));
}

TEST(RecordedPeriodTextsTest, ALengthSoFarAndNothingUnrecorded) {
    EXPECT_EQ(periodText({.start = Base, .days = 5, .ended = true}), u"5 days"_s);
    EXPECT_EQ(periodText({.start = Base, .days = 1, .ended = false}), u"1 day so far"_s);
    EXPECT_EQ(periodText({.start = Base, .days = 0, .ended = true}), QString());
    EXPECT_EQ(periodStatisticsText(PeriodStatistics{.periods = 1, .average = 6.0}),
              u"One period in your journal so far, of 6 days."_s);
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(periodStatisticsText(PeriodStatistics{.periods = 12, .average = 4.25}),
              u"Over the last 12 periods in your journal: average 4,3 days."_s);
}

} // namespace
