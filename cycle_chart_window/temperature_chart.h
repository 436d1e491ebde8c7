#pragma once

#include "journal/journal_cycles.h"

#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QLocale>
#include <QMetaObject>
#include <QString>

class QChart;
class QXYSeries;

// One cycle of the journal: the cycle days along the bottom with their dates, the
// undisturbed temperatures as a line with a point at each reading, the disturbed ones as
// hollow points beside it, the cover line and the day the rise is confirmed, the bleeding
// as blocks along the bottom and the mucus as a row of symbols along the top. Temperatures
// in the locale's scale; the caller owns the chart.
QChart* temperatureChart(const JournalCycle& cycle, const QLocale& locale);

// The series' names, as the legend shows them.
QString temperatureSeriesName();
QString disturbedSeriesName();
QString coverLineSeriesName();
QString riseSeriesName();
QString bleedingSeriesName(JournalDay::Bleeding bleeding);

// The mucus symbols along the top of the plot area: a series would need a marker for
// each symbol, and the chart's point labels show only numbers.
class MucusRow : public QGraphicsItem {
public:
    struct Symbol {
        int cycleDay;
        QString text;
        friend bool operator==(const Symbol&, const Symbol&) = default;
    };

    // At `height` in `axes`' coordinates.
    MucusRow(QChart& chart, QXYSeries& axes, QList<Symbol> symbols, qreal height);
    ~MucusRow() override;
    MucusRow(const MucusRow&) = delete;
    MucusRow& operator=(const MucusRow&) = delete;

    const QList<Symbol>& symbols() const { return m_symbols; }

    QRectF boundingRect() const override { return m_bounds; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void place(QChart& chart, QXYSeries& axes);

    QList<Symbol> m_symbols;
    qreal m_height;
    QList<QPointF> m_places;
    QFont m_font;
    QRectF m_bounds;
    // The chart deletes the item before its own signals go.
    QMetaObject::Connection m_plotAreaWatch;
};
