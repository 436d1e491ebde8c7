#include "controls/month_calendar_accessible.h"
#include "tests/controls/calendar_harness.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using namespace calendar_harness;

// What the calendar tells assistive tools, as "<event> <child>".
QStringList* recordedEvents = nullptr;

void recordCalendarEvent(QAccessibleEvent* event) {
    if (!recordedEvents || !qobject_cast<MonthCalendar*>(event->object()))
        return;
    const char* type = event->type() == QAccessible::Focus                ? "Focus"
                       : event->type() == QAccessible::DescriptionChanged ? "DescriptionChanged"
                       : event->type() == QAccessible::Selection          ? "Selection"
                                                                          : "Other";
    *recordedEvents << QStringLiteral("%1 %2").arg(QLatin1String(type)).arg(event->child());
}

// A calendar in March 2024 with the focus, as a screen reader meets it through the
// platform's accessibility bridge.
class MonthCalendarAnnouncements : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }))
            << "the accessibility bridge did not come up";
        installMonthCalendarAccessibility();
        harness.show();
        MonthCalendar& calendar = harness.calendar;
        iface = QAccessible::queryAccessibleInterface(&calendar);
        ASSERT_NE(iface, nullptr);
        calendar.OnPreviousMonthKey = [&calendar] {
            calendar.ShowPreviousMonth();
            calendar.setDay(calendar.MonthDayCount());
        };
        calendar.DescribeSelection = [&calendar] {
            return u"Panel says "_s + calendar.SelectedDate().date().toString(Qt::ISODate);
        };
        calendar.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&calendar));
        calendar.setFocus();
        recordedEvents = &events;
        QAccessible::installUpdateHandler(recordCalendarEvent);
    }

    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        recordedEvents = nullptr;
    }

    CalendarHarness harness;
    QAccessibleInterface* iface = nullptr;
    QStringList events;
};

TEST_F(MonthCalendarAnnouncements, OneMoveIsOneFocusChangeAndOneNewDescription) {
    struct MoveCase {
        const char* name;
        QDate start;
        Qt::Key key;
        QDate reached;
    };
    const std::vector<MoveCase> cases{
        {"right", QDate(2024, 3, 13), Qt::Key_Right, QDate(2024, 3, 14)},
        {"down", QDate(2024, 3, 13), Qt::Key_Down, QDate(2024, 3, 20)},
        {"left on the 1st into the previous month", QDate(2024, 3, 1), Qt::Key_Left,
         QDate(2024, 2, 29)},
        {"right on the last day into the next month", QDate(2024, 3, 31), Qt::Key_Right,
         QDate(2024, 4, 1)},
        {"page up through the program's month step", QDate(2024, 3, 13), Qt::Key_PageUp,
         QDate(2024, 2, 29)},
        {"end", QDate(2024, 3, 13), Qt::Key_End, QDate(2024, 3, 31)},
    };
    for (const MoveCase& test : cases) {
        SCOPED_TRACE(test.name);
        harness.startAt(test.start);
        events.clear();
        QTest::keyClick(&harness.calendar, test.key);
        ASSERT_EQ(harness.calendar.SelectedDate().date(), test.reached);
        const MonthCalendar::Cell cell = harness.calendar.selectedCell();
        const QString child = QString::number(cell.row * 7 + cell.column);
        EXPECT_EQ(events, (QStringList{"Selection " + child, "Focus " + child,
                                       "DescriptionChanged " + child}));
        // The focused cell ends with what the program says of the day.
        QAccessibleInterface* focused = iface->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused, iface->child(cell.row * 7 + cell.column));
        EXPECT_TRUE(focused->state().focused);
        EXPECT_TRUE(focused->text(QAccessible::Description)
                        .endsWith(u"selected\nPanel says "_s + test.reached.toString(Qt::ISODate)))
            << focused->text(QAccessible::Description).toStdString();
    }
}

TEST_F(MonthCalendarAnnouncements, ARefusedMoveSaysNothingAndAClickMovesTheFocusOnce) {
    harness.startAt(QDate(2024, 3, 3));
    events.clear();
    QTest::keyClick(&harness.calendar, Qt::Key_Up);
    EXPECT_EQ(events, QStringList());

    // The press moves the selection; the release brings the date, and the day's words.
    QTest::mouseClick(&harness.calendar, Qt::LeftButton, {}, harness.dayCentre(20));
    EXPECT_EQ(events, (QStringList{"Selection 31", "Focus 31", "DescriptionChanged 31",
                                   "DescriptionChanged 31"}));

    // Without the focus the selection moves silently for the screen reader.
    harness.calendar.clearFocus();
    events.clear();
    harness.calendar.setDay(21);
    EXPECT_EQ(events, QStringList{"Selection 32"});
    EXPECT_FALSE(iface->child(32)->text(QAccessible::Description).contains(u"Panel says"_s));
}

} // namespace
