#include "engine/date_value.h"

#include <cmath>

namespace {
constexpr qint64 msecsPerDay = 24LL * 60 * 60 * 1000;
}

QDate dateValueEpoch() {
    return QDate(1899, 12, 30);
}

DateValue DateValue::fromDate(QDate date) {
    return DateValue(static_cast<double>(dateValueEpoch().daysTo(date)));
}

DateValue DateValue::fromDateAndTime(QDate date, QTime time) {
    const double fraction = static_cast<double>(time.msecsSinceStartOfDay()) / msecsPerDay;
    return DateValue(static_cast<double>(dateValueEpoch().daysTo(date)) + fraction);
}

DateValue DateValue::fromDateTime(const QDateTime& dateTime) {
    return fromDateAndTime(dateTime.date(), dateTime.time());
}

QDate DateValue::date() const {
    return dateValueEpoch().addDays(static_cast<qint64>(std::floor(m_days)));
}

QTime DateValue::timeOfDay() const {
    const double fraction = m_days - std::floor(m_days);
    const auto msecs = static_cast<int>(std::llround(fraction * msecsPerDay));
    return QTime::fromMSecsSinceStartOfDay(
        static_cast<int>(std::min<qint64>(msecs, msecsPerDay - 1)));
}

DateValue DateValue::wholeDay() const {
    return DateValue(std::floor(m_days));
}

QDate firstDayOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

int weekdayNumber(QDate date) {
    return date.dayOfWeek() % 7 + 1;
}

namespace {

// The cells before the 1st in its week.
int leadingCells(QDate date) {
    return weekdayNumber(firstDayOfMonth(date)) - 1;
}

} // namespace

MonthGridCell monthGridCell(QDate date, int day) {
    const int index = leadingCells(date) + day - 1;
    return {index / DaysPerWeek, index % DaysPerWeek};
}

int monthGridDay(QDate date, MonthGridCell cell) {
    return cell.week * DaysPerWeek + cell.column - leadingCells(date) + 1;
}

int qtDayOfWeek(int column) {
    return column == 0 ? static_cast<int>(Qt::Sunday) : column;
}
