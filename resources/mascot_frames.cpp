#include "resources/mascot_frames.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {
QString framePath(int index) {
    return u":/images/mascot/frame-%1.svg"_s.arg(index + 1);
}
} // namespace

int mascotFrameCount() {
    int count = 0;
    while (QFile::exists(framePath(count)))
        ++count;
    return count;
}

QPixmap mascotFrame(int index, QSize size) {
    // Sharp on high-density screens: drawn at device pixels, shown at `size`.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QSvgRenderer renderer(framePath(index));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QPixmap frame(size * ratio);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return frame;
}
