#include "controls/list_box.h"

#include "controls/focus_frame.h"
#include "widget_support/error_guard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

ListBox::ListBox(const ErrorGuard& guard, QWidget* parent)
    : QListWidget(parent)
    , m_guard(guard) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // The selected line is the calendar's day: the focus alone must not choose another.
    showFocusFrame(*this, FocusLine::KeepSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_userInput) {
            m_choseDuringPress = true;
            userChoseLine();
        }
    });
    // A click on the line already selected counts as a choice too.
    connect(this, &QListWidget::clicked, this, [this] {
        if (!m_choseDuringPress)
            userChoseLine();
    });
}

void ListBox::selectRowFromCode(int row) {
    const QScopedValueRollback selecting(m_selectingFromCode, true);
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
        scrollToItem(item(row));
    } else {
        setCurrentRow(-1);
        clearSelection();
    }
}

int ListBox::selectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

QStringList ListBox::lines() const {
    QStringList result;
    result.reserve(count());
    for (int row = 0; row < count(); ++row)
        result.append(item(row)->text());
    return result;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // Only a left press on a line chooses it; other presses leave the selection alone.
    if (event->button() != Qt::LeftButton || !indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    m_choseDuringPress = false;
    const QScopedValueRollback input(m_userInput, true);
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event) {
    const QScopedValueRollback input(m_userInput, true);
    QListWidget::mouseMoveEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    const QScopedValueRollback input(m_userInput, true);
    QListWidget::mouseReleaseEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // A single-choice list has no way back to no line.
    if (event->key() == Qt::Key_Space && event->modifiers().testFlag(Qt::ControlModifier)) {
        event->accept();
        return;
    }
    const QScopedValueRollback input(m_userInput, true);
    QListWidget::keyPressEvent(event);
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Qt's list view tells assistive tools that its current line has the focus even while
    // the focus is elsewhere, so a screen reader would leave the calendar for the list
    // whenever the calendar's day selects a line.
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ListBox::userChoseLine() {
    if (m_selectingFromCode || !OnClick)
        return;
    // Lines the handler selects while it runs are the program's, not the user's.
    const QScopedValueRollback selecting(m_selectingFromCode, true);
    m_guard.run(OnClick);
}
