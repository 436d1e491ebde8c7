#include "controls/shadow_label.h"

#include <algorithm>
#include <cstdlib>
#include <QPainter>
#include <QStyle>

ShadowLabel::ShadowLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    // Labels lie on gradients and pictures: the parent shows through around the text.
    setAutoFillBackground(false);
}

void ShadowLabel::setShadow(QPoint offset, const QColor& color) {
    m_shadowOffset = offset;
    m_shadowColor = color;
    updateGeometry();
    update();
}

QSize ShadowLabel::shadowRoom() const {
    return {std::abs(m_shadowOffset.x()), std::abs(m_shadowOffset.y())};
}

QSize ShadowLabel::sizeHint() const {
    return QLabel::sizeHint() + shadowRoom();
}

QSize ShadowLabel::minimumSizeHint() const {
    return QLabel::minimumSizeHint() + shadowRoom();
}

void ShadowLabel::paintEvent(QPaintEvent* event) {
    if (!hasShadow() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // The text keeps to the side away from the shadow, so that both fit the label.
    const int dx = m_shadowOffset.x();
    const int dy = m_shadowOffset.y();
    const QRect area =
        contentsRect()
            .marginsRemoved(QMargins(margin(), margin(), margin(), margin()))
            .adjusted(std::max(0, -dx), std::max(0, -dy), -std::max(0, dx), -std::max(0, dy));
    const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                      (wordWrap() ? Qt::TextWordWrap : 0);

    QPainter painter(this);
    painter.setPen(m_shadowColor);
    painter.drawText(area.translated(m_shadowOffset), flags, text());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(area, flags, text());
}
