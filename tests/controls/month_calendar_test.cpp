/*
 * Pins down the month calendar from its state and grid through events, input and accessibility to
 * the drawn pixels. CalendarHarness supplies a calendar with a fixed clock and records events as
 * lines of text, so a test performs an operation and compares the whole list, order included.
 * startAt() brings the calendar to a known date with one day marked; that mark, seen as marks=1,
 * shows at which point a month change clears the marks. Direct calls, mouse and keys end in the
 * same sequence of date events, but errors from handlers reach the caller of a direct call and are
 * reported when they come from input. The drawing tests grab the calendar as an image and look for
 * exact colours in the cells the calendar itself reports.
 */
#include "controls/month_calendar.h"
#include "controls/month_calendar_accessible.h"
#include "engine/error.h"
#include "tests/controls/calendar_harness.h"
#include "tests/controls/pixel_probe.h"
#include "tests/support/palettes.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"
#include "widget_support/contrast.h"
#include "widget_support/error_guard.h"
#include "widget_support/text_style.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QAccessible>
#include <QImage>
#include <QMap>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

// GoogleTest finds PrintTo by argument-dependent lookup, which searches the namespace of the
// argument's type and ignores using-directives. Both printers therefore stand in the global
// namespace, before the unnamed one opens; inside it they would not be found and failures would
// show raw bytes.
static void PrintTo(const MonthCalendar::Cell& cell, std::ostream* os) {
    *os << "row " << cell.row << " column " << cell.column;
}

// Qt::ISODate writes the time to the second, so two values that differ only in milliseconds
// compare unequal but print alike.
static void PrintTo(const DateValue& value, std::ostream* os) {
    *os << value.date().toString(Qt::ISODate).toStdString() << ' '
        << value.timeOfDay().toString(Qt::ISODate).toStdString();
}

namespace {

using namespace calendar_harness;

// The harness works with three times of day: creationTime here, startTime after startAt() and
// operationTime after a change made by the test. A result's time therefore tells which step last
// wrote the date.
TEST(MonthCalendarState, StartsOnTheClocksDateAndTimeWithoutMarks) {
    CalendarHarness harness;
    const MonthCalendar& calendar = harness.calendar;
    EXPECT_EQ(calendar.SelectedDate(), at(today, creationTime));
    EXPECT_EQ(calendar.Day(), 13);
    EXPECT_EQ(calendar.MonthDayCount(), 31);
    EXPECT_EQ(harness.markCount(), 0);
    // March 2024 begins on a Friday, so row 1 holds the 1st and 2nd, row 2 the 3rd to 9th and row
    // 3 the 10th to 16th. The 13th, a Wednesday, is in row 3, column 3, with columns counted from
    // Sunday as 0.
    EXPECT_EQ(calendar.selectedCell(), (MonthCalendar::Cell{3, 3}));
    EXPECT_EQ(calendar.focusPolicy(), Qt::StrongFocus);
}

TEST(MonthCalendarState, MarksAndTheMarkedColourChangeWithoutEvents) {
    CalendarHarness harness;
    harness.calendar.setMarkedColor(QColor(0, 128, 0));
    harness.calendar.setDayMark(31, true);
    harness.calendar.setDayMark(1, true);
    // Day 1 is set and cleared again, so the test covers both directions; day 31 is the upper end
    // of the month.
    harness.calendar.setDayMark(1, false);
    EXPECT_EQ(harness.calendar.MarkedColor(), QColor(0, 128, 0));
    EXPECT_TRUE(harness.calendar.DayMark(31));
    EXPECT_FALSE(harness.calendar.DayMark(1));
    // Marks are data put in by the program, not a change of date, so no handler may run because of
    // them.
    EXPECT_TRUE(harness.events.isEmpty());
}

TEST(MonthCalendarGeometry, SevenEqualRowsAndColumnsFillTheControlBetweenGridLines) {
    CalendarHarness harness;
    const MonthCalendar& calendar = harness.calendar;
    for (int row = 0; row < MonthCalendar::rowCount; ++row) {
        for (int column = 0; column < MonthCalendar::columnCount; ++column) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            const QRect cell = calendar.cellRect(row, column);
            // The control is 201 by 115 pixels. Six grid lines of one pixel lie between seven
            // cells, which leaves 195 / 7 = 27.9 across and 109 / 7 = 15.6 down. Neither divides
            // evenly, so cells may differ by a pixel.
            EXPECT_NEAR(cell.width(), (201 - 6) / 7.0, 1.0);
            EXPECT_NEAR(cell.height(), (115 - 6) / 7.0, 1.0);
            if (column > 0) {
                // QRect::right() is the last pixel inside the rectangle. The next one is the grid
                // line and the one after it starts the neighbour, hence 2: a cell that ends at 27
                // is followed by one that starts at 29.
                EXPECT_EQ(cell.left(), calendar.cellRect(row, column - 1).right() + 2);
            }
            if (row > 0) {
                EXPECT_EQ(cell.top(), calendar.cellRect(row - 1, column).bottom() + 2);
            }
            // A cell's own pixels, up to its edges, find it.
            for (const QPoint point : {cell.topLeft(), cell.center(), cell.bottomRight()}) {
                const std::optional<MonthCalendar::Cell> found = calendar.cellAt(point);
                ASSERT_TRUE(found.has_value());
                EXPECT_EQ(*found, (MonthCalendar::Cell{row, column}));
            }
        }
    }
    EXPECT_EQ(calendar.cellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_EQ(calendar.cellRect(6, 6).bottomRight(), QPoint(200, 114));
    // The 1st stands in row 1 under its weekday (Friday), the 31st on the sixth row's Sunday.
    EXPECT_EQ(calendar.dayRect(1), calendar.cellRect(1, 5));
    EXPECT_EQ(calendar.dayRect(31), calendar.cellRect(6, 0));
    // Three kinds of cell without a day give 0: a blank before the 1st, a blank after the 31st,
    // and a header cell.
    EXPECT_EQ(calendar.dayAt({1, 4}), 0);
    EXPECT_EQ(calendar.dayAt({6, 1}), 0);
    EXPECT_EQ(calendar.dayAt({0, 5}), 0);
}

// One operation on a calendar set to `start`. `events` lists the expected lines in firing order,
// and each line holds the event's name, then the selected date, the month's day count and the
// number of marks as they were when the handler ran. `result` includes the time of day, which
// shows whether the date was written at all.
struct OperationCase {
    const char* name;
    QDate start;
    std::function<void(MonthCalendar&)> operation;
    QStringList events;
    DateValue result;
};

void runOperationCases(const std::vector<OperationCase>& cases) {
    for (const OperationCase& test : cases) {
        SCOPED_TRACE(test.name);
        // A new calendar for each case keeps marks, events and handlers of one case out of the
        // next.
        CalendarHarness harness;
        harness.startAt(test.start);
        test.operation(harness.calendar);
        EXPECT_EQ(harness.events, test.events);
        EXPECT_EQ(harness.calendar.SelectedDate(), test.result);
    }
}

// Binds the value now and takes the calendar later, because runOperationCases() creates the
// calendar only when it reaches the case.
std::function<void(MonthCalendar&)> selectDate(DateValue value) {
    return [value](MonthCalendar& calendar) { calendar.setSelectedDate(value); };
}

std::function<void(MonthCalendar&)> selectDay(int day) {
    return [day](MonthCalendar& calendar) { calendar.setDay(day); };
}

// The recorded state shows the order of work inside setSelectedDate(). OnBeforeChange still sees
// the old date; OnChange sees the new date and day count but the old marks; a change of month then
// clears the marks and fires OnMonthChange, and OnYearChange comes last. From 13 March 2024 to 1
// February 2023 that gives 31 marks=1, 28 marks=1, 28 marks=0 and 28 marks=0. Only the month's
// number counts as a change of month, so March 2024 to March 2025 keeps the marks.
TEST(MonthCalendarOperations, SettingTheDateFiresItsEventsInOrder) {
    const QDate start(2024, 3, 13);
    runOperationCases({
        {"same day, other time: nothing, the time of day stays",
         start,
         selectDate(at(start, QTime(22, 0))),
         {},
         at(start, startTime)},
        {"other day of the month",
         start,
         selectDate(at(QDate(2024, 3, 20), QTime(9, 15))),
         {"BeforeChange 2024-03-13 31 marks=1", "Change 2024-03-20 31 marks=1"},
         at(QDate(2024, 3, 20), QTime(9, 15))},
        {"other month: day count refreshed before OnChange, marks cleared before OnMonthChange",
         start,
         selectDate(at(QDate(2024, 4, 2), QTime(0, 0))),
         {"BeforeChange 2024-03-13 31 marks=1", "Change 2024-04-02 30 marks=1",
          "MonthChange 2024-04-02 30 marks=0"},
         at(QDate(2024, 4, 2), QTime(0, 0))},
        {"same month of another year: no month change, marks kept",
         start,
         selectDate(at(QDate(2025, 3, 5), QTime(0, 0))),
         {"BeforeChange 2024-03-13 31 marks=1", "Change 2025-03-05 31 marks=1",
          "YearChange 2025-03-05 31 marks=1"},
         at(QDate(2025, 3, 5), QTime(0, 0))},
        {"other month and year",
         start,
         selectDate(at(QDate(2023, 2, 1), QTime(0, 0))),
         {"BeforeChange 2024-03-13 31 marks=1", "Change 2023-02-01 28 marks=1",
          "MonthChange 2023-02-01 28 marks=0", "YearChange 2023-02-01 28 marks=0"},
         at(QDate(2023, 2, 1), QTime(0, 0))},
    });
}

// Two different refusals: a day below 1 is dropped before any event, while the current day or one
// past the month's end gets as far as OnBeforeChange and stops there. In both the time stays
// startTime, since the date is not written. An accepted day takes the clock's time, unlike
// setSelectedDate(), which keeps the time it is given.
TEST(MonthCalendarOperations, SettingTheDayTakesTheClocksTimeAndIgnoresDaysOutOfRange) {
    const QDate march(2024, 3, 13);
    // February 2024 has 29 days, so 29 is the last day accepted and 30 the first one refused.
    const QDate february(2024, 2, 10);
    runOperationCases({
        {"zero: nothing", march, selectDay(0), {}, at(march, startTime)},
        {"negative: nothing", march, selectDay(-4), {}, at(march, startTime)},
        {"the current day: only OnBeforeChange",
         march,
         selectDay(13),
         {"BeforeChange 2024-03-13 31 marks=1"},
         at(march, startTime)},
        {"past the month's end: only OnBeforeChange",
         february,
         selectDay(30),
         {"BeforeChange 2024-02-10 29 marks=1"},
         at(february, startTime)},
        {"the month's last day",
         february,
         selectDay(29),
         {"BeforeChange 2024-02-10 29 marks=1", "Change 2024-02-29 29 marks=1"},
         at(QDate(2024, 2, 29), operationTime)},
        {"another day",
         march,
         selectDay(1),
         {"BeforeChange 2024-03-13 31 marks=1", "Change 2024-03-01 31 marks=1"},
         at(QDate(2024, 3, 1), operationTime)},
    });
}

// The lists show a step as OnBeforeChange, then the whole sequence of a date change with its own
// OnBeforeChange, then a second clearing of the marks and a second OnMonthChange. The day is cut
// to the length of the target month: 31 January becomes 29 February in 2024 and 28 February in
// 2023. Handlers must therefore bear being called twice for one step.
TEST(MonthCalendarOperations, MonthStepsClampTheDayRollTheYearAndAnnounceTheMonthTwice) {
    const auto next = [](MonthCalendar& calendar) { calendar.ShowNextMonth(); };
    const auto previous = [](MonthCalendar& calendar) { calendar.ShowPreviousMonth(); };
    // Like OperationCase, but `result` is a plain date: a step always moves, so the time expected
    // after it is operationTime in each case.
    struct StepCase {
        const char* name;
        QDate start;
        std::function<void(MonthCalendar&)> step;
        QStringList events;
        QDate result;
    };
    const std::vector<StepCase> cases{
        {"January 31 forward, leap year",
         QDate(2024, 1, 31),
         next,
         {"BeforeChange 2024-01-31 31 marks=1", "BeforeChange 2024-01-31 31 marks=1",
          "Change 2024-02-29 29 marks=1", "MonthChange 2024-02-29 29 marks=0",
          "MonthChange 2024-02-29 29 marks=0"},
         QDate(2024, 2, 29)},
        {"January 31 forward",
         QDate(2023, 1, 31),
         next,
         {"BeforeChange 2023-01-31 31 marks=1", "BeforeChange 2023-01-31 31 marks=1",
          "Change 2023-02-28 28 marks=1", "MonthChange 2023-02-28 28 marks=0",
          "MonthChange 2023-02-28 28 marks=0"},
         QDate(2023, 2, 28)},
        {"March 31 back, leap year",
         QDate(2024, 3, 31),
         previous,
         {"BeforeChange 2024-03-31 31 marks=1", "BeforeChange 2024-03-31 31 marks=1",
          "Change 2024-02-29 29 marks=1", "MonthChange 2024-02-29 29 marks=0",
          "MonthChange 2024-02-29 29 marks=0"},
         QDate(2024, 2, 29)},
        {"March 31 back",
         QDate(2023, 3, 31),
         previous,
         {"BeforeChange 2023-03-31 31 marks=1", "BeforeChange 2023-03-31 31 marks=1",
          "Change 2023-02-28 28 marks=1", "MonthChange 2023-02-28 28 marks=0",
          "MonthChange 2023-02-28 28 marks=0"},
         QDate(2023, 2, 28)},
        {"December forward into the next year",
         QDate(2023, 12, 15),
         next,
         {"BeforeChange 2023-12-15 31 marks=1", "BeforeChange 2023-12-15 31 marks=1",
          "Change 2024-01-15 31 marks=1", "MonthChange 2024-01-15 31 marks=0",
          "YearChange 2024-01-15 31 marks=1", "MonthChange 2024-01-15 31 marks=0"},
         QDate(2024, 1, 15)},
        {"January back into the previous year",
         QDate(2024, 1, 15),
         previous,
         {"BeforeChange 2024-01-15 31 marks=1", "BeforeChange 2024-01-15 31 marks=1",
          "Change 2023-12-15 31 marks=1", "MonthChange 2023-12-15 31 marks=0",
          "YearChange 2023-12-15 31 marks=1", "MonthChange 2023-12-15 31 marks=0"},
         QDate(2023, 12, 15)},
    };
    for (const StepCase& test : cases) {
        SCOPED_TRACE(test.name);
        CalendarHarness harness;
        harness.startAt(test.start);
        // Like the program, the month-change handler marks a day; the second clearing
        // must remove it again before the second OnMonthChange.
        harness.calendar.OnMonthChange = [&harness] {
            // The snapshot comes before the new mark, so marks=0 in both MonthChange lines proves
            // a clearing ahead of each. In the two cases that cross a year, YearChange falls
            // between them and sees the handler's mark as marks=1. Marking first would turn both
            // zeros into ones.
            harness.events << harness.snapshot("MonthChange");
            harness.calendar.setDayMark(7, true);
        };
        test.step(harness.calendar);
        EXPECT_EQ(harness.events, test.events);
        EXPECT_EQ(harness.calendar.SelectedDate(), at(test.result, operationTime));
        // The second OnMonthChange has marked day 7 anew, and it is the only mark left: the one
        // from startAt() went with the old month.
        EXPECT_TRUE(harness.calendar.DayMark(7));
        EXPECT_EQ(harness.markCount(), 1);
    }
}

// Direct calls let a handler's exception through, so the caller has to deal with it; the harness's
// error list fills only for errors raised during mouse and key input.
TEST(MonthCalendarOperations, ErrorsFromHandlersReachTheCallerUnguarded) {
    CalendarHarness harness;
    harness.startAt(today);
    harness.calendar.OnChange = [] { throw Error(QStringLiteral("Handler failed")); };
    EXPECT_THROW(harness.calendar.setDay(20), Error);
    EXPECT_THROW(harness.calendar.ShowNextMonth(), Error);
    EXPECT_TRUE(harness.errors.isEmpty());
    // What ran before the error stays done.
    EXPECT_EQ(harness.calendar.SelectedDate().date(), QDate(2024, 4, 20));
}

// Shared set-up for real mouse and key events. The calendar is shown because several tests send
// their events through its window, which exists only after that; startAt() comes second, so that
// each test begins from a known date with its one mark.
class MonthCalendarInput : public ::testing::Test {
protected:
    void SetUp() override {
        harness.show();
        harness.startAt(today);
    }

    // A key pressed on a day of `start`: the events it raises and the day selected after it.
    struct KeyCase {
        const char* name;
        QDate start;
        Qt::Key key;
        QStringList events;
        DateValue result;
    };

    // Runs the cases on one calendar, with startAt() putting back the date, mark and event list
    // before each key. Besides the events and the date it checks that the drawn selection stands
    // on the selected day, since the two are kept separately and can differ during a mouse press.
    void pressEach(const std::vector<KeyCase>& cases) {
        for (const KeyCase& test : cases) {
            SCOPED_TRACE(test.name);
            harness.startAt(test.start);
            QTest::keyClick(&calendar, test.key);
            EXPECT_EQ(harness.events, test.events);
            EXPECT_EQ(calendar.SelectedDate(), test.result);
            EXPECT_EQ(calendar.dayAt(calendar.selectedCell()), test.result.date().day());
            EXPECT_TRUE(harness.errors.isEmpty());
        }
    }

    CalendarHarness harness;
    // A short name for the harness's own calendar. It must be declared after `harness`, because
    // members are initialised in the order of declaration.
    MonthCalendar& calendar = harness.calendar;
};

// A press moves only the drawn selection. The release fires OnClick while SelectedDate() still
// gives the old day, and then selects the pressed day in the way setDay() does, with
// OnBeforeChange, OnChange and the clock's time. An OnClick handler that needs the new day can't
// take it from SelectedDate().
TEST_F(MonthCalendarInput, PressMovesTheSelectionAndReleaseClicksWithTheOldDate) {
    QTest::mousePress(&calendar, Qt::LeftButton, {}, harness.dayCentre(20));
    // The 20th is the Wednesday a week after the 13th, so one row down in the same column.
    EXPECT_EQ(calendar.selectedCell(), (MonthCalendar::Cell{4, 3}));
    EXPECT_EQ(calendar.SelectedDate().date(), today);
    EXPECT_TRUE(harness.events.isEmpty());

    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, harness.dayCentre(20));
    EXPECT_EQ(harness.events,
              (QStringList{"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
                           "Change 2024-03-20 31 marks=1"}));
    EXPECT_EQ(calendar.SelectedDate(), at(QDate(2024, 3, 20), operationTime));
}

// How far a click gets depends on the cell. A new day runs through to OnChange; the selected day
// stops after OnBeforeChange, as setDay() does for the current day; a blank cell gives OnClick
// alone; a header cell gives nothing.
TEST_F(MonthCalendarInput, ClicksOnDayBlankAndHeaderCells) {
    struct ClickCase {
        const char* name;
        MonthCalendar::Cell cell;
        QStringList events;
        QDate result;
    };
    // Cells are given as row and column, with row 0 as the header. Row 6 holds only the 31st, in
    // column 0, so {6, 6} is blank.
    const std::vector<ClickCase> cases{
        {"another day",
         {4, 3},
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
          "Change 2024-03-20 31 marks=1"},
         QDate(2024, 3, 20)},
        {"the selected day",
         {3, 3},
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1"},
         today},
        {"blank cell before the 1st", {1, 0}, {"Click 2024-03-13 31 marks=1"}, today},
        {"blank cell after the last day", {6, 6}, {"Click 2024-03-13 31 marks=1"}, today},
        {"header", {0, 3}, {}, today},
    };
    for (const ClickCase& test : cases) {
        SCOPED_TRACE(test.name);
        harness.startAt(today);
        QTest::mouseClick(&calendar, Qt::LeftButton, {},
                          harness.cellCentre(test.cell.row, test.cell.column));
        EXPECT_EQ(harness.events, test.events);
        EXPECT_EQ(calendar.SelectedDate().date(), test.result);
        // A press on a blank or header cell must not leave the drawn selection there: afterwards
        // it stands on the selected day again.
        EXPECT_EQ(calendar.dayAt(calendar.selectedCell()), test.result.day());
    }

    harness.startAt(today);
    // The right button neither clicks nor selects; it belongs to the day's menu.
    QTest::mouseClick(&calendar, Qt::RightButton, {}, harness.dayCentre(20));
    EXPECT_TRUE(harness.events.isEmpty());
    EXPECT_EQ(calendar.SelectedDate().date(), today);
}

// A double click is two presses and two releases, but the second pair adds only OnDblClick, with
// no further OnClick or date change. On another day the first click has already selected it, so
// OnDblClick sees the 20th. The header stays silent here too.
TEST_F(MonthCalendarInput, DoubleClickClicksOnceThenFiresOnDblClickOnce) {
    struct DoubleClickCase {
        const char* name;
        MonthCalendar::Cell cell;
        QStringList events;
    };
    const std::vector<DoubleClickCase> cases{
        {"another day",
         {4, 3},
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
          "Change 2024-03-20 31 marks=1", "DblClick 2024-03-20 31 marks=1"}},
        {"blank cell", {1, 0}, {"Click 2024-03-13 31 marks=1", "DblClick 2024-03-13 31 marks=1"}},
        {"header", {0, 3}, {}},
    };
    for (const DoubleClickCase& test : cases) {
        SCOPED_TRACE(test.name);
        const QPoint position = harness.cellCentre(test.cell.row, test.cell.column);
        // Through the window, so that Qt itself turns the second press into a double
        // click; the pointer is there first, so that no move is part of the clicks.
        QTest::mouseMove(calendar.windowHandle(), position);
        // Comes after the pointer has moved, because startAt() also empties the event list and so
        // drops the MouseMove just recorded.
        harness.startAt(today);
        QTest::mouseDClick(calendar.windowHandle(), Qt::LeftButton, {}, position);
        EXPECT_EQ(harness.events, test.events);
    }
}

// Each move gives one event, over the header as well as over a day, and leaves the selection
// alone. The snapshot says nothing about where the pointer is, so both lines are the same.
TEST_F(MonthCalendarInput, MouseMovesFireOnMouseMove) {
    QTest::mouseMove(calendar.windowHandle(), harness.dayCentre(2));
    QTest::mouseMove(calendar.windowHandle(), harness.cellCentre(0, 0));
    EXPECT_EQ(harness.events,
              (QStringList{"MouseMove 2024-03-13 31 marks=1", "MouseMove 2024-03-13 31 marks=1"}));
}

// Arrow keys take one of three paths. A move inside the grid acts like a click on the neighbouring
// cell: OnClick first, then the date change, or OnClick alone if that cell is blank. A move over
// the side of the grid, from Sunday left or Saturday right, goes to the day before or after
// without OnClick. A move over the month's edge combines a month step with setDay(), which makes
// its event lists long.
TEST_F(MonthCalendarInput, ArrowKeysMoveInTheGridAndAcrossMonthEdges) {
    // The refused moves by position: 3 March is the Sunday of row 2 and the cell above it lies
    // before the 1st; 25 March is a Monday and row 6 holds only Sunday the 31st; 23 February 2024
    // is a Friday and the month ends on Thursday the 29th. Up from 2 March goes to 29 February,
    // the last day, not to the 24th a week earlier. Right on 31 March first selects the 1st, so
    // the month step lands on 1 April; Down steps first, is cut to 30 April and then selects the
    // 1st.
    const std::vector<KeyCase> cases{
        {"left",
         QDate(2024, 3, 13),
         Qt::Key_Left,
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
          "Change 2024-03-12 31 marks=1"},
         at(QDate(2024, 3, 12), operationTime)},
        {"right",
         QDate(2024, 3, 13),
         Qt::Key_Right,
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
          "Change 2024-03-14 31 marks=1"},
         at(QDate(2024, 3, 14), operationTime)},
        {"up",
         QDate(2024, 3, 13),
         Qt::Key_Up,
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
          "Change 2024-03-06 31 marks=1"},
         at(QDate(2024, 3, 6), operationTime)},
        {"down",
         QDate(2024, 3, 13),
         Qt::Key_Down,
         {"Click 2024-03-13 31 marks=1", "BeforeChange 2024-03-13 31 marks=1",
          "Change 2024-03-20 31 marks=1"},
         at(QDate(2024, 3, 20), operationTime)},
        {"up onto a blank cell is refused",
         QDate(2024, 3, 3),
         Qt::Key_Up,
         {"Click 2024-03-03 31 marks=1"},
         at(QDate(2024, 3, 3), startTime)},
        {"down onto a blank cell is refused",
         QDate(2024, 3, 25),
         Qt::Key_Down,
         {"Click 2024-03-25 31 marks=1"},
         at(QDate(2024, 3, 25), startTime)},
        {"down past the end of a short month is refused",
         QDate(2024, 2, 23),
         Qt::Key_Down,
         {"Click 2024-02-23 29 marks=1"},
         at(QDate(2024, 2, 23), startTime)},
        {"left on the 1st: previous month, then its last day",
         QDate(2024, 3, 1),
         Qt::Key_Left,
         {"BeforeChange 2024-03-01 31 marks=1", "BeforeChange 2024-03-01 31 marks=1",
          "Change 2024-02-01 29 marks=1", "MonthChange 2024-02-01 29 marks=0",
          "MonthChange 2024-02-01 29 marks=0", "BeforeChange 2024-02-01 29 marks=0",
          "Change 2024-02-29 29 marks=0"},
         at(QDate(2024, 2, 29), operationTime)},
        {"up in the first week row: previous month, then its last day",
         QDate(2024, 3, 2),
         Qt::Key_Up,
         {"BeforeChange 2024-03-02 31 marks=1", "BeforeChange 2024-03-02 31 marks=1",
          "Change 2024-02-02 29 marks=1", "MonthChange 2024-02-02 29 marks=0",
          "MonthChange 2024-02-02 29 marks=0", "BeforeChange 2024-02-02 29 marks=0",
          "Change 2024-02-29 29 marks=0"},
         at(QDate(2024, 2, 29), operationTime)},
        {"right on the last day: the 1st, then next month",
         QDate(2024, 3, 31),
         Qt::Key_Right,
         {"BeforeChange 2024-03-31 31 marks=1", "Change 2024-03-01 31 marks=1",
          "BeforeChange 2024-03-01 31 marks=1", "BeforeChange 2024-03-01 31 marks=1",
          "Change 2024-04-01 30 marks=1", "MonthChange 2024-04-01 30 marks=0",
          "MonthChange 2024-04-01 30 marks=0"},
         at(QDate(2024, 4, 1), operationTime)},
        {"down in the sixth row: next month, then the 1st",
         QDate(2024, 3, 31),
         Qt::Key_Down,
         {"BeforeChange 2024-03-31 31 marks=1", "BeforeChange 2024-03-31 31 marks=1",
          "Change 2024-04-30 30 marks=1", "MonthChange 2024-04-30 30 marks=0",
          "MonthChange 2024-04-30 30 marks=0", "BeforeChange 2024-04-30 30 marks=0",
          "Change 2024-04-01 30 marks=0"},
         at(QDate(2024, 4, 1), operationTime)},
        {"down in the sixth row of December rolls the year",
         QDate(2023, 12, 31),
         Qt::Key_Down,
         {"BeforeChange 2023-12-31 31 marks=1", "BeforeChange 2023-12-31 31 marks=1",
          "Change 2024-01-31 31 marks=1", "MonthChange 2024-01-31 31 marks=0",
          "YearChange 2024-01-31 31 marks=0", "MonthChange 2024-01-31 31 marks=0",
          "BeforeChange 2024-01-31 31 marks=0", "Change 2024-01-01 31 marks=0"},
         at(QDate(2024, 1, 1), operationTime)},
        {"left from Sunday: the previous day, no click",
         QDate(2024, 3, 10),
         Qt::Key_Left,
         {"BeforeChange 2024-03-10 31 marks=1", "Change 2024-03-09 31 marks=1"},
         at(QDate(2024, 3, 9), operationTime)},
        {"right from Saturday: the next day, no click",
         QDate(2024, 3, 16),
         Qt::Key_Right,
         {"BeforeChange 2024-03-16 31 marks=1", "Change 2024-03-17 31 marks=1"},
         at(QDate(2024, 3, 17), operationTime)},
        {"right from Saturday in the first week row",
         QDate(2024, 3, 2),
         Qt::Key_Right,
         {"BeforeChange 2024-03-02 31 marks=1", "Change 2024-03-03 31 marks=1"},
         at(QDate(2024, 3, 3), operationTime)},
    };
    pressEach(cases);
}

// The page keys leave the date alone and only call a handler, so the month moves only if the
// program does it. Home and End select directly, without the OnClick that arrow moves inside the
// grid fire. Home on the 1st behaves like setDay() with the current day: OnBeforeChange and
// nothing more.
TEST_F(MonthCalendarInput, PageKeysAskForAMonthStepHomeAndEndGoToTheMonthsEnds) {
    const std::vector<KeyCase> cases{
        {"page up: the program steps back",
         QDate(2024, 3, 13),
         Qt::Key_PageUp,
         {"PreviousMonthKey 2024-03-13 31 marks=1"},
         at(QDate(2024, 3, 13), startTime)},
        {"page down: the program steps on",
         QDate(2024, 3, 13),
         Qt::Key_PageDown,
         {"NextMonthKey 2024-03-13 31 marks=1"},
         at(QDate(2024, 3, 13), startTime)},
        {"home: the 1st, no click",
         QDate(2024, 3, 13),
         Qt::Key_Home,
         {"BeforeChange 2024-03-13 31 marks=1", "Change 2024-03-01 31 marks=1"},
         at(QDate(2024, 3, 1), operationTime)},
        {"end: the last day, no click",
         QDate(2024, 2, 13),
         Qt::Key_End,
         {"BeforeChange 2024-02-13 29 marks=1", "Change 2024-02-29 29 marks=1"},
         at(QDate(2024, 2, 29), operationTime)},
        {"home on the 1st changes nothing",
         QDate(2024, 3, 1),
         Qt::Key_Home,
         {"BeforeChange 2024-03-01 31 marks=1"},
         at(QDate(2024, 3, 1), startTime)},
    };
    pressEach(cases);
}

// A menu request names a day and a screen position. The right button gives the day under the
// pointer, which needn't be the selected one; the keyboard gives the selected day and the lower
// left corner of its cell, wherever the pointer rests. Neither may select, click or move the drawn
// selection.
TEST_F(MonthCalendarInput, RightClickAndTheMenuKeysAskForADaysMenuAndNothingElse) {
    struct MenuCase {
        const char* name;
        std::function<void()> input;
        QDate day;      // invalid when no menu is asked for
        QPoint opensAt; // in the calendar
        QPoint pointer; // where the mouse rests before the input
    };
    const QPoint belowSelected = calendar.dayRect(13).bottomLeft();
    // Through the window, so that Qt itself turns the right press into a menu request.
    const auto rightClick = [this](QPoint position) {
        return [this, position] {
            QTest::mouseClick(calendar.windowHandle(), Qt::RightButton, {}, position);
        };
    };
    const auto key = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [this, key, modifiers] { QTest::keyClick(&calendar, key, modifiers); };
    };
    // The keyboard cases rest the pointer on the 2nd and expect the 13th, which shows that the
    // pointer's place is not used. F10 opens the menu only with Shift: alone or with Ctrl it must
    // give nothing.
    const std::vector<MenuCase> cases{
        {"right-click on another day", rightClick(harness.dayCentre(20)), QDate(2024, 3, 20),
         harness.dayCentre(20), harness.dayCentre(20)},
        {"right-click on the selected day", rightClick(harness.dayCentre(13)), today,
         harness.dayCentre(13), harness.dayCentre(13)},
        {"right-click on a blank cell",
         rightClick(harness.cellCentre(1, 0)),
         QDate(),
         {},
         harness.cellCentre(1, 0)},
        {"right-click on the header",
         rightClick(harness.cellCentre(0, 3)),
         QDate(),
         {},
         harness.cellCentre(0, 3)},
        {"context-menu key", key(Qt::Key_Menu), today, belowSelected, harness.dayCentre(2)},
        {"Shift+F10", key(Qt::Key_F10, Qt::ShiftModifier), today, belowSelected,
         harness.dayCentre(2)},
        {"F10 alone", key(Qt::Key_F10), QDate(), {}, harness.dayCentre(2)},
        {"Ctrl+F10", key(Qt::Key_F10, Qt::ControlModifier), QDate(), {}, harness.dayCentre(2)},
    };
    calendar.setFocus();
    for (const MenuCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The pointer is there first, so that no move is part of the input.
        QTest::mouseMove(calendar.windowHandle(), test.pointer);
        harness.startAt(today);
        // A list rather than a single value, so that a request delivered twice for one input fails
        // the comparison. The handler writes to this case's own list and is therefore set anew
        // each time.
        QList<std::pair<QDate, QPoint>> menus;
        calendar.OnDayMenu = [&menus](QDate day, QPoint position) {
            menus.append({day, position});
        };
        test.input();
        // The handler receives screen coordinates, so the expected point is mapped from the
        // calendar before comparing. An invalid day means that an empty list is expected.
        const QList<std::pair<QDate, QPoint>> expected =
            test.day.isValid()
                ? QList<std::pair<QDate, QPoint>>{{test.day, calendar.mapToGlobal(test.opensAt)}}
                : QList<std::pair<QDate, QPoint>>{};
        EXPECT_EQ(menus, expected);
        // The left button's events and the selection are the left button's alone.
        EXPECT_TRUE(harness.events.isEmpty()) << harness.events.join(u"; "_s).toStdString();
        EXPECT_EQ(calendar.SelectedDate(), at(today, startTime));
        EXPECT_EQ(calendar.selectedCell(), (MonthCalendar::Cell{3, 3}));
        EXPECT_TRUE(harness.errors.isEmpty());
    }
}

// Input arrives through Qt's event loop, where no caller could catch an exception, so the calendar
// passes the error to the error report instead of letting it out.
TEST_F(MonthCalendarInput, AnErrorInTheDayMenuIsReported) {
    calendar.OnDayMenu = [](QDate, QPoint) { throw Error(u"No menu"_s); };
    QTest::keyClick(&calendar, Qt::Key_Menu);
    EXPECT_EQ(harness.errors, QStringList{u"No menu"_s});
}

// The handler records its line before it throws, which proves that it ran. OnBeforeChange and
// OnChange are missing after it, so the error ends the click before the date is touched.
TEST_F(MonthCalendarInput, AnErrorInAClickHandlerIsReportedAndEndsTheClick) {
    calendar.OnClick = [this] {
        harness.events << harness.snapshot("Click");
        throw Error(QStringLiteral("Click failed"));
    };
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, harness.dayCentre(20));
    EXPECT_EQ(harness.errors, QStringList{"Click failed"});
    EXPECT_EQ(harness.events, QStringList{"Click 2024-03-13 31 marks=1"});
    EXPECT_EQ(calendar.SelectedDate().date(), today);
    // The drawn selection goes back to the date that stayed.
    EXPECT_EQ(calendar.selectedCell(), (MonthCalendar::Cell{3, 3}));
}

// Left on the 1st is a month step followed by a move to the last day. The guard surrounds the
// whole key press and not the single handler, so an error in the step's OnChange also cancels the
// second half, and it is reported once.
TEST_F(MonthCalendarInput, AnErrorInANestedHandlerEndsTheWholeKeyMove) {
    harness.startAt(QDate(2024, 3, 1));
    calendar.OnChange = [this] {
        harness.events << harness.snapshot("Change");
        throw Error(QStringLiteral("Change failed"));
    };
    QTest::keyClick(&calendar, Qt::Key_Left);
    EXPECT_EQ(harness.errors, QStringList{"Change failed"});
    // No month change and no move to the last day follow the failed OnChange.
    EXPECT_EQ(harness.events,
              (QStringList{"BeforeChange 2024-03-01 31 marks=1",
                           "BeforeChange 2024-03-01 31 marks=1", "Change 2024-02-01 29 marks=1"}));
    // The new date was already written when OnChange threw, so 1 February stays: neither the old 1
    // March nor the 29 February that a complete move would reach.
    EXPECT_EQ(calendar.SelectedDate().date(), QDate(2024, 2, 1));
}

// Asks the calendar for its accessible interface as a screen reader's bridge would. The 5th is
// selected and the clock's day is the 13th, so "selected" and "today" fall on different cells; the
// 20th is marked to show that a mark adds no words.
class MonthCalendarAccessibility : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before queryAccessibleInterface(): Qt creates and keeps the interface at the
        // first query, so a factory installed later would not be asked for this calendar.
        installMonthCalendarAccessibility();
        harness.show();
        harness.startAt(QDate(2024, 3, 5));
        harness.calendar.setDayMark(20, true);
        // Supplies the program's words for a day. Days outside the map get a text too, so an empty
        // description can only come from a missing callback.
        harness.calendar.DescribeDay = [](QDate day) {
            const QMap<QDate, QString> words{{QDate(2024, 3, 5), u"fertile day (girl)"_s},
                                             {QDate(2024, 3, 20), u"ovulation due (boy)"_s}};
            return words.value(day, u"no prognosis"_s);
        };
        iface = QAccessible::queryAccessibleInterface(&harness.calendar);
        ASSERT_NE(iface, nullptr);
        table = iface->tableInterface();
        ASSERT_NE(table, nullptr);
    }

    // Rows count weeks from 0 and leave out the header, so table row 0 is row 1 of the calendar's
    // grid. A missing cell is recorded as a failure but still returned, and the caller would then
    // use a null pointer.
    QAccessibleInterface* cell(int row, int column) const {
        QAccessibleInterface* found = table->cellAt(row, column);
        EXPECT_NE(found, nullptr);
        return found;
    }

    CalendarHarness harness;
    QAccessibleInterface* iface = nullptr;
    QAccessibleTableInterface* table = nullptr;
};

// The day names are headers and not a row: the table has 6 rows where the grid has 7. They are
// children of the table all the same, and child(5) and child(6) are the headers of columns 5 and
// 6.
TEST_F(MonthCalendarAccessibility, IsATableOfSixWeeksWithTheDayNamesAsColumnHeaders) {
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->columnDescription(0), "Sunday");
    EXPECT_EQ(iface->text(QAccessible::Name), "March, 2024");
    QAccessibleInterface* header = iface->child(6);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::ColumnHeader);
    EXPECT_EQ(header->text(QAccessible::Name), "Saturday");

    QAccessibleTableCellInterface* first = cell(0, 5)->tableCellInterface();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rowIndex(), 0);
    EXPECT_EQ(first->columnIndex(), 5);
    // Cell and table must point at each other with the same interface objects, because the checks
    // compare pointers and not contents.
    EXPECT_EQ(first->table(), iface);
    EXPECT_EQ(first->columnHeaderCells(), QList<QAccessibleInterface*>{iface->child(5)});
}

// The name is the full date; the description joins the program's words with "today" or "selected",
// separated by a comma and left out where they don't apply.
TEST_F(MonthCalendarAccessibility, DayCellsNameTheirDateAndState) {
    struct CellCase {
        int row;
        int column;
        QString name;
        QString description;
        bool selected;
    };
    // Table positions in March 2024: the 1st is the Friday of week 0, the 5th the Tuesday of week
    // 1, and the 31st the Sunday of week 5, the only day in the last row.
    const std::vector<CellCase> cases{
        {0, 5, "Friday, March 1, 2024", "no prognosis", false},
        {1, 2, "Tuesday, March 5, 2024", "fertile day (girl), selected", true},
        {2, 3, "Wednesday, March 13, 2024", "no prognosis, today", false},
        {3, 3, "Wednesday, March 20, 2024", "ovulation due (boy)", false},
        {5, 0, "Sunday, March 31, 2024", "no prognosis", false},
    };
    for (const CellCase& test : cases) {
        SCOPED_TRACE(test.name.toStdString());
        QAccessibleInterface* day = cell(test.row, test.column);
        EXPECT_EQ(day->role(), QAccessible::Cell);
        EXPECT_EQ(day->text(QAccessible::Name), test.name);
        EXPECT_EQ(day->text(QAccessible::Description), test.description);
        EXPECT_TRUE(day->state().selectable);
        EXPECT_EQ(day->state().selected, test.selected);
        EXPECT_EQ(day->tableCellInterface()->isSelected(), test.selected);
    }
    // A mark is drawn, not said: the words tell what it means.
    harness.calendar.setDayMark(13, true);
    EXPECT_EQ(cell(2, 3)->text(QAccessible::Description), "no prognosis, today");
    // Without the callback the state words stand alone, with no comma in front, and a day that is
    // neither selected nor today has an empty description.
    harness.calendar.DescribeDay = nullptr;
    EXPECT_EQ(cell(2, 3)->text(QAccessible::Description), "today");
    EXPECT_EQ(cell(1, 2)->text(QAccessible::Description), "selected");
    EXPECT_EQ(cell(3, 3)->text(QAccessible::Description), "");

    QAccessibleInterface* blank = cell(0, 0);
    EXPECT_EQ(blank->text(QAccessible::Name), "");
    // A blank cell exists in the table, so that rows and columns stay complete, but it has no name
    // and can't be selected.
    EXPECT_FALSE(blank->state().selectable);
    EXPECT_EQ(table->selectedCells(), QList<QAccessibleInterface*>{cell(1, 2)});
}

// A cell's interface stands for a place in the grid, not for a date, and works out its answers
// when asked. The same cell20 pointer is held throughout and gives the 20th of March first and
// another date after the month changes.
TEST_F(MonthCalendarAccessibility, CellsFollowTheSelectionAndTheShownMonth) {
    const QRect day20 = harness.calendar.dayRect(20);
    QAccessibleInterface* cell20 = cell(3, 3);
    // Accessible rectangles are in screen coordinates, and so are the arguments of childAt(); the
    // calendar's own rectangles are local and must be mapped first.
    EXPECT_EQ(cell20->rect(), QRect(harness.calendar.mapToGlobal(day20.topLeft()), day20.size()));
    EXPECT_EQ(iface->childAt(cell20->rect().center().x(), cell20->rect().center().y()), cell20);

    QTest::mouseClick(&harness.calendar, Qt::LeftButton, {}, day20.center());
    EXPECT_TRUE(cell20->state().selected);
    EXPECT_FALSE(cell(1, 2)->state().selected);

    // April 2024 starts on a Monday.
    harness.calendar.ShowNextMonth();
    EXPECT_EQ(cell(0, 1)->text(QAccessible::Name), "Monday, April 1, 2024");
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Name), "");
    // With 1 April in week 0 under Monday, week 3 runs from Sunday the 21st to Saturday the 27th,
    // and column 3 is the 24th.
    EXPECT_EQ(cell20->text(QAccessible::Name), "Wednesday, April 24, 2024");
}

// Uses one picture for all the cell colours. startAt() marks and selects the 5th, the 20th is
// marked by hand, the 13th is today and the 10th is a Sunday, so each rule can be read from a day
// where no other one hides it.
TEST(MonthCalendarDrawing, MarksTodayTheSelectionAndSundaysInTheirColours) {
    CalendarHarness harness;
    MonthCalendar& calendar = harness.calendar;
    harness.startAt(QDate(2024, 3, 5));
    const QColor green(0, 128, 0);
    calendar.setMarkedColor(green);
    calendar.setDayMark(20, true);
    const QImage image = calendar.grab().toImage();
    const QPalette& palette = calendar.palette();

    // Compared as 8-bit RGB, which is what the image holds.
    const auto pixel = [&image](QPoint point) { return QColor(image.pixel(point)).name(); };
    // Looks for at least one pixel of exactly this colour. Smoothed text has many blended shades,
    // so finding the pure colour shows that the text was drawn in it, and finding none shows that
    // it was not.
    const auto contains = [&image](const QRect& area, const QColor& colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) == colour.rgb())
                    return true;
            }
        }
        return false;
    };

    const QRect marked = calendar.dayRect(20);
    EXPECT_EQ(pixel(marked.topLeft()), green.name());
    EXPECT_EQ(pixel(marked.bottomRight()), green.name());

    // Day 5 is selected and marked: a 2-pixel frame around the marked inside.
    const QRect selected = calendar.dayRect(5);
    const QColor highlight = palette.color(QPalette::Highlight);
    EXPECT_EQ(pixel(selected.topLeft()), highlight.name());
    EXPECT_EQ(pixel(selected.topLeft() + QPoint(1, 1)), highlight.name());
    EXPECT_EQ(pixel(selected.bottomRight() - QPoint(1, 1)), highlight.name());
    // Two pixels in, the frame has ended and the mark's colour begins. The checks at half height
    // repeat this for the left and right sides, so the frame is two pixels wide there as well as
    // at the corners.
    EXPECT_EQ(pixel(selected.topLeft() + QPoint(2, 2)), green.name());
    const int middle = selected.center().y();
    EXPECT_EQ(pixel(QPoint(selected.left() + 1, middle)), highlight.name());
    EXPECT_EQ(pixel(QPoint(selected.left() + 2, middle)), green.name());
    EXPECT_EQ(pixel(QPoint(selected.right() - 1, middle)), highlight.name());
    EXPECT_EQ(pixel(QPoint(selected.right() - 2, middle)), green.name());

    const QRect todayCell = calendar.dayRect(13);
    EXPECT_EQ(pixel(todayCell.topLeft()), palette.color(QPalette::Base).name());
    EXPECT_TRUE(contains(todayCell, QColor(0, 0, 255)));
    // The 13th is a Wednesday: it must have today's blue and not the maroon of Sundays, just as
    // the 10th below has maroon and no blue.
    EXPECT_FALSE(contains(todayCell, QColor(128, 0, 0)));

    const QColor maroon(128, 0, 0);
    EXPECT_TRUE(contains(calendar.dayRect(10), maroon));
    EXPECT_FALSE(contains(calendar.dayRect(10), QColor(0, 0, 255)));
    EXPECT_TRUE(contains(calendar.cellRect(0, 0), maroon));
    EXPECT_FALSE(contains(calendar.cellRect(0, 1), maroon));
    EXPECT_EQ(pixel(calendar.cellRect(0, 3).topLeft() + QPoint(2, 2)),
              palette.color(QPalette::Button).name());

    const QRect blank = calendar.cellRect(1, 0);
    EXPECT_FALSE(contains(blank, palette.color(QPalette::Text)));
    // One pixel to the right of a cell is the grid line, drawn in the palette's Mid colour.
    EXPECT_EQ(pixel(QPoint(blank.right() + 1, blank.center().y())),
              palette.color(QPalette::Mid).name());
}

// The frame uses the same Highlight colour as the selected day's frame, so the points must keep
// clear of that cell. The 5th is in row 2, column 2, while the points at height 60 are in row 3
// and those at 100 across in column 3.
TEST(MonthCalendarDrawing, AFocusFrameRunsRoundTheGridWhileItHasTheFocus) {
    CalendarHarness harness;
    MonthCalendar& calendar = harness.calendar;
    harness.show();
    harness.startAt(QDate(2024, 3, 5));
    const QColor highlight = calendar.palette().color(QPalette::Highlight);
    // Points on the frame: edges of the header, of a Sunday, a Saturday and the last row.
    const QList<QPoint> frame{{100, 0}, {0, 60}, {1, 60}, {200, 60}, {199, 60}, {100, 114}};
    const auto onFrame = [&](const QImage& image) {
        int count = 0;
        for (const QPoint point : frame)
            count += image.pixelColor(point) == highlight ? 1 : 0;
        return count;
    };
    calendar.activateWindow();
    // hasFocus() is true only in the active window, so without this wait the focused round could
    // fail for reasons outside the calendar.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar));
    // The last round without focus proves that the frame also goes away again.
    for (const bool focused : {false, true, false}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        if (focused)
            calendar.setFocus();
        else
            calendar.clearFocus();
        ASSERT_EQ(calendar.hasFocus(), focused);
        EXPECT_EQ(onFrame(calendar.grab().toImage()), focused ? frame.size() : 0);
    }
}

// Uses each language's short day names, except for Arabic, Persian and Hebrew, where the narrow
// ones are expected. The width that must do is that of a cell, 27 or 28 pixels.
TEST(MonthCalendarDrawing, DayNamesFitTheirHeaderCellsInEveryScript) {
    installFontSubstitutes();
    struct LocaleCase {
        QLocale locale;
        QLocale::FormatType names;
    };
    const std::vector<LocaleCase> cases{
        {QLocale(QLocale::English, QLocale::UnitedStates), QLocale::ShortFormat},
        {QLocale(QLocale::German, QLocale::Germany), QLocale::ShortFormat},
        {QLocale(QLocale::Arabic, QLocale::Egypt), QLocale::NarrowFormat},
        {QLocale(QLocale::Persian, QLocale::Iran), QLocale::NarrowFormat},
        {QLocale(QLocale::Hebrew, QLocale::Israel), QLocale::NarrowFormat},
    };
    for (const LocaleCase& test : cases) {
        SCOPED_TRACE(test.locale.name().toStdString());
        // Set before the harness is created, so that the calendar is built under this locale. It
        // is also destroyed after the harness, since locals go in reverse order.
        const ScopedLocale locale(test.locale);
        CalendarHarness harness;
        MonthCalendar& calendar = harness.calendar;
        // The main window's font.
        calendar.setFont(designFont(u"MS Sans Serif"_s, 11));
        // Measures in bold, which usually needs more room than the calendar's regular font.
        const QFontMetrics metrics(designFont(u"MS Sans Serif"_s, 11, FontStyle::Bold));
        for (int column = 0; column < MonthCalendar::columnCount; ++column) {
            const QString name = calendar.headerNames().at(column);
            SCOPED_TRACE(name.toStdString());
            // Qt numbers the days from Monday = 1 to Sunday = 7, while the columns start with
            // Sunday. Column 0 therefore maps to 7, and columns 1 to 6 already match.
            const int weekday = column == 0 ? 7 : column;
            EXPECT_EQ(name, test.locale.standaloneDayName(weekday, test.names));
            EXPECT_LE(metrics.horizontalAdvance(name), calendar.cellRect(0, column).width());
        }
    }
}

// readableOn() returns a colour unchanged if its contrast with the background reaches
// Contrast::Readable, and otherwise replaces it with one that does. The table has both outcomes,
// so a version that replaced every colour would fail as surely as one that replaced none.
TEST(Contrast, FixedColoursGiveWayOnlyWhereTheyWouldNotRead) {
    struct ColourCase {
        const char* name;
        QColor colour;
        QColor background;
        bool kept;
    };
    const QColor maroon(128, 0, 0);
    const QColor blue(0, 0, 255);
    // By the WCAG formula, with relative luminances of 0.2126 for red, 1 for white and 0 for
    // black, white on red gives 1.05 / 0.2626 = 4.0 and black on red 0.2626 / 0.05 = 5.25. Black
    // on (0, 128, 0) gives only about 4.1, so black isn't the answer for every strong mark colour.
    const std::vector<ColourCase> cases{
        {"maroon on white", maroon, Qt::white, true},
        {"blue on white", blue, Qt::white, true},
        {"maroon on dark grey", maroon, QColor(35, 35, 35), false},
        {"blue on dark grey", blue, QColor(35, 35, 35), false},
        {"white on red", Qt::white, QColor(255, 0, 0), false},
        {"black on green", Qt::black, QColor(0, 128, 0), false},
        {"black on red", Qt::black, QColor(255, 0, 0), true},
    };
    // The two ends of the scale: black on white is the greatest possible ratio, (1 + 0.05) / (0 +
    // 0.05) = 21, and a colour on itself gives 1.
    EXPECT_NEAR(Contrast::ratio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast::ratio(maroon, maroon), 1.0, 1e-9);
    for (const ColourCase& test : cases) {
        SCOPED_TRACE(test.name);
        const QColor readable = Contrast::readableOn(test.colour, test.background);
        EXPECT_GE(Contrast::ratio(readable, test.background), Contrast::Readable);
        EXPECT_EQ(readable == test.colour, test.kept) << readable.name().toStdString();
    }
    // A colour that gives way keeps its hue.
    EXPECT_EQ(Contrast::readableOn(maroon, QColor(35, 35, 35)).hue(), maroon.hue());
}

// The calendar's own colours against the cell each is drawn on, computed from the palette
// the calendar has, and found in the drawing.
TEST(MonthCalendarDrawing, FixedColoursReadOnTheirCellsInALightAndADarkPalette) {
    // An invalid lightText means that the exact colour is not pinned down; the contrast is still
    // checked. That is so for the two green cases, where the fixed colour may have to give way.
    struct CellCase {
        const char* name;
        int day;          // 0 for the Sunday header
        QColor mark;      // invalid for an unmarked day
        QColor lightText; // the colour on the light palette
    };
    const QColor red(255, 0, 0);
    const QColor green(0, 128, 0);
    const std::vector<CellCase> cases{
        {"Sunday header", 0, QColor(), QColor(128, 0, 0)},
        {"Sunday", 10, QColor(), QColor(128, 0, 0)},
        {"today", 13, QColor(), QColor(0, 0, 255)},
        {"red mark", 20, red, Qt::black},
        {"green mark", 21, green, QColor()},
        {"today marked", 13, green, QColor()},
    };
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        for (const CellCase& test : cases) {
            SCOPED_TRACE(testing::Message() << named.name << " palette, " << test.name);
            CalendarHarness harness;
            MonthCalendar& calendar = harness.calendar;
            calendar.setPalette(named.palette);
            harness.startAt(QDate(2024, 3, 5));
            // startAt() has marked the 5th. Clearing it leaves the case's own mark, if it has one,
            // as the only mark in the picture.
            calendar.setDayMark(5, false);
            if (test.mark.isValid()) {
                calendar.setMarkedColor(test.mark);
                calendar.setDayMark(test.day, true);
            }
            const MonthCalendar::CellColours colours =
                test.day == 0 ? calendar.headerColours(0)
                              : calendar.dayColours(test.day, calendar.today());
            // The expected background is worked out from the palette and the mark, not asked of
            // the calendar, so a wrong background can't agree with itself. The header is tested
            // first because its case has no mark and would otherwise be taken for a plain day.
            const QColor cellColour = test.day == 0         ? named.palette.color(QPalette::Button)
                                      : test.mark.isValid() ? test.mark
                                                            : named.palette.color(QPalette::Base);
            EXPECT_EQ(colours.background, cellColour);
            EXPECT_GE(Contrast::ratio(colours.text, colours.background), Contrast::Readable)
                << colours.text.name().toStdString() << " on "
                << colours.background.name().toStdString();
            // On the light palette the usual colours already read well, so they must come through
            // unchanged: maroon for Sundays, blue for today, black on a red mark.
            if (named.palette == lightPalette() && test.lightText.isValid()) {
                EXPECT_EQ(colours.text, test.lightText);
            }

            const QImage image = calendar.grab().toImage();
            const QRect cell = test.day == 0 ? calendar.cellRect(0, 0) : calendar.dayRect(test.day);
            // Ties the computed colour to the picture: the text colour must really occur inside
            // the cell.
            EXPECT_FALSE(pixelsOf(image.copy(cell), colours.text).isEmpty());
            // The corner pixel shows the background because none of these days is the selected
            // 5th, whose frame would cover it. The header is left out of this check.
            if (test.day != 0) {
                EXPECT_EQ(image.pixelColor(cell.topLeft()), colours.background);
            }
        }
    }
}

// A corner mark changes nothing but the upper right half of its corner: the mark, the
// number and the rest of the selection frame are drawn as without it. Its colour fills it,
// edged on the diagonal by the number's colour, which reads on every cell.
TEST(MonthCalendarDrawing, ACornerMarkCoversOnlyItsCornerAndStandsOutOnEveryCell) {
    struct CornerCase {
        const char* name;
        int day;
        QColor mark; // invalid for an unmarked day
        QColor corner;
    };
    const QColor red(255, 0, 0);
    const QColor green(0, 128, 0);
    const QColor darkRed(0xD0, 0, 0);
    const QColor purple(0x80, 0, 0xC0);
    // Chosen for what lies under the corner: a plain cell, Sunday and today colours, the selection
    // frame, a mark of a similar or different hue, and the 30th, a Saturday whose two digits stand
    // in the last column.
    const std::vector<CornerCase> cases{
        {"plain day", 21, QColor(), purple},
        {"Sunday", 10, QColor(), darkRed},
        {"today", 13, QColor(), purple},
        {"selected day", 5, QColor(), darkRed},
        {"two digits at the right edge", 30, QColor(), darkRed},
        {"red corner on a red mark", 28, red, darkRed},
        {"purple corner on a green mark", 27, green, purple},
        {"selected and marked", 5, red, darkRed},
    };
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        for (const CornerCase& test : cases) {
            SCOPED_TRACE(testing::Message() << named.name << " palette, " << test.name);
            CalendarHarness harness;
            MonthCalendar& calendar = harness.calendar;
            calendar.setPalette(named.palette);
            // The main window's font, in which it shows the calendar.
            calendar.setFont(designFont(u"MS Sans Serif"_s, 11));
            harness.startAt(QDate(2024, 3, 5));
            calendar.setDayMark(5, false);
            if (test.mark.isValid()) {
                calendar.setMarkedColor(test.mark);
                calendar.setDayMark(test.day, true);
            }
            // The two pictures differ by the setCornerMarks() call alone. Palette, font, date and
            // marks must therefore be complete before this first one is taken.
            const QImage without = calendar.grab().toImage();
            const QDate date(2024, 3, test.day);
            calendar.setCornerMarks({{date, test.corner}});
            EXPECT_EQ(calendar.CornerMark(date), test.corner);
            const QImage with = calendar.grab().toImage();

            const QRect corner = calendar.cornerMarkRect(test.day);
            EXPECT_EQ(corner.topRight(), calendar.dayRect(test.day).topRight());
            // Where the mark goes, the cell shows nothing but its colour and the selection
            // frame: no part of the number.
            const QColor cell =
                test.mark.isValid() ? test.mark : named.palette.color(QPalette::Base);
            const QColor frame = named.palette.color(QPalette::Highlight);
            // Checked on the picture without the corner mark, so it shows that the number leaves
            // this space free and not merely that the mark covers it.
            EXPECT_TRUE(boundsOf(without.copy(corner), [&](const QColor& pixel) {
                            return pixel != cell && pixel != frame;
                        }).isEmpty());
            // Grows to enclose every pixel that changed. It must not be empty, or a mark that was
            // never drawn would pass the next check, and it must lie wholly within the corner.
            QRect differing;
            for (int y = 0; y < with.height(); ++y) {
                for (int x = 0; x < with.width(); ++x) {
                    if (with.pixel(x, y) != without.pixel(x, y))
                        differing |= QRect(x, y, 1, 1);
                }
            }
            EXPECT_FALSE(differing.isEmpty());
            EXPECT_TRUE(corner.contains(differing)) << testing::PrintToString(differing);
            // The lower left half stays as it was.
            EXPECT_EQ(with.pixel(corner.bottomLeft() + QPoint(1, 0)),
                      without.pixel(corner.bottomLeft() + QPoint(1, 0)));

            EXPECT_EQ(with.pixelColor(corner.topRight()), test.corner);
            // Two left and two down from the top right is still above the diagonal that runs from
            // top left to bottom right, so the fill is there and not just in the outermost pixel.
            EXPECT_EQ(with.pixelColor(corner.topRight() + QPoint(-2, 2)), test.corner);
            const QColor edge = calendar.dayColours(test.day, calendar.today()).text;
            // Top left, centre and bottom right are three points on that diagonal, which carries
            // the colour of the day's number. The edge is what sets the mark off where its fill is
            // close to the cell's colour, as with dark red on red.
            EXPECT_EQ(with.pixelColor(corner.topLeft()), edge);
            EXPECT_EQ(with.pixelColor(corner.center()), edge);
            EXPECT_EQ(with.pixelColor(corner.bottomRight()), edge);
            EXPECT_GE(Contrast::ratio(edge, cell), Contrast::Readable);
        }
    }
}

// Corner marks are stored by full date and outlast a change of month, while day marks are numbers
// within the shown month and are cleared by it. One call can therefore supply several months, and
// each shows its own.
TEST(MonthCalendarDrawing, CornerMarksBelongToTheirDatesAndGoWithTheirMonth) {
    CalendarHarness harness;
    MonthCalendar& calendar = harness.calendar;
    harness.startAt(QDate(2024, 3, 5));
    const QColor purple(0x80, 0, 0xC0);
    calendar.setCornerMarks({{QDate(2024, 3, 21), purple}, {QDate(2024, 4, 2), purple}});
    const auto marked = [&calendar, &purple](int day) {
        // One pixel in from the corner is inside the filled half, clear of the diagonal edge.
        const QPoint corner = calendar.cornerMarkRect(day).topRight() + QPoint(-1, 1);
        return calendar.grab().toImage().pixelColor(corner) == purple;
    };
    EXPECT_TRUE(marked(21));
    // 2 April has a mark, but in March the 2nd must not show it: the day number alone is not
    // enough.
    EXPECT_FALSE(marked(2));
    EXPECT_FALSE(marked(20));

    calendar.ShowNextMonth();
    EXPECT_FALSE(marked(21));
    EXPECT_TRUE(marked(2));
    // The same month a year on is another month.
    calendar.setSelectedDate(at(QDate(2025, 4, 5), startTime));
    EXPECT_FALSE(marked(2));

    // Goes back to April 2024, where the mark on the 2nd would show, before the marks are removed.
    // In 2025 the check would pass without proving anything.
    calendar.setSelectedDate(at(QDate(2024, 4, 5), startTime));
    // A call replaces the whole set, so an empty one removes all the marks. CornerMark() answers
    // with an invalid colour for a date that has none.
    calendar.setCornerMarks({});
    EXPECT_FALSE(marked(2));
    EXPECT_FALSE(calendar.CornerMark(QDate(2024, 4, 2)).isValid());
}

} // namespace
