#include "cycle_chart_window/temperature_chart.h"

#include "cycle_chart_window/cycle_chart_window.h"
#include "engine/design_colours.h"
#include "journal/journal_words.h"
#include "journal/temperature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QCategoryAxis>
#include <QChart>
#include <QFont>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

const QColor TemperatureColor(0, 84, 166);
const QColor CoverLineColor(0, 128, 64);
const QColor RiseColor(200, 100, 0);
const QColor MucusColor(96, 64, 160);
constexpr int LineWidth = 2;
constexpr qreal PointSize = 6;
constexpr qreal BlockSize = 11;
// At most this many day labels along the bottom; a longer cycle labels every second day.
constexpr int MostDayLabels = 40;

QColor fromDesign(quint32 rgb) {
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// Spotting pale, heavy bleeding the calendar's full colour of a bleeding day.
QColor bleedingColor(JournalDay::Bleeding bleeding) {
    const QColor full = fromDesign(design_colours::JournalBleedingMark);
    switch (bleeding) {
    case JournalDay::Bleeding::None:
        break;
    case JournalDay::Bleeding::Spotting:
        return full.lighter(185);
    case JournalDay::Bleeding::Light:
        return full.lighter(150);
    case JournalDay::Bleeding::Medium:
        return full;
    case JournalDay::Bleeding::Heavy:
        return full.darker(150);
    }
    return full;
}

QScatterSeries* pointSeries(QChart* chart, const QString& name, QScatterSeries::MarkerShape shape,
                            qreal size) {
    auto* series = new QScatterSeries(chart);
    series->setName(name);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    return series;
}

} // namespace

QString temperatureSeriesName() {
    //: In the legend: the line of the undisturbed readings.
    return CycleChartWindow::tr("Temperature");
}

QString disturbedSeriesName() {
    //: In the legend: the readings left out, as hollow points.
    return CycleChartWindow::tr("Disturbed");
}

QString coverLineSeriesName() {
    return CycleChartWindow::tr("Cover line");
}

QString riseSeriesName() {
    return CycleChartWindow::tr("Rise confirmed");
}

QString bleedingSeriesName(JournalDay::Bleeding bleeding) {
    const QString word = bleedingText(bleeding);
    return word.left(1).toUpper() + word.mid(1);
}

QChart* temperatureChart(const JournalCycle& cycle, const QLocale& locale) {
    const TemperatureScale scale = temperatureScaleOf(locale);
    const double step = temperatureGridStep(scale);
    auto* chart = new QChart;
    chart->setMargins({4, 4, 4, 4});
    // The axis' numbers in the locale's digits, as the sentence beside writes them.
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
    // Beside the plot: along the bottom the names would be cut to a few letters.
    chart->legend()->setAlignment(Qt::AlignRight);

    auto* readings = new QLineSeries(chart);
    readings->setName(temperatureSeriesName());
    readings->setPen(QPen(TemperatureColor, LineWidth));
    readings->setPointsVisible(true);
    readings->setMarkerSize(PointSize);
    // Hollow: the reading is shown, but neither joined to the line nor evaluated.
    QScatterSeries* disturbed =
        pointSeries(chart, disturbedSeriesName(), QScatterSeries::MarkerShapeCircle, PointSize + 1);
    disturbed->setPen(QPen(TemperatureColor, LineWidth));
    disturbed->setBrush(Qt::NoBrush);
    QMap<JournalDay::Bleeding, QScatterSeries*> bleeding;
    for (const auto strength : {JournalDay::Bleeding::Spotting, JournalDay::Bleeding::Light,
                                JournalDay::Bleeding::Medium, JournalDay::Bleeding::Heavy}) {
        QScatterSeries* blocks = pointSeries(chart, bleedingSeriesName(strength),
                                             QScatterSeries::MarkerShapeRectangle, BlockSize);
        blocks->setColor(bleedingColor(strength));
        blocks->setBorderColor(bleedingColor(strength));
        bleeding.insert(strength, blocks);
    }

    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    QList<MucusRow::Symbol> mucus;
    QList<std::pair<int, JournalDay::Bleeding>> bleedingDays;
    for (auto day = cycle.days.cbegin(); day != cycle.days.cend(); ++day) {
        const int cycleDay = cycle.dayOf(day.key());
        const JournalDay& entry = day.value();
        if (entry.temperature) {
            const double value = temperatureValue(*entry.temperature, scale);
            (entry.disturbance ? static_cast<QXYSeries*>(disturbed) : readings)
                ->append(cycleDay, value);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        if (entry.bleeding && *entry.bleeding != JournalDay::Bleeding::None)
            bleedingDays.append({cycleDay, *entry.bleeding});
        if (entry.mucus)
            mucus.append({cycleDay, mucusSymbol(*entry.mucus)});
    }
    const TemperatureRise& rise = cycle.rise;
    if (rise.isConfirmed()) {
        lowest = std::min(lowest, temperatureValue(rise.coverLine, scale));
        highest = std::max(highest, temperatureValue(rise.coverLine, scale));
    }
    if (lowest > highest) {
        // No reading: the range of a usual waking temperature.
        lowest = temperatureValue(3620, scale);
        highest = temperatureValue(3680, scale);
    }
    // A row below the readings for the bleeding and one above for the mucus.
    const double bottom = (std::floor(lowest / step + 1e-6) - 2) * step;
    const double top = (std::ceil(highest / step - 1e-6) + 2) * step;
    for (const auto& [cycleDay, strength] : bleedingDays)
        bleeding.value(strength)->append(cycleDay, bottom + step / 2);

    chart->addSeries(readings);
    chart->addSeries(disturbed);
    if (rise.isConfirmed()) {
        auto* cover = new QLineSeries(chart);
        cover->setName(coverLineSeriesName());
        cover->setPen(QPen(CoverLineColor, LineWidth, Qt::DashLine));
        const double coverValue = temperatureValue(rise.coverLine, scale);
        cover->append(1, coverValue);
        cover->append(cycle.length(), coverValue);
        chart->addSeries(cover);
        // Upright across the readings, on the day whose evening confirms the rise.
        auto* confirmed = new QLineSeries(chart);
        confirmed->setName(riseSeriesName());
        confirmed->setPen(QPen(RiseColor, LineWidth, Qt::DotLine));
        const int confirmedDay = cycle.dayOf(rise.confirmed);
        confirmed->append(confirmedDay, bottom + step);
        confirmed->append(confirmedDay, top - step);
        chart->addSeries(confirmed);
    }
    for (QScatterSeries* blocks : std::as_const(bleeding))
        chart->addSeries(blocks);

    auto* days = new QCategoryAxis(chart);
    days->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    days->setLabelsAngle(-90);
    // Upright, a label needs its height, not the day's width, which the axis would cut it to.
    days->setTruncateLabels(false);
    days->setTitleText(CycleChartWindow::tr("Cycle day and date"));
    const int labelEvery = (cycle.length() + MostDayLabels - 1) / MostDayLabels;
    for (int cycleDay = 1; cycleDay <= cycle.length(); cycleDay += labelEvery) {
        const QDate date = cycle.first.addDays(cycleDay - 1);
        days->append(u"%1 · %2"_s.arg(locale.toString(cycleDay), locale.toString(date, u"d MMM"_s)),
                     cycleDay);
    }
    days->setRange(0.5, cycle.length() + 0.5);
    chart->addAxis(days, Qt::AlignBottom);

    auto* degrees = new QValueAxis(chart);
    //: %1 is the unit, °C or °F.
    degrees->setTitleText(CycleChartWindow::tr("Temperature (%1)").arg(temperatureUnit(scale)));
    degrees->setRange(bottom, top);
    degrees->setTickType(QValueAxis::TicksDynamic);
    degrees->setTickAnchor(bottom);
    degrees->setTickInterval(step);
    degrees->setLabelFormat(u"%.1f"_s);
    chart->addAxis(degrees, Qt::AlignLeft);

    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(days);
        series->attachAxis(degrees);
        // The legend names what the cycle shows.
        const auto* points = static_cast<const QXYSeries*>(series);
        if (points->count() == 0 && series != readings)
            for (QLegendMarker* marker : chart->legend()->markers(series))
                marker->setVisible(false);
    }
    new MucusRow(*chart, *readings, std::move(mucus), top - step / 2);
    return chart;
}

MucusRow::MucusRow(QChart& chart, QXYSeries& axes, QList<Symbol> symbols, qreal height)
    : QGraphicsItem(&chart)
    , m_symbols(std::move(symbols))
    , m_height(height) {
    setZValue(chart.legend()->zValue() - 0.5);
    m_plotAreaWatch = QObject::connect(&chart, &QChart::plotAreaChanged, &chart,
                                       [this, &chart, &axes] { place(chart, axes); });
}

MucusRow::~MucusRow() {
    QObject::disconnect(m_plotAreaWatch);
}

void MucusRow::place(QChart& chart, QXYSeries& axes) {
    prepareGeometryChange();
    m_places.clear();
    m_bounds = QRectF();
    m_font = chart.font();
    const QFontMetricsF metrics(m_font);
    for (const Symbol& symbol : std::as_const(m_symbols)) {
        const QPointF centre = chart.mapToPosition(QPointF(symbol.cycleDay, m_height), &axes);
        m_places.append(centre);
        const qreal width = metrics.horizontalAdvance(symbol.text);
        m_bounds |= QRectF(centre.x() - width / 2, centre.y() - metrics.height() / 2, width,
                           metrics.height());
    }
    update();
}

void MucusRow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(MucusColor);
    painter->setFont(m_font);
    const QFontMetricsF metrics(m_font);
    for (qsizetype i = 0; i < m_places.size(); ++i) {
        const QString& text = m_symbols.at(i).text;
        const QPointF centre = m_places.at(i);
        const qreal width = metrics.horizontalAdvance(text);
        painter->drawText(QRectF(centre.x() - width / 2, centre.y() - metrics.height() / 2, width,
                                 metrics.height()),
                          Qt::AlignCenter, text);
    }
}
