#include "resources/button_picture.h"

#include "widget_support/contrast.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

using namespace Qt::StringLiterals;

namespace {

const QColor Ink(60, 60, 90);
const QColor Accent(225, 80, 150);
const QColor HelpBlue(90, 140, 230);
const QColor OkGreen(40, 150, 70);

// The design's colours are made for light buttons and vanish on a dark desktop's: there
// they lighten just enough to stand out from the face the palette gives, even where a
// style shades it up to twice as light (Fusion's default button).
QColor onButtonFace(const QColor& colour) {
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    return Contrast::readableOn(colour, face.lighter(200), Contrast::Visible);
}

// Each picture is drawn on a 16 × 16 grid and scaled to the size asked for.
void draw(QPainter& p, ButtonPicture picture) {
    const QColor ink = onButtonFace(Ink);
    const QColor accent = onButtonFace(Accent);
    QPen pen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (picture) {
    case ButtonPicture::Settings: // three sliders
        for (int row = 0; row < 3; ++row) {
            const qreal y = 3.5 + row * 4.5;
            p.drawLine(QPointF(2, y), QPointF(14, y));
            p.setBrush(accent);
            p.drawEllipse(QPointF(row == 1 ? 10 : 5.5, y), 1.8, 1.8);
            p.setBrush(Qt::NoBrush);
        }
        break;
    case ButtonPicture::List: // lines of a list
        for (int row = 0; row < 4; ++row) {
            const qreal y = 3 + row * 3.4;
            p.drawPoint(QPointF(2.5, y));
            p.drawLine(QPointF(5.5, y), QPointF(14, y));
        }
        break;
    case ButtonPicture::Help:
    case ButtonPicture::About: {
        const QColor disc = picture == ButtonPicture::Help ? onButtonFace(HelpBlue) : accent;
        p.setBrush(disc);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = p.font();
        font.setPixelSize(11);
        font.setBold(true);
        p.setFont(font);
        // A disc lightened for a dark face darkens its letter.
        p.setPen(Contrast::readableOn(Qt::white, disc, Contrast::Visible));
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter,
                   picture == ButtonPicture::Help ? u"?"_s : u"i"_s);
        break;
    }
    case ButtonPicture::Quit: { // an open door with an arrow
        p.drawRect(QRectF(2.5, 2, 7, 12));
        p.setPen(QPen(accent, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(7, 8), QPointF(14.5, 8));
        p.drawPolyline(QPolygonF({QPointF(12, 5.5), QPointF(14.5, 8), QPointF(12, 10.5)}));
        break;
    }
    case ButtonPicture::Close:
        p.setPen(QPen(accent, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case ButtonPicture::Print: // a printer with its sheet
        p.drawRect(QRectF(4.5, 1.5, 7, 4));
        p.setBrush(QColor(235, 235, 245));
        p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        p.setPen(QPen(accent, 1.2));
        p.drawPoint(QPointF(12.5, 7.5));
        break;
    case ButtonPicture::Ok:
        p.setPen(QPen(onButtonFace(OkGreen), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
        break;
    case ButtonPicture::More:
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (int dot = 0; dot < 3; ++dot)
            p.drawEllipse(QPointF(3.5 + dot * 4.5, 8), 1.7, 1.7);
        break;
    }
}

class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(ButtonPicture picture)
        : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        draw(*painter, m_picture);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PictureEngine(m_picture); }

private:
    ButtonPicture m_picture;
};

} // namespace

QIcon buttonPicture(ButtonPicture picture) {
    return QIcon(new PictureEngine(picture));
}
