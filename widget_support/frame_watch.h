#pragma once

#include <functional>
#include <QMargins>
#include <QObject>

class QWidget;

// Tells a window when its frame, the title bar and borders around it, takes a new size.
// Under a window manager the frame is known only once the window is on the screen, after
// it was shown; a window that sizes or places itself by its frame does so again then.
class FrameWatch final : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void()> changed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMargins currentMargins() const;

    QWidget* m_window;
    std::function<void()> m_changed;
    QMargins m_margins;
};
