#pragma once

#include "controls/month_calendar.h"
#include "tests/support/fixed_clock.h"
#include "widget_support/error_guard.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QTest>

namespace calendar_harness {

// Wednesday 13 March 2024. March 2024 starts on a Friday and reaches into the sixth row.
inline const QDate today(2024, 3, 13);
inline const QTime creationTime(10, 30);
inline const QTime startTime(8, 0);
// The clock's time of day during an operation, so that a taken-over time shows.
inline const QTime operationTime(15, 45);

inline DateValue at(QDate date, QTime time) {
    return DateValue::fromDateAndTime(date, time);
}

// A calendar on a fixed clock whose events are recorded with the state each one sees:
// "<event> <SelectedDate> <MonthDayCount> marks=<number of marked days>".
class CalendarHarness {
public:
    CalendarHarness() {
        calendar.resize(201, 115);
        calendar.OnBeforeChange = recorder("BeforeChange");
        calendar.OnChange = recorder("Change");
        calendar.OnMonthChange = recorder("MonthChange");
        calendar.OnYearChange = recorder("YearChange");
        calendar.OnClick = recorder("Click");
        calendar.OnDblClick = recorder("DblClick");
        calendar.OnMouseMove = recorder("MouseMove");
        calendar.OnPreviousMonthKey = recorder("PreviousMonthKey");
        calendar.OnNextMonthKey = recorder("NextMonthKey");
    }

    // Selects `date` at the start time with day 5 marked, then forgets the events so far
    // and moves the clock on to the operation time.
    void startAt(QDate date) {
        // By way of the next day, so that the start time is stored on the current day too.
        calendar.setSelectedDate(at(date.addDays(1), startTime));
        calendar.setSelectedDate(at(date, startTime));
        calendar.setDayMark(5, true);
        events.clear();
        clock.set(QDateTime(today, operationTime));
    }

    void show() {
        calendar.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    }

    QPoint cellCentre(int row, int column) const { return calendar.cellRect(row, column).center(); }
    QPoint dayCentre(int day) const { return calendar.dayRect(day).center(); }

    int markCount() const {
        int count = 0;
        for (int day = 1; day <= 31; ++day)
            count += calendar.DayMark(day) ? 1 : 0;
        return count;
    }

    QString snapshot(const char* event) const {
        return QStringLiteral("%1 %2 %3 marks=%4")
            .arg(QLatin1String(event), calendar.SelectedDate().date().toString(Qt::ISODate))
            .arg(calendar.MonthDayCount())
            .arg(markCount());
    }

    std::function<void()> recorder(const char* event) {
        return [this, event] { events << snapshot(event); };
    }

    FixedClock clock{QDateTime(today, creationTime)};
    QStringList errors;
    ErrorGuard guard{[this](const QString& text) { errors << text; }};
    MonthCalendar calendar{clock, guard};
    QStringList events;
};

} // namespace calendar_harness
