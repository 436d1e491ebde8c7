#include "controls/month_calendar_accessible.h"

#include "engine/date_text.h"

#include <QLocale>

namespace {

constexpr int weekRowCount = MonthCalendar::rowCount - 1;

QString longDayName(int column) {
    return QLocale().standaloneDayName(qtDayOfWeek(column), QLocale::LongFormat);
}

// One grid cell. It reads the calendar whenever it is asked, so it stays right when the
// shown month changes.
class CalendarCellAccessible final : public QAccessibleInterface,
                                     public QAccessibleTableCellInterface {
public:
    CalendarCellAccessible(MonthCalendarAccessible* table, MonthCalendar::Cell cell)
        : m_table(table)
        , m_cell(cell) {}

    bool isValid() const override { return m_table->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text type) const override {
        if (m_cell.row == 0)
            return type == QAccessible::Name ? longDayName(m_cell.column) : QString();
        const QDate day = date();
        if (!day.isValid())
            return QString();
        if (type == QAccessible::Name)
            return QLocale().toString(day, QLocale::LongFormat);
        if (type == QAccessible::Description)
            return calendar()->cellDescription(m_cell);
        return QString();
    }

    QRect rect() const override {
        const QRect area = calendar()->cellRect(m_cell.row, m_cell.column);
        return QRect(calendar()->mapToGlobal(area.topLeft()), area.size());
    }

    QAccessible::Role role() const override {
        return m_cell.row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!date().isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = isSelected();
        state.focused = state.selected && calendar()->hasFocus();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The header row stands above the table's rows, not in them.
        if (type == QAccessible::TableCellInterface && m_cell.row > 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return calendar()->selectedCell() == m_cell; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {m_table->child(m_cell.column)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_cell.column; }
    int rowIndex() const override { return m_cell.row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return m_table; }

private:
    MonthCalendar* calendar() const { return m_table->calendar(); }

    // The day the cell shows; invalid for the header and the blank cells.
    QDate date() const { return calendar()->dateAt(m_cell); }

    MonthCalendarAccessible* m_table;
    MonthCalendar::Cell m_cell;
};

QAccessibleInterface* monthCalendarFactory(const QString&, QObject* object) {
    if (auto* calendar = qobject_cast<MonthCalendar*>(object))
        return new MonthCalendarAccessible(calendar);
    return nullptr;
}

} // namespace

MonthCalendarAccessible::MonthCalendarAccessible(MonthCalendar* calendar)
    : QAccessibleWidget(calendar, QAccessible::Table) {}

MonthCalendarAccessible::~MonthCalendarAccessible() {
    for (const QAccessible::Id id : m_cells) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
}

MonthCalendar* MonthCalendarAccessible::calendar() const {
    return static_cast<MonthCalendar*>(widget());
}

QString MonthCalendarAccessible::text(QAccessible::Text type) const {
    const QString text = QAccessibleWidget::text(type);
    // Without a name of its own the grid is named after the month it shows.
    if (type == QAccessible::Name && text.isEmpty())
        return MonthYearText(calendar()->SelectedDate().date());
    return text;
}

int MonthCalendarAccessible::childCount() const {
    return static_cast<int>(m_cells.size());
}

QAccessibleInterface* MonthCalendarAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    QAccessible::Id& id = m_cells.at(static_cast<std::size_t>(index));
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new CalendarCellAccessible(
            const_cast<MonthCalendarAccessible*>(this), MonthCalendar::Cell::atIndex(index)));
    }
    return QAccessible::accessibleInterface(id);
}

int MonthCalendarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        const QAccessible::Id id = m_cells.at(static_cast<std::size_t>(index));
        if (id != 0 && QAccessible::accessibleInterface(id) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* MonthCalendarAccessible::childAt(int x, int y) const {
    const std::optional<MonthCalendar::Cell> cell =
        calendar()->cellAt(calendar()->mapFromGlobal(QPoint(x, y)));
    return cell ? child(cell->index()) : nullptr;
}

QAccessibleInterface* MonthCalendarAccessible::focusChild() const {
    return calendar()->hasFocus() ? child(calendar()->selectedCell().index()) : nullptr;
}

void* MonthCalendarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* MonthCalendarAccessible::caption() const {
    return nullptr;
}

QAccessibleInterface* MonthCalendarAccessible::summary() const {
    return nullptr;
}

QAccessibleInterface* MonthCalendarAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= weekRowCount || column < 0 || column >= MonthCalendar::columnCount)
        return nullptr;
    return child(MonthCalendar::Cell{row + 1, column}.index());
}

int MonthCalendarAccessible::selectedCellCount() const {
    return 1;
}

QList<QAccessibleInterface*> MonthCalendarAccessible::selectedCells() const {
    return {child(calendar()->selectedCell().index())};
}

QString MonthCalendarAccessible::columnDescription(int column) const {
    return longDayName(column);
}

QString MonthCalendarAccessible::rowDescription(int) const {
    return QString();
}

int MonthCalendarAccessible::selectedColumnCount() const {
    return 0;
}

int MonthCalendarAccessible::selectedRowCount() const {
    return 0;
}

int MonthCalendarAccessible::columnCount() const {
    return MonthCalendar::columnCount;
}

int MonthCalendarAccessible::rowCount() const {
    return weekRowCount;
}

QList<int> MonthCalendarAccessible::selectedColumns() const {
    return {};
}

QList<int> MonthCalendarAccessible::selectedRows() const {
    return {};
}

bool MonthCalendarAccessible::isColumnSelected(int) const {
    return false;
}

bool MonthCalendarAccessible::isRowSelected(int) const {
    return false;
}

// One day is selected at a time; whole rows and columns cannot be.
bool MonthCalendarAccessible::selectRow(int) {
    return false;
}

bool MonthCalendarAccessible::selectColumn(int) {
    return false;
}

bool MonthCalendarAccessible::unselectRow(int) {
    return false;
}

bool MonthCalendarAccessible::unselectColumn(int) {
    return false;
}

void MonthCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

void installMonthCalendarAccessibility() {
    QAccessible::installFactory(monthCalendarFactory);
}
