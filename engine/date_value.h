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
