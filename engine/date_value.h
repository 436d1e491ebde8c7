#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// A point in time as the program counts it: days since 1899-12-30, the fraction being
// the time of day. Whole days compare by their day part only.
class DateValue {
public:
    constexpr DateValue() = default;
    constexpr explicit DateValue(double days)
        : m_days(days) {}

    static DateValue fromDate(QDate date);
    static DateValue fromDateTime(const QDateTime& dateTime);
    static DateValue fromDateAndTime(QDate date, QTime time);

    constexpr double days() const { return m_days; }
    QDate date() const;
    QTime timeOfDay() const;
    DateValue wholeDay() const;

    bool isSameDay(DateValue other) const { return date() == other.date(); }

    friend constexpr bool operator==(DateValue, DateValue) = default;

private:
    double m_days = 0.0;
};

// Day 0 of the date values.
QDate dateValueEpoch();

QDate firstDayOfMonth(QDate date);

// Sunday = 1 ... Saturday = 7.
int weekdayNumber(QDate date);

// A place in a month's grid of weeks that start on Sunday: the week, 0 for the one that
// holds the 1st, and the column, 0 for Sunday.
struct MonthGridCell {
    int week;
    int column;
};
inline constexpr int DaysPerWeek = 7;

// Where day `day` (1 for the 1st) of the month of `date` stands in its grid.
MonthGridCell monthGridCell(QDate date, int day);
// The day that stands in `cell`, the reverse of monthGridCell: below 1 or past the month's
// last day for a cell outside the month.
int monthGridDay(QDate date, MonthGridCell cell);

// Qt's number of the weekday in `column` of the grid: Monday = 1 ... Sunday = 7.
int qtDayOfWeek(int column);
