/*
 * Checks a date stored as a count of days with the time as its fraction, and the calendar
 * arithmetic that goes with it. Day 0 is December 30, 1899, so 40238.75 is March 1, 2010 at 18:00.
 * The month grid tests use weeks counted from 0 and columns from 0 for Sunday, and check that day
 * to cell and cell to day undo each other.
 */
#include "engine/date_value.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct ValueCase {
    // The cases use quarters of a day, which a double holds exactly, so the round trip can be
    // compared for equality.
    double days;
    QDate date;
    QTime time;

    // "Day20100301At1800"
    std::string name() const {
        return "Day" + date.toString(u"yyyyMMdd").toStdString() + "At" +
               time.toString(u"HHmm").toStdString();
    }
    friend void PrintTo(const ValueCase& c, std::ostream* os) {
        *os << c.days << " (" << c.date.toString(Qt::ISODate).toStdString() << ' '
            << c.time.toString(u"HH:mm").toStdString() << ')';
    }
};

class DateValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(DateValueTest, SplitsIntoDayAndTimeOfDay) {
    const ValueCase& c = GetParam();
    const DateValue value(c.days);
    EXPECT_EQ(value.date(), c.date);
    EXPECT_EQ(value.timeOfDay(), c.time);
    EXPECT_EQ(value.wholeDay(), DateValue::fromDate(c.date));
    EXPECT_EQ(DateValue::fromDateAndTime(c.date, c.time), value);
}

INSTANTIATE_TEST_SUITE_P(Values, DateValueTest,
                         ::testing::Values(ValueCase{0.0, QDate(1899, 12, 30), QTime(0, 0)},
                                           ValueCase{2.0, QDate(1900, 1, 1), QTime(0, 0)},
                                           ValueCase{40238.0, QDate(2010, 3, 1), QTime(0, 0)},
                                           ValueCase{40238.75, QDate(2010, 3, 1), QTime(18, 0)},
                                           ValueCase{40238.25, QDate(2010, 3, 1), QTime(6, 0)}),
                         [](const auto& info) { return info.param.name(); });

TEST(DateValueTest, SameDayIgnoresTheTimeOfDay) {
    // The fraction has to be cut off, not rounded: rounding 40238.99 would give 40239, the next
    // day.
    EXPECT_TRUE(DateValue(40238.0).isSameDay(DateValue(40238.99)));
    EXPECT_FALSE(DateValue(40238.99).isSameDay(DateValue(40239.0)));
    EXPECT_EQ(DateValue::fromDateTime(QDateTime(QDate(2010, 3, 1), QTime(12, 0))).days(), 40238.5);
}

// Sunday is 1 and Saturday 7 here, whereas QDate::dayOfWeek gives Monday 1 and Sunday 7.
TEST(DateValueTest, WeekdayNumbersRunFromSunday) {
    // 2010-08-01 is a Sunday.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(weekdayNumber(QDate(2010, 8, 1).addDays(day)), day + 1);
    EXPECT_EQ(firstDayOfMonth(QDate(2010, 2, 28)), QDate(2010, 2, 1));
}

TEST(DateValueTest, AMonthGridStartsOnSundayWithTheWeekOfTheFirst) {
    // August 2010 begins on a Sunday, March 2010 on a Monday, May 2010 on a Saturday.
    EXPECT_EQ(monthGridCell(QDate(2010, 8, 20), 1).week, 0);
    // A cell is the column of the first plus the day less one, split by seven. For May 31, 2010
    // that is 6 + 30 = 36, so week 5 and column 1. The day within the date passed in, here the
    // 20th, has no influence.
    EXPECT_EQ(monthGridCell(QDate(2010, 8, 20), 1).column, 0);
    EXPECT_EQ(monthGridCell(QDate(2010, 8, 20), 31).week, 4);
    EXPECT_EQ(monthGridCell(QDate(2010, 8, 20), 31).column, 2);
    EXPECT_EQ(monthGridCell(QDate(2010, 3, 1), 7).column, 0);
    EXPECT_EQ(monthGridCell(QDate(2010, 3, 1), 7).week, 1);
    EXPECT_EQ(monthGridCell(QDate(2010, 5, 1), 1).column, 6);
    EXPECT_EQ(monthGridCell(QDate(2010, 5, 1), 31).week, 5);
    EXPECT_EQ(monthGridCell(QDate(2010, 5, 1), 31).column, 1);
}

TEST(DateValueTest, AGridCellGivesBackItsDayAndCellsOutsideTheMonthFallOutside) {
    // Every month start: February 2015 begins on a Sunday, August 2015 on a Saturday.
    for (const QDate month : {QDate(2015, 2, 1), QDate(2015, 8, 1), QDate(2010, 3, 1)}) {
        for (int day = 1; day <= month.daysInMonth(); ++day)
            EXPECT_EQ(monthGridDay(month, monthGridCell(month, day)), day) << day;
    }
    EXPECT_EQ(monthGridDay(QDate(2015, 2, 1), {0, 0}), 1);
    // No clamping takes place: column 5 is the day before Saturday the first and gives 0, and week
    // 5, column 2 gives 32. A caller has to compare the result with 1 and the month's length.
    EXPECT_EQ(monthGridDay(QDate(2015, 8, 1), {0, 5}), 0);
    EXPECT_EQ(monthGridDay(QDate(2015, 8, 1), {5, 2}), 32);
}

TEST(DateValueTest, GridColumnsNameQtsWeekdaysFromSunday) {
    // Qt numbers Sunday 7, so column 0 cannot simply be passed on as a Qt weekday.
    EXPECT_EQ(qtDayOfWeek(0), Qt::Sunday);
    EXPECT_EQ(qtDayOfWeek(1), Qt::Monday);
    EXPECT_EQ(qtDayOfWeek(6), Qt::Saturday);
    // Each column holds the days whose weekday it names.
    for (int day = 1; day <= 31; ++day) {
        const QDate date(2010, 5, day);
        EXPECT_EQ(qtDayOfWeek(monthGridCell(date, day).column), date.dayOfWeek());
    }
}

} // namespace
