#include "controls/list_box.h"

#include "controls/error_guard.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

ListBox::ListBox(const ErrorGuard& guard, QWidget* parent)
    : QListWidget(parent)
    , m_guard(guard) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    // A click on the line already selected counts as a choice too.
    connect(this, &QListWidget::clicked, this, [this] { userChoseLine(); });
    connect(this, &QListWidget::currentRowChanged, this, [this] {
        if (m_keyPressed)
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

QStringList ListBox::lines() const {
    QStringList result;
    result.reserve(count());
    for (int row = 0; row < count(); ++row)
        result.append(item(row)->text());
    return result;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback pressed(m_keyPressed, true);
    QListWidget::keyPressEvent(event);
}

void ListBox::userChoseLine() {
    if (m_selectingFromCode || !OnClick)
        return;
    // Lines the handler selects while it runs are the program's, not the user's.
    const QScopedValueRollback selecting(m_selectingFromCode, true);
    m_guard.run(OnClick);
}
