#pragma once

#include <functional>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

using namespace Qt::StringLiterals;

// The smallest rectangle holding every pixel that `matches` accepts; empty when none.
inline QRect boundsOf(const QImage& image, const std::function<bool(const QColor&)>& matches) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (matches(image.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Every pixel of exactly `colour`, row by row.
inline QList<QPoint> pixelsOf(const QImage& image, const QColor& colour) {
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                pixels.append({x, y});
        }
    }
    return pixels;
}

inline std::function<bool(const QColor&)> isColour(const QColor& colour) {
    return [rgb = colour.rgb()](const QColor& pixel) { return pixel.rgb() == rgb; };
}

// A font drawn without smoothing, so that text pixels have exactly the pen's colour.
inline QFont crispFont(int pixelSize) {
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
