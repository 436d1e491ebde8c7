#pragma once

#include <functional>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// A picture that plays its frames while animation is on and stands still on the frame
// it shows while off. Each frame is drawn when first shown. Its frame timer is a child
// object, so tests can tick it.
class AnimatedPicture : public QWidget {
    Q_OBJECT

public:
    using FrameSource = std::function<QPixmap(int index)>;

    explicit AnimatedPicture(QWidget* parent = nullptr);

    // Shows the first frame; a running animation goes on at the new pace.
    void setFrames(int count, FrameSource source, int frameMilliseconds);
    int frameCount() const { return static_cast<int>(m_frames.size()); }
    int currentFrame() const { return m_current; }

    bool animate() const { return m_timer.isActive(); }
    void setAnimate(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showNextFrame();
    const QPixmap& frame(int index) const;

    FrameSource m_source;
    mutable QList<QPixmap> m_frames; // null until first shown
    int m_current = 0;
    QTimer m_timer;
};
