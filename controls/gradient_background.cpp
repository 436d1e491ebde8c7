#include "controls/gradient_background.h"

#include <QLinearGradient>
#include <QPainter>

GradientBackground::GradientBackground(QWidget* parent)
    : QWidget(parent) {
    // The gradient covers every pixel, so Qt need not clear the area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GradientBackground::setStartColor(const QColor& color) {
    m_start = color;
    update();
}

void GradientBackground::setEndColor(const QColor& color) {
    m_end = color;
    update();
}

void GradientBackground::paintEvent(QPaintEvent* /*event*/) {
    // From the centre of the top row to the centre of the bottom row, so that those rows
    // show the two colours exactly.
    QLinearGradient gradient(0, 0.5, 0, height() - 0.5);
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    QPainter painter(this);
    painter.fillRect(rect(), gradient);
}

QColor GradientBackground::colorAt(int y) const {
    const double share = height() > 1 ? qBound(0.0, double(y) / (height() - 1), 1.0) : 0.0;
    const auto mix = [share](float a, float b) { return a + (b - a) * static_cast<float>(share); };
    return QColor::fromRgbF(mix(m_start.redF(), m_end.redF()),
                            mix(m_start.greenF(), m_end.greenF()),
                            mix(m_start.blueF(), m_end.blueF()));
}
