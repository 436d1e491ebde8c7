#include "widget_support/frame_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FrameWatch::FrameWatch(QWidget* window, std::function<void()> changed)
    : QObject(window)
    , m_window(window)
    , m_changed(std::move(changed)) {
    m_window->installEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        // The platform window exists from the first showing on; the frame is what the
        // window meets when it shows.
        if (event->type() == QEvent::Show && m_window->windowHandle()) {
            m_window->windowHandle()->installEventFilter(this);
            m_margins = currentMargins();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        // While the window manager takes the window in, the platform may report a frame
        // that is none.
        if (const QMargins margins = currentMargins();
            margins != m_margins && margins.left() >= 0 && margins.top() >= 0 &&
            margins.right() >= 0 && margins.bottom() >= 0) {
            m_margins = margins;
            m_changed();
        }
        break;
    default:
        break;
    }
    return false;
}

QMargins FrameWatch::currentMargins() const {
    return m_window->windowHandle()->frameMargins();
}
