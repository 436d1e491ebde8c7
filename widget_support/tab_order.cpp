#include "widget_support/tab_order.h"

#include <algorithm>
#include <QWidget>
#include <tuple>

namespace {

bool takesTab(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// The controls Tab stops at: those that take it, and inside one of them nothing more,
// since a control moves the focus among its own parts itself.
void collect(QWidget* parent, QList<QWidget*>& controls) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (takesTab(widget))
            controls.append(widget);
        else
            collect(widget, controls);
    }
}

} // namespace

void chainTabOrderByPlace(QWidget* window, const QList<int>& columnStarts) {
    QList<QWidget*> controls;
    collect(window, controls);
    const auto place = [&](const QWidget* control) {
        const QPoint topLeft = control->mapTo(window, QPoint(0, 0));
        const auto column = std::count_if(columnStarts.begin(), columnStarts.end(),
                                          [&](int start) { return start <= topLeft.x(); });
        return std::tuple(column, topLeft.y(), topLeft.x());
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
    chainTabOrder(controls);
}

void chainTabOrder(const QList<QWidget*>& controls) {
    for (qsizetype index = 1; index < controls.size(); ++index)
        QWidget::setTabOrder(controls.at(index - 1), controls.at(index));
}
