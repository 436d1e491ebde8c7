#include "resources/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// The picture at its own size, unscaled.
QPixmap picture(const QString& resource, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(resource).render(&painter);
    return pixmap;
}

} // namespace

QIcon programIcon() {
    return QIcon(u":/images/zindara.svg"_qs);
}

QPixmap aboutPhoto() {
    return picture(u":/images/about_photo.svg"_qs, QSize(140, 300));
}

QPixmap aboutIcon() {
    return picture(u":/images/about_icon.svg"_qs, QSize(32, 32));
}
