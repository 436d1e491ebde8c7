#pragma once

#include "history/cycle_statistics.h"

#include <QGraphicsItem>
#include <QList>
#include <QMetaObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QChart;
class QXYSeries;

// The cycle lengths over time, each at its cycle's first day, with a line through each
// run of cycles between two gaps, and the cycle length of the settings as a line across
// them. The caller owns the chart.
QChart* cycleChart(const QList<Cycle>& cycles, int cycleLengthSetting, QDate lastMenstruation);

// The line through the lengths, drawn over the chart's plot area and broken at each gap:
// a series joins all its points, across a gap too, and a series for each run costs the
// chart dearly in a history of many gaps.
class CycleLines : public QGraphicsItem {
public:
    // `runs` are points of `lengths`, a list for each run of cycles.
    CycleLines(QChart& chart, QXYSeries& lengths, QList<QList<QPointF>> runs);
    ~CycleLines() override;
    CycleLines(const CycleLines&) = delete;
    CycleLines& operator=(const CycleLines&) = delete;

    const QList<QList<QPointF>>& runs() const { return m_runs; }
    // The runs where the plot area shows them.
    const QList<QPolygonF>& lines() const { return m_lines; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    // The lines follow the plot area, wherever the chart's layout puts it.
    void draw(QChart& chart, QXYSeries& lengths);

    QList<QList<QPointF>> m_runs;
    QList<QPolygonF> m_lines;
    QRectF m_bounds;
    // The chart deletes the item before its own signals go.
    QMetaObject::Connection m_plotAreaWatch;
};
