#include "controls/mascot_frames.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

QList<QPixmap> mascotFrames(QSize size) {
    // Sharp on high-density screens: drawn at device pixels, shown at `size`.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QList<QPixmap> frames;
    for (int number = 1;; ++number) {
        const QString path = u":/images/mascot/frame-%1.svg"_qs.arg(number);
        if (!QFile::exists(path))
            break;
        QSvgRenderer renderer(path);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QPixmap frame(size * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        QPainter painter(&frame);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        frames.append(frame);
    }
    return frames;
}
