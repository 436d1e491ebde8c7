#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

// Draws on a painter in points, whatever the resolution of its device. Fonts keep their
// point sizes, which the device already honours, so only geometry is scaled.
class ReportCanvas {
public:
    ReportCanvas(QPainter& painter, qreal deviceUnitsPerPoint);

    void fill(const QRectF& rect, const QColor& colour);
    void frame(const QRectF& rect, const QColor& colour, qreal width);
    void line(QPointF from, QPointF to, const QColor& colour, qreal width,
              Qt::PenStyle style = Qt::SolidLine);
    void polyline(const QList<QPointF>& points, const QColor& colour, qreal width);
    void dot(QPointF centre, qreal radius, const QColor& colour);
    void ring(const QRectF& rect, const QColor& colour, qreal width);
    void text(const QRectF& rect, int flags, const QString& text, const QFont& font,
              const QColor& colour);
    qreal textWidth(const QString& text, const QFont& font) const;
    // The lines `text` breaks into at `width`, at word boundaries where it can.
    QStringList wrap(const QString& text, const QFont& font, qreal width) const;
    qreal lineHeight(const QFont& font) const;

private:
    QRectF device(const QRectF& rect) const;
    QPointF device(QPointF point) const;
    void setPen(const QColor& colour, qreal width, Qt::PenStyle style = Qt::SolidLine);

    QPainter& m_painter;
    qreal m_scale;
};
