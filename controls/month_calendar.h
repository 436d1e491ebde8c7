#pragma once

#include "engine/date_value.h"

#include <array>
#include <functional>
#include <optional>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>

class Clock;
class ErrorGuard;

// A Sunday-first month grid with a mark per day. Its events are plain callbacks that run
// synchronously inside the operations, so the handlers nest in the order the operations
// fire them and an error thrown by a handler ends the whole operation.
class MonthCalendar : public QWidget {
    Q_OBJECT

public:
    // A grid position: row 0 is the header, rows 1 to 6 are the weeks, columns run
    // Sunday to Saturday. The 1st of the month stands in row 1.
    struct Cell {
        int row = 0;
        int column = 0;

        // The place in grid order, header row first, which is the index of the cell's
        // accessible child.
        int index() const { return row * DaysPerWeek + column; }
        static Cell atIndex(int index) { return {index / DaysPerWeek, index % DaysPerWeek}; }

        friend bool operator==(const Cell&, const Cell&) = default;
    };

    static constexpr int rowCount = 7;
    static constexpr int columnCount = DaysPerWeek;

    MonthCalendar(const Clock& clock, const ErrorGuard& guard, QWidget* parent = nullptr);

    DateValue SelectedDate() const { return m_selectedDate; }
    void setSelectedDate(DateValue value);
    int Day() const;
    // Takes the clock's time of day, not the old one.
    void setDay(int day);
    int MonthDayCount() const;

    // Days 1 to 31 of the shown month.
    bool DayMark(int day) const;
    void setDayMark(int day, bool marked);
    QColor MarkedColor() const { return m_markedColor; }
    // Repaints nothing by itself; the mark writes that follow it do.
    void setMarkedColor(const QColor& color) { m_markedColor = color; }

    // A small triangle in the top right corner of a day, drawn over the corner of its cell
    // and of the frames, so that its mark and its number stay as they are: what
    // the program noted of the day. Kept by date, so that a month shows only its own; an
    // invalid colour draws none. Its diagonal edge has the number's colour, so that it stands
    // out on every cell.
    QColor CornerMark(QDate date) const { return m_cornerMarks.value(date); }
    void setCornerMarks(QHash<QDate, QColor> marks);
    // The square whose upper right half a day's corner mark covers.
    QRect cornerMarkRect(int day) const;

    void ShowNextMonth();
    void ShowPreviousMonth();

    std::function<void()> OnBeforeChange;
    std::function<void()> OnChange;
    std::function<void()> OnMonthChange;
    std::function<void()> OnYearChange;
    std::function<void()> OnClick;
    std::function<void()> OnDblClick;
    std::function<void()> OnMouseMove;
    // Page Up and Page Down: the program steps the month the way its arrow buttons do.
    std::function<void()> OnPreviousMonthKey;
    std::function<void()> OnNextMonthKey;
    // The menu of a day: a right-click on it, or the context-menu key or Shift+F10 for the
    // selected day. Gives the day and the point where its menu opens, on the screen. Neither
    // the selection nor the left button's events change.
    std::function<void(QDate day, QPoint globalPosition)> OnDayMenu;

    // For assistive tools: what a day means, said in its cell's description, and what the
    // program says of the selected day, which the focused cell's description ends with.
    std::function<QString(QDate)> DescribeDay;
    std::function<QString()> DescribeSelection;

    // The colours a cell is drawn in.
    struct CellColours {
        QColor background;
        QColor text;
    };

    QRect cellRect(int row, int column) const;
    // The cell of a day of the shown month.
    QRect dayRect(int day) const;
    std::optional<Cell> cellAt(QPoint position) const;
    // The day of month a cell shows, or 0 for the header and the blank cells.
    int dayAt(Cell cell) const;
    // Where the selection is drawn; a mouse press moves it before the date follows.
    Cell selectedCell() const { return m_selectedCell; }
    QDate today() const;

    // The date a cell shows; invalid for the header and the blank cells.
    QDate dateAt(Cell cell) const;
    // What the day of a cell is, and whether it is today and selected; the focused cell
    // adds what the program says of the selected day.
    QString cellDescription(Cell cell) const;
    // The locale's short day names from Sunday on, or its narrow ones where the short
    // names do not all fit their cells.
    QStringList headerNames() const;
    CellColours headerColours(int column) const;
    // `currentDay` is today, read once for the whole grid.
    CellColours dayColours(int day, QDate currentDay) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The selection as assistive tools last heard of it.
    struct Announced {
        Cell cell;
        int month = 0;
        int year = 0;
        QString description;
    };

    Cell cellOfDay(int day) const;
    int columnEdge(int column) const;
    int rowEdge(int row) const;

    void rebuildGrid();
    void selectCell(Cell cell);
    // Runs one piece of the user's input through the guard. Assistive tools hear of the
    // selection once, when the input is done, however many steps it took.
    void runInput(const std::function<void()>& input);
    Announced announced() const;
    void announce(const Announced& before);
    void clearMarksForNewMonth();
    void stepMonth(int months);

    void pressAt(QPoint position);
    void releaseClick();
    void moveByKey(int key);
    void moveSelectionTo(Cell target);
    void click(bool selectionMoved);
    void openDayMenu(QDate day, QPoint position);

    void paintHeaderCell(QPainter& painter, int column, const QString& name) const;
    // Gives the colour the number was drawn in; invalid for a blank cell.
    QColor paintDayCell(QPainter& painter, Cell cell, QDate currentDay) const;
    void paintSelection(QPainter& painter) const;
    // `numberColours` are the colours the days' numbers were drawn in, from the 1st on.
    void paintCornerMarks(QPainter& painter, const std::array<QColor, 31>& numberColours) const;
    const QImage& cornerPicture(const QColor& colour, const QColor& edge) const;
    void paintFocusFrame(QPainter& painter) const;

    const Clock& m_clock;
    const ErrorGuard& m_guard;
    DateValue m_selectedDate;
    Cell m_selectedCell;
    std::array<bool, 31> m_marks{};
    QColor m_markedColor{0, 255, 255};
    QHash<QDate, QColor> m_cornerMarks;
    mutable QHash<quint64, QImage> m_cornerPictures;
    // Set by a press on a day or blank cell, so that its release counts as a click.
    bool m_clickPending = false;
    bool m_pressMovedSelection = false;
    // Nesting of runInput(); accessibility events wait while it is above 0.
    int m_inputDepth = 0;
};
