#pragma once

#include "controls/month_calendar.h"

#include <array>
#include <QAccessibleWidget>

// The month grid for assistive tools: a table of the six week rows whose cells name their
// full date and describe the day in the program's words, and whether it is today or selected. The
// children are all grid cells in grid order, header row first, so a child's index is its
// cell's `index()`.
class MonthCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MonthCalendarAccessible(MonthCalendar* calendar);

    MonthCalendar* calendar() const;

    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

protected:
    // Qt's accessibility cache deletes the interface when the calendar goes.
    ~MonthCalendarAccessible() override;

private:
    // Registered with Qt's cache on first use, deleted with the table.
    mutable std::array<QAccessible::Id, MonthCalendar::rowCount * MonthCalendar::columnCount>
        m_cells{};
};

// Makes every MonthCalendar accessible as a table of day cells; call once at start-up.
void installMonthCalendarAccessibility();
