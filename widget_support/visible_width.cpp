#include "widget_support/visible_width.h"

#include <QEvent>
#include <QWidget>

VisibleWidth::VisibleWidth(QWidget* window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
    apply();
}

void VisibleWidth::follow(QWidget* window) {
    new VisibleWidth(window);
}

bool VisibleWidth::eventFilter(QObject* watched, QEvent* event) {
    // Containers that place their parts by hand do so when they are first shown, which
    // comes after the window's first resize.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

void VisibleWidth::apply() {
    QList<QPointer<QWidget>> beyond;
    collectBeyond(m_window, m_window->width(), beyond);
    for (const QPointer<QWidget>& control : std::as_const(m_hidden)) {
        if (control && !beyond.contains(control))
            control->show();
    }
    for (const QPointer<QWidget>& control : std::as_const(beyond))
        control->hide();
    m_hidden = beyond;
}

void VisibleWidth::collectBeyond(QWidget* parent, int edge,
                                 QList<QPointer<QWidget>>& beyond) const {
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        // Hidden by the window itself.
        if (control->isHidden() && !m_hidden.contains(control))
            continue;
        const int left = control->mapTo(m_window, QPoint(0, 0)).x();
        if (left >= edge)
            beyond.append(control);
        else if (left + control->width() > edge)
            // Cut by the edge: what lies inside it beyond the edge goes.
            collectBeyond(control, edge, beyond);
    }
}
