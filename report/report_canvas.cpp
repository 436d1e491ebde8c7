#include "report/report_canvas.h"

#include <QFontMetricsF>

ReportCanvas::ReportCanvas(QPainter& painter, qreal deviceUnitsPerPoint)
    : m_painter(painter)
    , m_scale(deviceUnitsPerPoint) {}

QRectF ReportCanvas::device(const QRectF& rect) const {
    return {rect.left() * m_scale, rect.top() * m_scale, rect.width() * m_scale,
            rect.height() * m_scale};
}

QPointF ReportCanvas::device(QPointF point) const {
    return point * m_scale;
}

void ReportCanvas::setPen(const QColor& colour, qreal width) {
    QPen pen(colour, width * m_scale);
    pen.setCapStyle(Qt::FlatCap);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
}

void ReportCanvas::fill(const QRectF& rect, const QColor& colour) {
    m_painter.fillRect(device(rect), colour);
}

void ReportCanvas::frame(const QRectF& rect, const QColor& colour, qreal width) {
    setPen(colour, width);
    m_painter.drawRect(device(rect));
}

void ReportCanvas::line(QPointF from, QPointF to, const QColor& colour, qreal width) {
    setPen(colour, width);
    m_painter.drawLine(device(from), device(to));
}

void ReportCanvas::ring(const QRectF& rect, const QColor& colour, qreal width) {
    setPen(colour, width);
    m_painter.drawEllipse(device(rect));
}

void ReportCanvas::text(const QRectF& rect, int flags, const QString& text, const QFont& font,
                        const QColor& colour) {
    m_painter.setFont(font);
    m_painter.setPen(colour);
    m_painter.drawText(device(rect), flags, text);
}

qreal ReportCanvas::textWidth(const QString& text, const QFont& font) const {
    return QFontMetricsF(font, m_painter.device()).horizontalAdvance(text) / m_scale;
}
