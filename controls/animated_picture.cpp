#include "controls/animated_picture.h"

#include <QPainter>

AnimatedPicture::AnimatedPicture(QWidget* parent)
    : QWidget(parent)
    , m_timer(this) {
    connect(&m_timer, &QTimer::timeout, this, &AnimatedPicture::showNextFrame);
}

void AnimatedPicture::setFrames(QList<QPixmap> frames, int frameMilliseconds) {
    m_frames = std::move(frames);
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
    return m_frames.first().deviceIndependentSize().toSize();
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
    painter.drawPixmap(0, 0, m_frames.at(m_current));
}
