#include "history/cycle_statistics.h"
#include "history/history_texts.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

CycleStatistics statisticsOf(const QList<int>& lengths) {
    QList<QDate> starts{QDate(2009, 1, 5)};
    for (const int length : lengths)
        starts.append(starts.last().addDays(length));
    return *CycleStatistics::of(cyclesBetween(starts));
}

TEST(HistoryTextsTest, StatisticsInTheLocalesNumbers) {
    EXPECT_EQ(statisticsText(statisticsOf({29})), u"One cycle so far, of 29 days."_s);
    const CycleStatistics twelve = statisticsOf({26, 27, 28, 29, 30, 31, 26, 27, 28, 29, 30, 31});
    EXPECT_EQ(statisticsText(twelve),
              u"Over the last 12 cycles: average 28.5 days, shortest 26 days, longest 31 days, "
              u"spread (standard deviation) 1.8 days."_s);
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(statisticsText(twelve),
              u"Over the last 12 cycles: average 28,5 days, shortest 26 days, longest 31 days, "
              u"spread (standard deviation) 1,8 days."_s);
}

TEST(HistoryTextsTest, CalendarMethodInDaysAndShortDates) {
    const CycleStatistics six = statisticsOf({26, 27, 28, 29, 30, 31});
    const CalendarMethodWindow window = *CalendarMethodWindow::of(six, QDate(2010, 3, 1));
    EXPECT_EQ(calendarMethodText(window, six),
              u"By the calendar method, the fertile days of this cycle are day 8 to day 20 "
              u"(shortest cycle 26 - 18, longest cycle 31 - 11): 3/8/2010 to 3/20/2010."_s);
}

TEST(HistoryTextsTest, CyclesNeededCountsWhatIsMissing) {
    EXPECT_EQ(cyclesNeededText(0),
              u"The calendar method needs at least 6 cycles; 6 more cycles are needed."_s);
    EXPECT_EQ(cyclesNeededText(5),
              u"The calendar method needs at least 6 cycles; 1 more cycle is needed."_s);
    EXPECT_EQ(daysText(1), u"1 day"_s);
}

TEST(HistoryTextsTest, GapsInTheLocalesNumbers) {
    EXPECT_EQ(gapText(733628), u"gap, 733,628 days"_s);
    EXPECT_EQ(gapsText(1), u"1 gap of more than 180 days is not a cycle: the statistics and the "
                           u"chart leave it out."_s);
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(gapsText(2), u"2 gaps of more than 180 days are not cycles: the statistics and "
                           u"the chart leave them out."_s);
    EXPECT_EQ(gapText(1200), u"gap, 1.200 days"_s);
}

TEST(HistoryTextsTest, ExpectedMenstruationInDaysAndShortDates) {
    const QDate lastMenstruation(2010, 3, 1);
    EXPECT_EQ(expectedMenstruationText(
                  ExpectedMenstruation::of(statisticsOf({26, 32, 28}), lastMenstruation)),
              u"Your next menstruation is expected from day 27 to day 33 of this cycle, after "
              u"your shortest and your longest cycle: 3/27/2010 to 4/2/2010."_s);
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(
        expectedMenstruationText(ExpectedMenstruation::of(statisticsOf({28}), lastMenstruation)),
        u"Your next menstruation is expected on day 29 of this cycle, after cycles of 28 days: "
        u"29.03.2010."_s);
}

TEST(HistoryTextsTest, TheCycleLengthQuestionNamesTheAverageAndTheSetting) {
    EXPECT_EQ(cycleLengthQuestion(statisticsOf({30, 31, 31}), 28, 31),
              u"Your last 3 cycles averaged 30.7 days, and your cycle length setting is 28 "
              u"days. Use 31 days as your cycle length?"_s);
}

} // namespace
