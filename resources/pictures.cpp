#include "resources/pictures.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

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
    return QIcon(u":/images/zindara.svg"_s);
}

QPixmap aboutPhoto() {
    return picture(u":/images/about_photo.svg"_s, QSize(140, 300));
}

QPixmap aboutIcon() {
    return picture(u":/images/about_icon.svg"_s, QSize(32, 32));
}
