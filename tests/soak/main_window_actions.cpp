// The user's actions on the main window: clicks, double clicks, keys and accelerators.
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/month_calendar.h"
#include "controls/radio_button.h"
#include "engine/date_text.h"
#include "tests/soak/soak_fixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

// The control under a random point of the window's visible area, and the point in it.
std::pair<QWidget*, QPoint> GuiSoak::randomPoint() {
    const QPoint at(uniform(0, form->width() - 1), uniform(0, form->height() - 1));
    // childAt finds no widget over bare window background and returns null there; the window
    // itself then takes the event.
    QWidget* target = form->childAt(at);
    if (!target)
        target = form;
    note(u"(%1,%2) on %3"_s.arg(at.x()).arg(at.y()).arg(nameOf(target)));
    // QTest takes positions in the target's own coordinates, so the window's point is mapped into
    // the control.
    return {target, target->mapFrom(form, at)};
}

// The point is random, so no outcome is expected here. Of ten draws one is a right click, one a
// double click and eight are plain clicks.
void GuiSoak::clickAnywhere() {
    const auto [target, at] = randomPoint();
    switch (uniform(0, 9)) {
    case 0:
        note(u"right button"_s);
        QTest::mouseClick(target, Qt::RightButton, {}, at);
        break;
    case 1:
        note(u"double"_s);
        // A double click reaches a widget as press, release, double click, release. The click
        // supplies the first pair, and the last call lets go of the button.
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        break;
    default:
        click(target, at);
    }
}

void GuiSoak::wheel() {
    const auto [target, at] = randomPoint();
    const int steps = pick({-3, -1, 1, 3});
    note(u"%1 steps"_s.arg(steps));
    // Qt counts 120 units of angle delta for one notch of a common wheel, so three steps back give
    // -360.
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QApplication::sendEvent(target, &event);
}

// A press on one cell and the release on another cell or outside the calendar.
void GuiSoak::dragInCalendar() {
    // Without this-> the name would mean the reference being declared, which hides the method.
    MonthCalendar& calendar = this->calendar();
    const QPoint from = calendar.cellRect(uniform(0, 6), uniform(0, 6)).center();
    // One release in four falls 20 pixels right of the calendar, from 30 pixels above its top to
    // 150 below it. The others may draw the cell of the press again.
    const QPoint to = uniform(0, 3) == 0 ? QPoint(calendar.width() + 20, uniform(-30, 150))
                                         : calendar.cellRect(uniform(0, 6), uniform(0, 6)).center();
    note(u"(%1,%2) to (%3,%4)"_s.arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
    QTest::mousePress(&calendar, Qt::LeftButton, {}, from);
    QTest::mouseMove(&calendar, to);
    // The release goes to the calendar even for a point outside it, as Qt sends a held button's
    // events to the widget that was pressed.
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, to);
}

// A press on one list line and the release on another.
void GuiSoak::dragInList() {
    // With the list closed the step only opens it; no drag follows in the same step.
    if (form->listCollapsed()) {
        note(u"list closed: opens it"_s);
        click(&button("ListBtn"));
        return;
    }
    // An item view gets its mouse events through its viewport, and the points are in the
    // viewport's coordinates, kept 5 pixels off its edges.
    QWidget* viewport = listBox().viewport();
    const QPoint from(uniform(5, viewport->width() - 5), uniform(5, viewport->height() - 5));
    const QPoint to(uniform(5, viewport->width() - 5), uniform(5, viewport->height() - 5));
    note(u"(%1,%2) to (%3,%4)"_s.arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

// Keys typed while the mouse button is held on a cell, then the release.
void GuiSoak::keysDuringPress() {
    MonthCalendar& calendar = this->calendar();
    const int row = uniform(0, 6);
    const int column = uniform(0, 6);
    const QPoint at = calendar.cellRect(row, column).center();
    note(u"on day %1:"_s.arg(calendar.dayAt({row, column})));
    // Only the press is sent, so the button counts as held while the keys below arrive.
    QTest::mousePress(&calendar, Qt::LeftButton, {}, at);
    const int presses = uniform(1, 3);
    for (int press = 0; press < presses; ++press) {
        const Qt::Key key =
            pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Return});
        note(keyName(key));
        QTest::keyClick(&calendar, key);
    }
    // The release is at the pixel of the press, though an arrow key may meanwhile have led to
    // another month with another day there.
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, at);
}

void GuiSoak::clickCell() {
    MonthCalendar& calendar = this->calendar();
    const int row = uniform(0, MonthCalendar::rowCount - 1);
    const int column = uniform(0, MonthCalendar::columnCount - 1);
    const int day = calendar.dayAt({row, column});
    // Read before the click, since the expected date takes its year and month from here.
    const QDate before = selectedDay();
    note(u"row %1 column %2 day %3"_s.arg(row).arg(column).arg(day));
    click(&calendar, calendar.cellRect(row, column).center());
    // With 15 May 2024 selected, a click on the cell of day 3 must select 3 May; a cell without a
    // day gives 0 and must leave 15 May.
    EXPECT_EQ(iso(selectedDay()),
              iso(day > 0 ? QDate(before.year(), before.month(), day) : before));
}

void GuiSoak::doubleClickDay() {
    MonthCalendar& calendar = this->calendar();
    // Mostly days; now and then a blank cell, which double-clicks the selected day.
    int row = 0;
    int column = 0;
    // A cell with a day ends the loop at once. A blank one is kept with one chance in five and
    // drawn again otherwise.
    do {
        row = uniform(1, MonthCalendar::rowCount - 1);
        column = uniform(0, MonthCalendar::columnCount - 1);
    } while (calendar.dayAt({row, column}) == 0 && uniform(0, 4) != 0);
    const QPoint at = calendar.cellRect(row, column).center();
    note(u"row %1 column %2 day %3"_s.arg(row).arg(column).arg(calendar.dayAt({row, column})));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&calendar, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, at);
    // The set-date flow always ends in a reload, back on today.
    EXPECT_EQ(iso(selectedDay()), iso(today()));
    EXPECT_TRUE(form->listCollapsed());
}

// The day an arrow key leads to, by the calendar's rules for the grid's edges.
QDate GuiSoak::afterArrow(QDate day, Qt::Key key) {
    // Works the answer out from the date alone, without asking the calendar, so that calendarKey
    // has an independent value to compare with.
    const QDate first(day.year(), day.month(), 1);
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into column 0 and leaves the
    // other days as they are.
    const int firstColumn = first.dayOfWeek() % 7; // Sunday first
    // Weeks count from row 1. In May 2024 the 1st is a Wednesday, column 3, so the 15th gives (3 +
    // 15 - 1) / 7 + 1 = 3, the third week.
    const int row = (firstColumn + day.day() - 1) / 7 + 1;
    switch (key) {
    case Qt::Key_Left:
        return day.addDays(-1);
    case Qt::Key_Right:
        return day.addDays(1);
    case Qt::Key_Up:
        // Up from the first week leads to the last day of the month before: 3 May 2024 goes to 30
        // April.
        if (row == 1)
            return first.addDays(-1);
        // A day in the second week may have a blank cell above it and then stays: 5 May 2024 is in
        // row 2, but there is no day -2.
        return day.day() > 7 ? day.addDays(-7) : day;
    case Qt::Key_Down:
        // Only a month spread over six weeks gets here. 30 June 2024 is in row 6, so Down leads to
        // 1 July.
        if (row == 6)
            return first.addMonths(1);
        // Above row 6 a blank cell below keeps the day: 31 May 2024 is in row 5 and stays.
        return day.day() + 7 <= day.daysInMonth() ? day.addDays(7) : day;
    default:
        return day;
    }
}

void GuiSoak::calendarKey() {
    calendar().setFocus(Qt::TabFocusReason);
    const int presses = uniform(1, 3);
    for (int press = 0; press < presses; ++press) {
        const Qt::Key key = pick({Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down});
        // Taken anew for each press, as every key starts from the day the one before it led to.
        const QDate before = selectedDay();
        note(keyName(key));
        QTest::keyClick(&calendar(), key);
        EXPECT_EQ(iso(selectedDay()), iso(afterArrow(before, key))) << "from " << text(iso(before));
    }
}

void GuiSoak::focusedKey() {
    QWidget* target = focusedIn(form);
    // Backtab is the key Qt reports for Shift+Tab, so it is sent with Shift held.
    const Qt::Key key = pick({Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                              Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape,
                              Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown});
    note(keyName(key) + u" on "_s + nameOf(target));
    if (key == Qt::Key_Return)
        pressEnter(target);
    else
        QTest::keyClick(target, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
}

// Sends Enter and, where the target is a button or the list, expects exactly one click from it.
// For other targets the key is sent and nothing is checked.
void GuiSoak::pressEnter(QWidget* target) {
    // A radio button is a choice, not a button to click: the rule says nothing of it.
    QAbstractButton* clicked =
        qobject_cast<QRadioButton*>(target) ? nullptr : qobject_cast<QAbstractButton*>(target);
    // The list is no button itself: Enter in it must act as a click on ListBtn.
    if (target == &listBox())
        clicked = &button("ListBtn");
    const bool collapsed = form->listCollapsed();
    // The spy must be connected before the key is sent, and it needs a button to watch, so it
    // stays empty when there is none.
    std::optional<QSignalSpy> clicks;
    if (clicked)
        clicks.emplace(clicked, &QAbstractButton::clicked);
    QTest::keyClick(target, Qt::Key_Return);
    if (!clicks)
        return;
    // Exactly one: a second click would go unnoticed in a mere check that something was clicked,
    // and would toggle the list back.
    EXPECT_EQ(clicks->count(), 1) << "Enter on " << text(nameOf(target)) << " clicks "
                                  << text(nameOf(clicked));
    if (target == &listBox()) {
        EXPECT_NE(form->listCollapsed(), collapsed) << "Enter in the list toggles the panel";
    }
}

// Leaves an open list as it is, so a step that needs the strip's buttons can call this first in
// either state.
void GuiSoak::showListStrip() {
    if (form->listCollapsed()) {
        note(u"ListBtn opens the list:"_s);
        click(&button("ListBtn"));
    }
    EXPECT_FALSE(form->listCollapsed());
}

void GuiSoak::clickListLine() {
    if (form->listCollapsed()) {
        note(u"list closed: opens it"_s);
        click(&button("ListBtn"));
        return;
    }
    ListBox& list = listBox();
    // The list must hold at least one line, or the range would be empty.
    const int row = uniform(0, static_cast<int>(list.count()) - 1);
    const QDate day = form->timeline().dateOfRow(row);
    note(u"row %1 (%2)"_s.arg(row).arg(iso(day)));
    // visualItemRect is relative to the viewport, so the line must be scrolled into view before
    // its centre can be clicked.
    list.scrollToItem(list.item(row));
    click(list.viewport(), list.visualItemRect(list.item(row)).center());
    EXPECT_EQ(iso(selectedDay()), iso(day));
    EXPECT_EQ(list.currentRow(), row);
    EXPECT_EQ(text(mainControl<MonthButton>("TodayBtn").text()), text(MonthYearText(day)));
}

void GuiSoak::listKey() {
    // A closed list takes no focus, and the keys go where the focus stays.
    listBox().setFocus(Qt::TabFocusReason);
    // Asked after setFocus, because a closed list refuses the focus and the key must then go to
    // whichever control kept it.
    QWidget* target = focusedIn(form);
    // Letters jump to the next line of that day name; Control moves without selecting.
    Qt::Key key =
        pick({Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
              Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_M, Qt::Key_T, Qt::Key_S});
    if (uniform(0, 12) == 0)
        key = Qt::Key_Space;
    const Qt::KeyboardModifiers modifiers =
        uniform(0, 5) == 0 ? Qt::ControlModifier : Qt::NoModifier;
    note((modifiers ? u"Ctrl+"_s : QString()) + keyName(key) + u" on "_s + nameOf(target));
    // Only plain Enter has the rule of one click; with Control it is sent as any other key,
    // without a check.
    if (key == Qt::Key_Return && !modifiers)
        pressEnter(target);
    else
        QTest::keyClick(target, key, modifiers);
}

void GuiSoak::switchMode() {
    RadioButton* mode = pick({&radio("MenstruationRB"), &radio("FertileDaysRB")});
    note(nameOf(mode));
    click(mode);
    EXPECT_TRUE(mode->isChecked());
}

void GuiSoak::switchGoal() {
    if (!mainControl<QGroupBox>("GroupBox2").isVisible()) {
        note(u"goal hidden: FertileDaysRB"_s);
        click(&radio("FertileDaysRB"));
        return;
    }
    RadioButton* goal = pick({&radio("ConceiveRB"), &radio("AvoidRB")});
    // Both states are read before the click, which may change them.
    const bool wasChecked = goal->isChecked();
    const bool goalChanged = form->goalChanged();
    note(nameOf(goal));
    click(goal);
    EXPECT_TRUE(goal->isChecked());
    EXPECT_EQ(form->settings().GoalConceive, goal == &radio("ConceiveRB"));
    // The flag stays set once a goal has changed; a click on the goal already checked must not set
    // it.
    EXPECT_EQ(form->goalChanged(), goalChanged || !wasChecked);
}

void GuiSoak::navigate() {
    // The buttons are of different classes, so the common base has to be named for pick.
    QAbstractButton* button = pick<QAbstractButton*>({&mainControl<QToolButton>("SpeedButton4"),
                                                      &mainControl<QToolButton>("SpeedButton5"),
                                                      &mainControl<MonthButton>("TodayBtn")});
    const QDate before = selectedDay();
    const QDate first(before.year(), before.month(), 1);
    note(nameOf(button) + u" from "_s + iso(before));
    click(button);
    // From 15 March 2024, SpeedButton5 must lead to 1 April, SpeedButton4 to 29 February and
    // TodayBtn to today.
    const QDate expected = button == &mainControl<QToolButton>("SpeedButton5") ? first.addMonths(1)
                           : button == &mainControl<QToolButton>("SpeedButton4") ? first.addDays(-1)
                                                                                 : today();
    EXPECT_EQ(iso(selectedDay()), iso(expected));
    EXPECT_EQ(text(mainControl<MonthButton>("TodayBtn").text()), text(MonthYearText(expected)));
}

void GuiSoak::toggleList() {
    const bool collapsed = form->listCollapsed();
    // CloseListBtn is tried only while the list is open; ListBtn serves both ways, so either
    // branch must flip the state.
    if (!collapsed && uniform(0, 1) == 0) {
        note(u"CloseListBtn"_s);
        click(&button("CloseListBtn"));
    } else {
        note(u"ListBtn"_s);
        click(&button("ListBtn"));
    }
    EXPECT_EQ(form->listCollapsed(), !collapsed);
    // collapsed is the state before the click: a list that was closed is now open, and help must
    // be about the list.
    EXPECT_EQ(form->helpTopic(), collapsed ? HelpTopicId::PrognosisList : HelpTopicId::Calendar);
}

void GuiSoak::accelerator() {
    struct Accelerator {
        Qt::Key letter;
        QAbstractButton* button;
    };
    // S and L stand twice and so are drawn twice as often as the rest. X has no button, which the
    // null pointer tells pressAccelerator.
    const Accelerator accelerators[] = {
        {Qt::Key_S, &button("SettingsBtn")},  {Qt::Key_L, &button("ListBtn")},
        {Qt::Key_H, &button("HelpBtn")},      {Qt::Key_A, &button("AboutBtn")},
        {Qt::Key_C, &button("CloseListBtn")}, {Qt::Key_P, &button("BitBtn4")},
        {Qt::Key_S, &button("SettingsBtn")},  {Qt::Key_L, &button("ListBtn")},
        {Qt::Key_Q, &button("QuitBtn")},      {Qt::Key_E, &button("ExportBtn")},
        {Qt::Key_Y, &button("HistoryBtn")},   {Qt::Key_X, nullptr}};
    const Accelerator& chosen =
        accelerators[uniform(0, static_cast<int>(std::size(accelerators)) - 1)];
    QWidget* receiver = focusedIn(form);
    note(u"Alt+%1 on %2"_s.arg(QChar(chosen.letter)).arg(nameOf(receiver)));
    pressAccelerator(receiver, chosen.letter, chosen.button);
}

void GuiSoak::print() {
    if (form->listCollapsed()) {
        note(u"Alt+P"_s);
        pressAccelerator(focusedIn(form), Qt::Key_P, &button("BitBtn4"));
    } else {
        note(u"BitBtn4"_s);
        click(&button("BitBtn4"));
    }
}

void GuiSoak::openSettings() {
    click(&button("SettingsBtn"));
}

void GuiSoak::openAbout() {
    click(&button("AboutBtn"));
}

void GuiSoak::hover() {
    const auto [target, at] = randomPoint();
    QTest::mouseMove(target, at);
}

void GuiSoak::setDateButton() {
    // The button can be used only while it shows and GroupBox2 does not; otherwise the step
    // chooses MenstruationRB and leaves the date alone.
    if (!button("MDateSet").isVisible() || mainControl<QGroupBox>("GroupBox2").isVisible()) {
        note(u"button covered: MenstruationRB"_s);
        click(&radio("MenstruationRB"));
        return;
    }
    note(u"for "_s + iso(selectedDay()));
    click(&button("MDateSet"));
    EXPECT_EQ(iso(selectedDay()), iso(today()));
}

void GuiSoak::help() {
    // Read before the click, as the request must carry the topic that held when the button was
    // pressed.
    const HelpTopicId topic = form->helpTopic();
    const qsizetype requests = helpRequests.calls.size();
    note(u"topic %1"_s.arg(contextNumber(topic)));
    click(&button("HelpBtn"));
    // An ASSERT, which leaves the method: without a new request the next check would look at an
    // older one.
    ASSERT_EQ(helpRequests.calls.size(), requests + 1);
    EXPECT_EQ(lastHelpTopic(), topic);
}

void GuiSoak::quit() {
    if (uniform(0, 1) == 0) {
        note(u"QuitBtn"_s);
        click(&button("QuitBtn"));
    } else {
        note(u"close box"_s);
        form->close();
    }
    // The window is still asked after closing, so it must outlive its own close.
    EXPECT_TRUE(form->hasQuit());
}
