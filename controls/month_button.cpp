#include "controls/month_button.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

struct Face {
    QColor top;
    QColor bottom;
    QColor border;
};

constexpr qreal Radius = 6;

const Face& faceFor(bool down, bool hovered) {
    static const Face normal{QColor(255, 255, 255), QColor(222, 230, 247), QColor(150, 170, 214)};
    static const Face hover{QColor(255, 255, 255), QColor(238, 243, 255), QColor(92, 136, 255)};
    // Lit from below: the face seems pushed in.
    static const Face pressed{QColor(198, 211, 240), QColor(240, 244, 253), QColor(92, 136, 255)};
    if (down)
        return pressed;
    return hovered ? hover : normal;
}

} // namespace

MonthButton::MonthButton(QWidget* parent)
    : QPushButton(parent) {
    setFlat(true);
}

void MonthButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void MonthButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void MonthButton::paintEvent(QPaintEvent* /*event*/) {
    const Face& face = faceFor(isDown(), m_hovered && isEnabled());
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient gradient(outline.topLeft(), outline.bottomLeft());
    gradient.setColorAt(0, face.top);
    gradient.setColorAt(1, face.bottom);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(face.border);
    painter.setBrush(gradient);
    painter.drawRoundedRect(outline, Radius, Radius);

    if (hasFocus()) {
        painter.setPen(QPen(face.border, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(outline.adjusted(2, 2, -2, -2), Radius - 2, Radius - 2);
    }

    QRect captionArea = rect();
    if (isDown())
        captionArea.translate(1, 1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
