#include "widget_support/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Asked for each class of a widget from its own down to QWidget: windows of a kind that
// has its own role, dialogs for one, have found it before.
QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    if (className != u"QWidget"_s || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (!widget->isWindow() || widget->windowType() == Qt::Popup ||
        widget->windowType() == Qt::ToolTip)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void installWindowAccessibility() {
    QAccessible::installFactory(windowFactory);
}
