#include "controls/month_calendar.h"

#include "controls/controls_text.h"
#include "controls/focus_frame.h"
#include "engine/clock.h"
#include "engine/design_colours.h"
#include "widget_support/contrast.h"
#include "widget_support/error_guard.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <qdrawutil.h>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStringList>

namespace {

const QColor weekendTextColor = QColor::fromRgb(design_colours::Weekend);
const QColor todayTextColor = QColor::fromRgb(design_colours::Emphasis);
constexpr int selectionFrameWidth = 2;
// The legs of a corner mark: it stays clear of a two-digit number in the main window's
// cells.
constexpr int cornerMarkSize = 7;
constexpr int lastWeekRow = 6;
// Room a day name leaves in its header cell, so that it does not touch the cell's edges.
constexpr int headerPadding = 2;

void fire(const std::function<void()>& event) {
    if (event)
        event();
}

// Draws a frame `width` pixels wide just inside `area`.
void fillFrame(QPainter& painter, const QRect& area, int width, const QColor& colour) {
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width), colour);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), colour);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()), colour);
}

QFont boldened(QFont font) {
    font.setBold(true);
    return font;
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

void MonthCalendar::setCornerMarks(QHash<QDate, QColor> marks) {
    m_cornerMarks = std::move(marks);
    update();
}

QRect MonthCalendar::cornerMarkRect(int day) const {
    const QRect cell = dayRect(day);
    return QRect(cell.right() - cornerMarkSize + 1, cell.top(), cornerMarkSize, cornerMarkSize);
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
    const int day = monthGridDay(m_selectedDate.date(), {cell.row - 1, cell.column});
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
    const QStringList names = headerNames();
    for (int column = 0; column < columnCount; ++column)
        paintHeaderCell(painter, column, names.at(column));
    const QDate currentDay = today();
    std::array<QColor, 31> numberColours;
    for (int row = 1; row < rowCount; ++row) {
        for (int column = 0; column < columnCount; ++column) {
            const Cell cell{row, column};
            if (const QColor number = paintDayCell(painter, cell, currentDay); number.isValid())
                numberColours.at(dayAt(cell) - 1) = number;
        }
    }
    paintSelection(painter);
    if (hasFocus())
        paintFocusFrame(painter);
    // Over the frames, which would otherwise hide most of a corner at the grid's edge.
    paintCornerMarks(painter, numberColours);
}

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    runInput([this, position = event->position().toPoint()] { pressAt(position); });
}

void MonthCalendar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    runInput([this] { releaseClick(); });
}

void MonthCalendar::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    runInput([this, position = event->position().toPoint()] {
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
        runInput([this, key = event->key()] { moveByKey(key); });
        break;
    case Qt::Key_PageUp:
        runInput([this] { fire(OnPreviousMonthKey); });
        break;
    case Qt::Key_PageDown:
        runInput([this] { fire(OnNextMonthKey); });
        break;
    case Qt::Key_Home:
        runInput([this] { setDay(1); });
        break;
    case Qt::Key_End:
        runInput([this] { setDay(MonthDayCount()); });
        break;
    case Qt::Key_Menu:
    case Qt::Key_F10:
        if (event->key() == Qt::Key_Menu || event->modifiers() == Qt::ShiftModifier) {
            // Below the selected day, so that the menu leaves it in sight.
            const QRect cell = cellRect(m_selectedCell.row, m_selectedCell.column);
            openDayMenu(m_selectedDate.date(), mapToGlobal(cell.bottomLeft()));
            break;
        }
        QWidget::keyPressEvent(event);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MonthCalendar::contextMenuEvent(QContextMenuEvent* event) {
    // The keys are taken as they are pressed; some platforms send a menu event after them.
    if (event->reason() != QContextMenuEvent::Mouse) {
        event->ignore();
        return;
    }
    const std::optional<Cell> cell = cellAt(event->pos());
    const QDate day = cell ? dateAt(*cell) : QDate();
    if (!day.isValid()) {
        event->ignore();
        return;
    }
    openDayMenu(day, event->globalPos());
}

void MonthCalendar::openDayMenu(QDate day, QPoint position) {
    m_guard.run([this, day, position] {
        if (OnDayMenu)
            OnDayMenu(day, position);
    });
}

MonthCalendar::Cell MonthCalendar::cellOfDay(int day) const {
    // Row 0 holds the day names.
    const MonthGridCell place = monthGridCell(m_selectedDate.date(), day);
    return Cell{place.week + 1, place.column};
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
    const Announced before = announced();
    m_selectedCell = cell;
    update();
    if (m_inputDepth == 0)
        announce(before);
}

void MonthCalendar::runInput(const std::function<void()>& input) {
    const Announced before = announced();
    ++m_inputDepth;
    m_guard.run(input);
    --m_inputDepth;
    if (m_inputDepth == 0)
        announce(before);
}

MonthCalendar::Announced MonthCalendar::announced() const {
    // Nobody listens: the calendar makes no accessible interface of its own accord.
    if (!QAccessible::isActive())
        return {};
    const QDate shown = m_selectedDate.date();
    return {m_selectedCell, shown.month(), shown.year(), cellDescription(m_selectedCell)};
}

void MonthCalendar::announce(const Announced& before) {
    if (!QAccessible::isActive())
        return;
    const Announced now = announced();
    const bool moved =
        now.cell != before.cell || now.month != before.month || now.year != before.year;
    const int child = now.cell.index();
    if (moved) {
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(child);
        QAccessible::updateAccessibility(&selection);
    }
    if (!hasFocus())
        return;
    if (moved) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
    // A screen reader speaks the focused cell's new description: what the program says
    // of the day now selected.
    if (moved || now.description != before.description) {
        QAccessibleEvent description(this, QAccessible::DescriptionChanged);
        description.setChild(child);
        QAccessible::updateAccessibility(&description);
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

QDate MonthCalendar::dateAt(Cell cell) const {
    const int day = dayAt(cell);
    if (day == 0)
        return QDate();
    const QDate shown = m_selectedDate.date();
    return QDate(shown.year(), shown.month(), day);
}

QString MonthCalendar::cellDescription(Cell cell) const {
    const QDate date = dateAt(cell);
    if (!date.isValid())
        return QString();
    QStringList parts;
    if (DescribeDay)
        parts << DescribeDay(date);
    if (date == today()) {
        //: said of a calendar day, after what the day brings
        parts << ControlsText::tr("today");
    }
    const bool selected = cell == m_selectedCell;
    if (selected) {
        //: said of a calendar day, after what the day brings
        parts << ControlsText::tr("selected");
    }
    parts.removeAll(QString());
    QString description = parts.join(QStringLiteral(", "));
    if (selected && hasFocus() && DescribeSelection) {
        const QString said = DescribeSelection();
        if (!said.isEmpty())
            description += u'\n' + said;
    }
    return description;
}

QStringList MonthCalendar::headerNames() const {
    const QLocale locale;
    const auto namesIn = [&locale](QLocale::FormatType format) {
        QStringList names;
        for (int column = 0; column < columnCount; ++column)
            names.append(locale.standaloneDayName(qtDayOfWeek(column), format));
        return names;
    };
    const QStringList shortNames = namesIn(QLocale::ShortFormat);
    const QFontMetrics metrics(boldened(font()));
    for (int column = 0; column < columnCount; ++column) {
        if (metrics.horizontalAdvance(shortNames.at(column)) >
            cellRect(0, column).width() - 2 * headerPadding)
            return namesIn(QLocale::NarrowFormat);
    }
    return shortNames;
}

MonthCalendar::CellColours MonthCalendar::headerColours(int column) const {
    const QColor face = palette().color(QPalette::Button);
    if (column == 0)
        return {face, Contrast::readableOn(weekendTextColor, face)};
    return {face, palette().color(QPalette::ButtonText)};
}

MonthCalendar::CellColours MonthCalendar::dayColours(int day, QDate currentDay) const {
    // Later rules win: standard, Sunday, today, marked. A fixed colour gives way to one
    // of its hue that reads on the cell, as on a dark desktop.
    const QColor base = palette().color(QPalette::Base);
    CellColours colours{base, palette().color(QPalette::Text)};
    const QDate date = dateAt(cellOfDay(day));
    if (date.dayOfWeek() == Qt::Sunday)
        colours.text = Contrast::readableOn(weekendTextColor, base);
    if (date == currentDay)
        colours.text = Contrast::readableOn(todayTextColor, base);
    if (m_marks.at(day - 1))
        colours = {m_markedColor,
                   Contrast::readableOn(palette().color(QPalette::Text), m_markedColor)};
    return colours;
}

void MonthCalendar::paintHeaderCell(QPainter& painter, int column, const QString& name) const {
    const QRect cell = cellRect(0, column);
    const CellColours colours = headerColours(column);
    const QBrush face(colours.background);
    qDrawShadePanel(&painter, cell, palette(), false, 1, &face);
    painter.setFont(boldened(font()));
    painter.setPen(colours.text);
    painter.drawText(cell, Qt::AlignCenter, name);
}

QColor MonthCalendar::paintDayCell(QPainter& painter, Cell cell, QDate currentDay) const {
    const QRect area = cellRect(cell.row, cell.column);
    const int day = dayAt(cell);
    if (day == 0) {
        painter.fillRect(area, palette().color(QPalette::Base));
        return QColor();
    }
    const CellColours colours = dayColours(day, currentDay);
    painter.fillRect(area, colours.background);
    QFont dayFont = font();
    dayFont.setBold(dateAt(cell) == currentDay);
    painter.setFont(dayFont);
    painter.setPen(colours.text);
    painter.drawText(area, Qt::AlignCenter, QLocale().toString(day));
    return colours.text;
}

void MonthCalendar::paintSelection(QPainter& painter) const {
    // Only a frame, so that a marked selected day still shows its mark.
    fillFrame(painter, cellRect(m_selectedCell.row, m_selectedCell.column), selectionFrameWidth,
              palette().color(QPalette::Highlight));
}

void MonthCalendar::paintCornerMarks(QPainter& painter,
                                     const std::array<QColor, 31>& numberColours) const {
    const QDate shown = m_selectedDate.date();
    for (auto mark = m_cornerMarks.cbegin(); mark != m_cornerMarks.cend(); ++mark) {
        const QDate date = mark.key();
        if (!mark.value().isValid() || date.year() != shown.year() || date.month() != shown.month())
            continue;
        painter.drawImage(cornerMarkRect(date.day()).topLeft(),
                          cornerPicture(mark.value(), numberColours.at(date.day() - 1)));
    }
}

const QImage& MonthCalendar::cornerPicture(const QColor& colour, const QColor& edge) const {
    // Drawn once for each pair of colours: a picture is copied much faster than a polygon
    // is filled, and a month may mark every day.
    const quint64 key = (quint64(colour.rgb()) << 32) | edge.rgb();
    auto found = m_cornerPictures.find(key);
    if (found != m_cornerPictures.end())
        return *found;
    QImage picture(cornerMarkSize, cornerMarkSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // Filled above the diagonal, which has the number's colour: that reads on the cell, so
    // that the corner stands out from a mark of its own colour too.
    for (int row = 0; row < cornerMarkSize; ++row) {
        picture.setPixelColor(row, row, edge);
        for (int column = row + 1; column < cornerMarkSize; ++column)
            picture.setPixelColor(column, row, colour);
    }
    return *m_cornerPictures.insert(key, picture);
}

void MonthCalendar::paintFocusFrame(QPainter& painter) const {
    // Around the whole grid, so that a keyboard user sees where the keys go.
    ::paintFocusFrame(painter, rect(), palette());
}
