#include "controls/animated_picture.h"

#include <QPainter>

AnimatedPicture::AnimatedPicture(QWidget* parent)
    : QWidget(parent)
    , m_timer(this) {
    connect(&m_timer, &QTimer::timeout, this, &AnimatedPicture::showNextFrame);
}

void AnimatedPicture::setFrames(int count, FrameSource source, int frameMilliseconds) {
    m_source = std::move(source);
    m_frames = QList<QPixmap>(count);
    m_current = 0;
    m_timer.setInterval(frameMilliseconds);
    updateGeometry();
    update();
}

void AnimatedPicture::setAnimate(bool on) {
    if (on)
        m_timer.start();
    else
        m_timer.stop();
}

QSize AnimatedPicture::sizeHint() const {
    if (m_frames.isEmpty())
        return QWidget::sizeHint();
    return frame(0).deviceIndependentSize().toSize();
}

const QPixmap& AnimatedPicture::frame(int index) const {
    if (m_frames.at(index).isNull())
        m_frames[index] = m_source(index);
    return m_frames.at(index);
}

void AnimatedPicture::showNextFrame() {
    if (m_frames.isEmpty())
        return;
    m_current = (m_current + 1) % frameCount();
    update();
}

void AnimatedPicture::paintEvent(QPaintEvent* /*event*/) {
    if (m_frames.isEmpty())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, frame(m_current));
}
