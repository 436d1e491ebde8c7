#include "controls/mouse_hook.h"

#include "widget_support/error_guard.h"

#include <QMouseEvent>
#include <QWidget>

MouseHook::MouseHook(QWidget* widget, Kind kind, const ErrorGuard& guard,
                     std::function<void()> handler)
    : QObject(widget)
    , m_kind(kind)
    , m_guard(guard)
    , m_handler(std::move(handler)) {
    widget->installEventFilter(this);
}

void MouseHook::onMove(QWidget* widget, const ErrorGuard& guard, std::function<void()> handler) {
    widget->setMouseTracking(true);
    new MouseHook(widget, Kind::Move, guard, std::move(handler));
}

void MouseHook::onClick(QWidget* widget, const ErrorGuard& guard, std::function<void()> handler) {
    new MouseHook(widget, Kind::Click, guard, std::move(handler));
}

bool MouseHook::eventFilter(QObject* watched, QEvent* event) {
    if (m_kind == Kind::Move && event->type() == QEvent::MouseMove) {
        m_guard.run(m_handler);
    } else if (m_kind == Kind::Click && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            m_guard.run(m_handler);
    }
    return QObject::eventFilter(watched, event);
}
