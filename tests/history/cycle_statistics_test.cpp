#include "history/cycle_statistics.h"
#include "history/period_history.h"
#include "tests/history/listed_history_lines.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

const QDate FirstStart(2009, 1, 5);

// The first days of cycles of these lengths, from FirstStart on.
QList<QDate> startsOf(const QList<int>& lengths) {
    QList<QDate> starts{FirstStart};
    for (const int length : lengths)
        starts.append(starts.last().addDays(length));
    return starts;
}

TEST(CyclesBetweenTest, EachStartOpensACycleUpToTheNext) {
    const QList<Cycle> cycles = cyclesBetween(startsOf({27, 31}));
    ASSERT_EQ(cycles.size(), 2);
    EXPECT_EQ(cycles.at(0).start, FirstStart);
    EXPECT_EQ(cycles.at(0).length, 27);
    EXPECT_EQ(cycles.at(1).start, QDate(2009, 2, 1));
    EXPECT_EQ(cycles.at(1).length, 31);
    EXPECT_TRUE(cyclesBetween({FirstStart}).isEmpty());
}

struct StatisticsCase {
    const char* name;
    QList<int> lengths;
    int cycles;
    double average;
    int roundedAverage;
    int shortest;
    int longest;
    std::optional<double> standardDeviation;

    friend void PrintTo(const StatisticsCase& c, std::ostream* os) { *os << c.name; }
};

class CycleStatisticsTest : public ::testing::TestWithParam<StatisticsCase> {};

TEST_P(CycleStatisticsTest, OverTheLastTwelveCycles) {
    const StatisticsCase& c = GetParam();
    const std::optional<CycleStatistics> statistics =
        CycleStatistics::of(cyclesBetween(startsOf(c.lengths)));
    ASSERT_TRUE(statistics);
    EXPECT_EQ(statistics->cycles, c.cycles);
    EXPECT_DOUBLE_EQ(statistics->average, c.average);
    EXPECT_EQ(statistics->roundedAverage(), c.roundedAverage);
    EXPECT_EQ(statistics->shortest, c.shortest);
    EXPECT_EQ(statistics->longest, c.longest);
    ASSERT_EQ(statistics->standardDeviation.has_value(), c.standardDeviation.has_value());
    if (c.standardDeviation) {
        EXPECT_NEAR(*statistics->standardDeviation, *c.standardDeviation, 1e-4);
    }
}

const QList<int> Twelve{26, 27, 28, 29, 30, 31, 26, 27, 28, 29, 30, 31};

INSTANTIATE_TEST_SUITE_P(
    Histories, CycleStatisticsTest,
    ::testing::Values(
        StatisticsCase{"OneCycle", {29}, 1, 29.0, 29, 29, 29, std::nullopt},
        StatisticsCase{"TwoCycles", {27, 29}, 2, 28.0, 28, 27, 29, 1.41421},
        StatisticsCase{"SixEqual", {28, 28, 28, 28, 28, 28}, 6, 28.0, 28, 28, 28, 0.0},
        StatisticsCase{"Twelve", Twelve, 12, 28.5, 29, 26, 31, 1.78377},
        StatisticsCase{"OnlyTheLastTwelveOfFourteen", QList<int>{45, 19} + Twelve, 12, 28.5, 29, 26,
                       31, 1.78377},
        StatisticsCase{"Irregular", {21, 35, 24, 40, 28}, 5, 29.6, 30, 21, 40, 7.82943},
        StatisticsCase{"HalfAYearIsStillACycle", {180, 28}, 2, 104.0, 104, 28, 180, 107.48023},
        StatisticsCase{"AGapIsNoCycle", {28, 181, 30, 26}, 3, 28.0, 28, 26, 30, 2.0},
        StatisticsCase{"AGapTakesNoPlaceAmongTheTwelve",
                       QList<int>{45} + Twelve.first(6) + QList<int>{733628} + Twelve.sliced(6), 12,
                       28.5, 29, 26, 31, 1.78377}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CycleStatisticsTest, NoneWithoutACycle) {
    EXPECT_FALSE(CycleStatistics::of(cyclesBetween({FirstStart})));
    EXPECT_FALSE(CycleStatistics::of(cyclesBetween(startsOf({200}))));
}

TEST(CycleStatisticsTest, ARemovedDateJoinsItsTwoCycles) {
    const QDate last(2010, 3, 1);
    ListedHistoryLines lines(
        startLines({QDate(2009, 12, 7), QDate(2010, 1, 4), QDate(2010, 2, 1)}));
    HistoryEdit(lines, {.lastMenstruation = last, .today = last}).remove(QDate(2010, 1, 4));

    const QList<Cycle> cycles = cyclesBetween(
        PeriodHistory::read(lines, {.lastMenstruation = last, .today = last}).starts());
    ASSERT_EQ(cycles.size(), 2);
    EXPECT_EQ(cycles.at(0).start, QDate(2009, 12, 7));
    EXPECT_EQ(cycles.at(0).length, 56);
    const std::optional<CycleStatistics> statistics = CycleStatistics::of(cycles);
    ASSERT_TRUE(statistics);
    EXPECT_DOUBLE_EQ(statistics->average, 42.0);
    EXPECT_EQ(statistics->shortest, 28);
    EXPECT_EQ(statistics->longest, 56);
    EXPECT_NEAR(*statistics->standardDeviation, 19.79899, 1e-4);
}

struct WindowCase {
    const char* name;
    QList<int> lengths;
    int firstDay;
    int lastDay;
    QDate first;
    QDate last;

    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

// The days of the running cycle that `days` names, as a case expects them.
template <typename CycleDays> void expectDaysOf(const CycleDays& days, const WindowCase& c) {
    EXPECT_EQ(days.firstDay, c.firstDay);
    EXPECT_EQ(days.lastDay, c.lastDay);
    EXPECT_EQ(days.first, c.first);
    EXPECT_EQ(days.last, c.last);
}

class CalendarMethodWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(CalendarMethodWindowTest, ShortestLessEighteenToLongestLessEleven) {
    const WindowCase& c = GetParam();
    const QDate lastMenstruation(2010, 3, 1);
    const std::optional<CalendarMethodWindow> window = CalendarMethodWindow::of(
        *CycleStatistics::of(cyclesBetween(startsOf(c.lengths))), lastMenstruation);
    ASSERT_TRUE(window);
    expectDaysOf(*window, c);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, CalendarMethodWindowTest,
    ::testing::Values(
        WindowCase{
            "SixCycles", {26, 27, 28, 29, 30, 31}, 8, 20, QDate(2010, 3, 8), QDate(2010, 3, 20)},
        WindowCase{"OnlyTheLastTwelve", QList<int>{20, 40} + QList<int>(12, 28), 10, 17,
                   QDate(2010, 3, 10), QDate(2010, 3, 17)},
        WindowCase{"NoDayBeforeDayOne",
                   {15, 16, 17, 18, 19, 20},
                   1,
                   9,
                   QDate(2010, 3, 1),
                   QDate(2010, 3, 9)},
        WindowCase{"EvenTheLastDay",
                   {10, 10, 10, 10, 10, 10},
                   1,
                   1,
                   QDate(2010, 3, 1),
                   QDate(2010, 3, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarMethodWindowTest, FewerThanSixCyclesGiveNoWindowButTheCyclesStillNeeded) {
    const CycleStatistics five =
        *CycleStatistics::of(cyclesBetween(startsOf({28, 28, 28, 28, 28})));
    EXPECT_FALSE(CalendarMethodWindow::of(five, QDate(2010, 3, 1)));
    for (const auto& [cycles, needed] :
         std::initializer_list<std::pair<int, int>>{{0, 6}, {1, 5}, {5, 1}, {6, 0}, {12, 0}})
        EXPECT_EQ(CalendarMethodWindow::cyclesStillNeeded(cycles), needed) << cycles;
}

class ExpectedMenstruationTest : public ::testing::TestWithParam<WindowCase> {};

// Day 1 is the last menstruation date, so a shortest cycle of 26 days ends on day 26 and
// the next one begins on day 27.
TEST_P(ExpectedMenstruationTest, FromTheShortestToTheLongestOfTheLastCycles) {
    const WindowCase& c = GetParam();
    expectDaysOf(ExpectedMenstruation::of(*CycleStatistics::of(cyclesBetween(startsOf(c.lengths))),
                                          QDate(2010, 3, 1)),
                 c);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, ExpectedMenstruationTest,
    ::testing::Values(
        WindowCase{"OneCycle", {28}, 29, 29, QDate(2010, 3, 29), QDate(2010, 3, 29)},
        WindowCase{"Irregular", {26, 32, 28}, 27, 33, QDate(2010, 3, 27), QDate(2010, 4, 2)},
        WindowCase{"OnlyTheLastTwelve", QList<int>{20, 40} + QList<int>(12, 28), 29, 29,
                   QDate(2010, 3, 29), QDate(2010, 3, 29)},
        WindowCase{"AGapIsNoCycle", {25, 400, 30}, 26, 31, QDate(2010, 3, 26), QDate(2010, 3, 31)}),
    [](const auto& info) { return std::string(info.param.name); });

struct SuggestionCase {
    const char* name;
    QList<int> lengths;
    int setting;
    std::optional<int> suggested;

    friend void PrintTo(const SuggestionCase& c, std::ostream* os) { *os << c.name; }
};

class CycleLengthSuggestionTest : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(CycleLengthSuggestionTest, ThreeCyclesTwoDaysAwayFromTheSetting) {
    const SuggestionCase& c = GetParam();
    EXPECT_EQ(CycleLengthSuggestion::of(CycleStatistics::of(cyclesBetween(startsOf(c.lengths))),
                                        c.setting),
              c.suggested);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, CycleLengthSuggestionTest,
    ::testing::Values(SuggestionCase{"ThreeLonger", {30, 31, 30}, 28, 30},
                      SuggestionCase{"ThreeShorter", {26, 25, 26}, 28, 26},
                      SuggestionCase{"ExactlyTwoDaysAway", {30, 30, 30}, 28, 30},
                      // 29.67 is less than two days from 28, however it rounds.
                      SuggestionCase{"LessThanTwoDaysAway", {29, 30, 30}, 28, std::nullopt},
                      SuggestionCase{"OnlyTwoCycles", {33, 33}, 28, std::nullopt},
                      SuggestionCase{"NoCycle", {}, 28, std::nullopt},
                      SuggestionCase{"AGapIsNotTheThird", {33, 400, 33}, 28, std::nullopt},
                      SuggestionCase{"TheLastTwelveOnly", QList<int>(3, 40) + QList<int>(12, 28),
                                     28, std::nullopt},
                      SuggestionCase{"WithinTheLimits", {70, 70, 70}, 40, CycleLimits.maximum},
                      SuggestionCase{"NotTheSettingAgainAtALimit", {70, 70, 70}, 56, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
