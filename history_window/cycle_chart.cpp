#include "history_window/cycle_chart.h"

#include "history_window/history_window.h"

#include <algorithm>
#include <cmath>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

const QColor LengthColor(192, 0, 96);
const QColor SettingColor(0, 112, 192);
constexpr int DaysAroundTheLengths = 2;
constexpr int PointDiameter = 7;
constexpr int LineWidth = 2;
// Month labels along the bottom: more do not fit side by side under the chart.
constexpr int MostMonthLabels = 4;

// Days at midnight UTC: an instant that needs no look-up of the local time zone, which a
// long history would make for every point. The axis names its months from their dates,
// which hours do not move.
QDateTime instantOf(QDate date) {
    return date.startOfDay(Qt::UTC);
}

qreal pointOf(QDate date) {
    return static_cast<qreal>(instantOf(date).toMSecsSinceEpoch());
}

// A round point of the lengths' colour. A picture is drawn at each point in one pass,
// however many there are.
QImage pointMarker() {
    QImage marker(PointDiameter, PointDiameter, QImage::Format_ARGB32_Premultiplied);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(LengthColor);
    painter.drawEllipse(QRectF(0, 0, PointDiameter, PointDiameter));
    return marker;
}

int monthNumber(QDate date) {
    return date.year() * 12 + date.month() - 1;
}

QDate monthStart(int number) {
    return QDate(number / 12, number % 12 + 1, 1);
}

// Whole months along the bottom, from the first day's to the one after the last day, with
// a label on the first of every month or of every few months or years. Ticks spaced by
// days fall twice into one month over a short history; these name a different month each.
struct MonthAxis {
    QDate from;
    QDate to;
    QList<QDate> labels;
};

MonthAxis monthAxisOver(QDate first, QDate last) {
    const int firstMonth = monthNumber(first);
    const int endMonth = std::max(monthNumber(last) + (last.day() == 1 ? 0 : 1), firstMonth + 1);
    const int months = endMonth - firstMonth;
    const auto fits = [months](int step) { return months / step + 1 <= MostMonthLabels; };
    const int step = [&fits] {
        for (const int step : {1, 2, 3, 4, 6})
            if (fits(step))
                return step;
        // 1, 2, 3, 5, 10, 20... years: at most twice the step that did not fit, which
        // leaves at least two labels.
        for (int scale = 12;; scale *= 10)
            for (const int years : {1, 2, 3, 5})
                if (fits(years * scale))
                    return years * scale;
    }();
    MonthAxis axis{monthStart(firstMonth), monthStart(endMonth), {}};
    for (int month = firstMonth; month <= endMonth; ++month)
        if (month % step == 0)
            axis.labels.append(monthStart(month));
    return axis;
}

} // namespace

QChart* cycleChart(const QList<Cycle>& cycles, int cycleLengthSetting, QDate lastMenstruation) {
    auto* chart = new QChart;
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);

    // The series shows the points and names them in the legend; CycleLines draws the line.
    auto* lengths = new QLineSeries(chart);
    lengths->setName(HistoryWindow::tr("Cycle length"));
    lengths->setPen(QPen(LengthColor, LineWidth, Qt::NoPen));
    lengths->setPointsVisible(true);
    lengths->setLightMarker(pointMarker());
    lengths->setMarkerSize(PointDiameter);
    QList<QList<QPointF>> runs{{}};
    int shortest = cycleLengthSetting;
    int longest = cycleLengthSetting;
    for (const Cycle& cycle : cycles) {
        if (cycle.isGap()) {
            if (!runs.last().isEmpty())
                runs.append(QList<QPointF>());
            continue;
        }
        const QPointF point(pointOf(cycle.start), cycle.length);
        lengths->append(point);
        runs.last().append(point);
        shortest = std::min(shortest, cycle.length);
        longest = std::max(longest, cycle.length);
    }
    if (runs.last().isEmpty())
        runs.removeLast();

    // From the first cycle to the last menstruation date; without a cycle, the one the
    // setting foresees before it.
    const QList<Cycle> counted = withoutGaps(cycles);
    const QDate first =
        counted.isEmpty() ? lastMenstruation.addDays(-cycleLengthSetting) : counted.first().start;
    auto* setting = new QLineSeries(chart);
    setting->setName(HistoryWindow::tr("Cycle length setting"));
    setting->setPen(QPen(SettingColor, 1, Qt::DashLine));
    setting->append(pointOf(first), cycleLengthSetting);
    setting->append(pointOf(lastMenstruation), cycleLengthSetting);

    chart->addSeries(setting);
    chart->addSeries(lengths);

    const MonthAxis months = monthAxisOver(first, lastMenstruation);
    auto* time = new QCategoryAxis(chart);
    time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The first label stands at the axis' start, where its category has no width; the
    // labels are spaced for their width.
    time->setTruncateLabels(false);
    time->setStartValue(pointOf(months.from));
    for (const QDate& month : months.labels)
        // Month and year: a full date does not fit under every label.
        time->append(chart->locale().toString(month, u"MMM yyyy"_s), pointOf(month));
    time->setRange(pointOf(months.from), pointOf(months.to));
    chart->addAxis(time, Qt::AlignBottom);
    // Room beside the plot for the right half of a label at its edge, which the chart's
    // layout leaves out for a category axis.
    QMargins margins = chart->margins();
    margins.setRight(std::max(
        margins.right(),
        static_cast<int>(std::ceil(
            QFontMetricsF(time->labelsFont()).horizontalAdvance(time->categoriesLabels().last()) /
            2))));
    chart->setMargins(margins);

    auto* days = new QValueAxis(chart);
    //: The title of the axis of the cycle lengths.
    days->setTitleText(HistoryWindow::tr("Days"));
    days->setLabelFormat(u"%d"_s);
    days->setRange(std::max(0, shortest - DaysAroundTheLengths), longest + DaysAroundTheLengths);
    // Whole days at the ticks.
    days->applyNiceNumbers();
    chart->addAxis(days, Qt::AlignLeft);

    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(days);
    }
    new CycleLines(*chart, *lengths, std::move(runs));
    return chart;
}

CycleLines::CycleLines(QChart& chart, QXYSeries& lengths, QList<QList<QPointF>> runs)
    : QGraphicsItem(&chart)
    , m_runs(std::move(runs)) {
    // Over the plot area, the grid and the series, under the legend.
    setZValue(chart.legend()->zValue() - 0.5);
    m_plotAreaWatch = QObject::connect(&chart, &QChart::plotAreaChanged, &chart,
                                       [this, &chart, &lengths] { draw(chart, lengths); });
}

CycleLines::~CycleLines() {
    QObject::disconnect(m_plotAreaWatch);
}

void CycleLines::draw(QChart& chart, QXYSeries& lengths) {
    prepareGeometryChange();
    m_lines.clear();
    m_bounds = QRectF();
    for (const QList<QPointF>& run : m_runs) {
        QPolygonF line;
        line.reserve(run.size());
        for (const QPointF& point : run)
            line.append(chart.mapToPosition(point, &lengths));
        m_bounds |= line.boundingRect();
        m_lines.append(std::move(line));
    }
    // Room for the pen's width either side.
    m_bounds.adjust(-LineWidth, -LineWidth, LineWidth, LineWidth);
    update();
}

void CycleLines::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(QPen(LengthColor, LineWidth));
    // Segment by segment, as the chart draws its own lines: an antialiased wide pen
    // strokes a whole path many times slower.
    for (const QPolygonF& line : std::as_const(m_lines))
        for (qsizetype i = 1; i < line.size(); ++i)
            painter->drawLine(line.at(i - 1), line.at(i));
}
