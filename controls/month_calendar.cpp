#include "controls/month_calendar.h"

#include "engine/clock.h"
#include "services/error_guard.h"

#include <QAccessible>
#include <qdrawutil.h>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>

namespace {

const QColor weekendTextColor(128, 0, 0);
const QColor todayTextColor(0, 0, 255);
constexpr int selectionFrameWidth = 2;
constexpr int lastWeekRow = 6;

void fire(const std::function<void()>& event) {
    if (event)
        event();
}

// Qt numbers the weekdays Monday = 1 ... Sunday = 7; the grid starts on Sunday.
int qtDayOfWeek(int column) {
    return column == 0 ? 7 : column;
}

} // namespace

MonthCalendar::MonthCalendar(const Clock& clock, const ErrorGuard& guard, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_guard(guard)
    , m_selectedDate(clock.now())
    , m_selectedCell(cellOfDay(Day())) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void MonthCalendar::setSelectedDate(DateValue value) {
    if (value.isSameDay(m_selectedDate))
        return;
    fire(OnBeforeChange);
    const QDate previous = m_selectedDate.date();
    m_selectedDate = value;
    rebuildGrid();
    fire(OnChange);
    const QDate current = value.date();
    // Only the month number counts, so the same month of another year keeps its marks.
    if (current.month() != previous.month())
        clearMarksForNewMonth();
    if (current.year() != previous.year())
        fire(OnYearChange);
}

int MonthCalendar::Day() const {
    return m_selectedDate.date().day();
}

void MonthCalendar::setDay(int day) {
    if (day < 1)
        return;
    fire(OnBeforeChange);
    if (day > MonthDayCount() || day == Day())
        return;
    const QDate shown = m_selectedDate.date();
    m_selectedDate = DateValue::fromDateAndTime(QDate(shown.year(), shown.month(), day),
                                                m_clock.now().timeOfDay());
    rebuildGrid();
    fire(OnChange);
}

int MonthCalendar::MonthDayCount() const {
    return m_selectedDate.date().daysInMonth();
}

bool MonthCalendar::DayMark(int day) const {
    return m_marks.at(day - 1);
}

void MonthCalendar::setDayMark(int day, bool marked) {
    m_marks.at(day - 1) = marked;
    update();
}

void MonthCalendar::ShowNextMonth() {
    stepMonth(1);
}

void MonthCalendar::ShowPreviousMonth() {
    stepMonth(-1);
}

QRect MonthCalendar::cellRect(int row, int column) const {
    const int left = columnEdge(column);
    const int top = rowEdge(row);
    // Each cell ends one pixel before the next one starts: that pixel is the grid line.
    return QRect(left, top, columnEdge(column + 1) - 1 - left, rowEdge(row + 1) - 1 - top);
}

QRect MonthCalendar::dayRect(int day) const {
    const Cell cell = cellOfDay(day);
    return cellRect(cell.row, cell.column);
}

std::optional<MonthCalendar::Cell> MonthCalendar::cellAt(QPoint position) const {
    if (!rect().contains(position))
        return std::nullopt;
    return Cell{position.y() * rowCount / (height() + 1),
                position.x() * columnCount / (width() + 1)};
}

int MonthCalendar::dayAt(Cell cell) const {
    if (cell.row < 1)
        return 0;
    const int day = (cell.row - 1) * columnCount + cell.column - firstColumn() + 1;
    return day >= 1 && day <= MonthDayCount() ? day : 0;
}

QDate MonthCalendar::today() const {
    return m_clock.todayDate();
}

QSize MonthCalendar::sizeHint() const {
    return QSize(201, 115);
}

void MonthCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // What the cells leave uncovered are the grid lines.
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    for (int column = 0; column < columnCount; ++column)
        paintHeaderCell(painter, column);
    const QDate currentDay = today();
    for (int row = 1; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column)
            paintDayCell(painter, Cell{row, column}, currentDay);
    }

    // Only a frame, so that a marked selected day still shows its mark.
    const QRect frame = cellRect(m_selectedCell.row, m_selectedCell.column);
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), selectionFrameWidth),
                     highlight);
    painter.fillRect(QRect(frame.left(), frame.bottom() - selectionFrameWidth + 1, frame.width(),
                           selectionFrameWidth),
                     highlight);
    painter.fillRect(QRect(frame.left(), frame.top(), selectionFrameWidth, frame.height()),
                     highlight);
    painter.fillRect(QRect(frame.right() - selectionFrameWidth + 1, frame.top(),
                           selectionFrameWidth, frame.height()),
                     highlight);
}

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_guard.run([this, position = event->position().toPoint()] { pressAt(position); });
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_guard.run([this] { releaseClick(); });
}

void MonthCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    m_guard.run([this, position = event->position().toPoint()] {
        // Qt delivers the second press of a double click here, not as a press, so no
        // click is pending for the release that follows.
        const std::optional<Cell> cell = cellAt(position);
        if (cell && cell->row > 0)
            fire(OnDblClick);
    });
}

void MonthCalendar::mouseMoveEvent(QMouseEvent*) {
    m_guard.run([this] { fire(OnMouseMove); });
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_guard.run([this, key = event->key()] { moveByKey(key); });
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

int MonthCalendar::firstColumn() const {
    return weekdayNumber(firstDayOfMonth(m_selectedDate.date())) - 1;
}

MonthCalendar::Cell MonthCalendar::cellOfDay(int day) const {
    const int index = firstColumn() + day - 1;
    return Cell{index / columnCount + 1, index % columnCount};
}

int MonthCalendar::columnEdge(int column) const {
    // Rounded up, so that cellAt() finds the same cells by plain division.
    return (column * (width() + 1) + columnCount - 1) / columnCount;
}

int MonthCalendar::rowEdge(int row) const {
    return (row * (height() + 1) + rowCount - 1) / rowCount;
}

void MonthCalendar::rebuildGrid() {
    update();
    selectCell(cellOfDay(Day()));
}

void MonthCalendar::selectCell(Cell cell) {
    m_selectedCell = cell;
    update();
    if (!QAccessible::isActive())
        return;
    // The accessible children are the grid's cells in grid order.
    const int child = cell.row * columnCount + cell.column;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(child);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
}

void MonthCalendar::clearMarksForNewMonth() {
    m_marks.fill(false);
    update();
    fire(OnMonthChange);
}

void MonthCalendar::stepMonth(int months) {
    fire(OnBeforeChange);
    // addMonths() clamps the day to the length of the target month.
    const QDate target = m_selectedDate.date().addMonths(months);
    setSelectedDate(DateValue::fromDateAndTime(target, m_clock.now().timeOfDay()));
    clearMarksForNewMonth();
}

void MonthCalendar::pressAt(QPoint position) {
    const std::optional<Cell> cell = cellAt(position);
    m_clickPending = cell && cell->row > 0;
    // Blank cells refuse the selection; the header does nothing at all.
    m_pressMovedSelection = m_clickPending && dayAt(*cell) != 0;
    if (m_pressMovedSelection)
        selectCell(*cell);
}

void MonthCalendar::releaseClick() {
    if (!m_clickPending)
        return;
    m_clickPending = false;
    click(m_pressMovedSelection);
}

void MonthCalendar::moveByKey(int key) {
    const int day = Day();
    const Cell cell = cellOfDay(day);
    switch (key) {
    case Qt::Key_Left:
        if (day == 1) {
            ShowPreviousMonth();
            setDay(MonthDayCount());
        } else if (cell.column == 0 && cell.row > 1) {
            setDay(day - 1);
        } else {
            moveSelectionTo(Cell{cell.row, cell.column - 1});
        }
        break;
    case Qt::Key_Right:
        if (day == MonthDayCount()) {
            setDay(1);
            ShowNextMonth();
        } else if (cell.column == columnCount - 1 && cell.row < lastWeekRow) {
            setDay(day + 1);
        } else {
            moveSelectionTo(Cell{cell.row, cell.column + 1});
        }
        break;
    case Qt::Key_Up:
        if (cell.row == 1) {
            ShowPreviousMonth();
            setDay(MonthDayCount());
        } else {
            moveSelectionTo(Cell{cell.row - 1, cell.column});
        }
        break;
    case Qt::Key_Down:
        if (cell.row == lastWeekRow) {
            ShowNextMonth();
            setDay(1);
        } else {
            moveSelectionTo(Cell{cell.row + 1, cell.column});
        }
        break;
    }
}

void MonthCalendar::moveSelectionTo(Cell target) {
    const bool accepted = dayAt(target) != 0;
    if (accepted)
        selectCell(target);
    click(accepted);
}

void MonthCalendar::click(bool selectionMoved) {
    // The drawn selection follows the date again, also when a handler fails.
    const auto resync = qScopeGuard([this] {
        const Cell dateCell = cellOfDay(Day());
        if (m_selectedCell != dateCell)
            selectCell(dateCell);
    });
    fire(OnClick);
    if (selectionMoved)
        setDay(dayAt(m_selectedCell));
}

void MonthCalendar::paintHeaderCell(QPainter& painter, int column) const {
    const QRect cell = cellRect(0, column);
    const QBrush face = palette().button();
    qDrawShadePanel(&painter, cell, palette(), false, 1, &face);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(column == 0 ? weekendTextColor : palette().color(QPalette::ButtonText));
    painter.drawText(cell, Qt::AlignCenter,
                     QLocale().standaloneDayName(qtDayOfWeek(column), QLocale::ShortFormat));
}

void MonthCalendar::paintDayCell(QPainter& painter, Cell cell, QDate currentDay) const {
    const QRect area = cellRect(cell.row, cell.column);
    QColor background = palette().color(QPalette::Base);
    const int day = dayAt(cell);
    if (day == 0) {
        painter.fillRect(area, background);
        return;
    }

    // Later rules win: standard, Sunday, today, marked.
    QColor text = palette().color(QPalette::Text);
    QFont dayFont = font();
    if (cell.column == 0)
        text = weekendTextColor;
    const QDate shown = m_selectedDate.date();
    if (QDate(shown.year(), shown.month(), day) == currentDay) {
        dayFont.setBold(true);
        text = todayTextColor;
    }
    if (m_marks.at(day - 1)) {
        background = m_markedColor;
        text = palette().color(QPalette::Text);
    }
    painter.fillRect(area, background);
    painter.setFont(dayFont);
    painter.setPen(text);
    painter.drawText(area, Qt::AlignCenter, QLocale().toString(day));
}
