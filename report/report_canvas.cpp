#include "report/report_canvas.h"

#include <QFontMetricsF>
#include <QTextLayout>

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

void ReportCanvas::setPen(const QColor& colour, qreal width, Qt::PenStyle style) {
    QPen pen(colour, width * m_scale, style);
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

void ReportCanvas::line(QPointF from, QPointF to, const QColor& colour, qreal width,
                        Qt::PenStyle style) {
    setPen(colour, width, style);
    m_painter.drawLine(device(from), device(to));
}

void ReportCanvas::polyline(const QList<QPointF>& points, const QColor& colour, qreal width) {
    QList<QPointF> onDevice;
    onDevice.reserve(points.size());
    for (const QPointF point : points)
        onDevice.append(device(point));
    setPen(colour, width);
    m_painter.drawPolyline(onDevice.constData(), int(onDevice.size()));
}

void ReportCanvas::dot(QPointF centre, qreal radius, const QColor& colour) {
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour);
    m_painter.drawEllipse(device(centre), radius * m_scale, radius * m_scale);
    m_painter.setBrush(Qt::NoBrush);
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

QStringList ReportCanvas::wrap(const QString& text, const QFont& font, qreal width) const {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, m_painter.device());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width * m_scale);
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    return lines;
}

qreal ReportCanvas::lineHeight(const QFont& font) const {
    return QFontMetricsF(font, m_painter.device()).lineSpacing() / m_scale;
}
