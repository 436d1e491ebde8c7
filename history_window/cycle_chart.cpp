#include "history_window/cycle_chart.h"

#include <algorithm>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

namespace {

const QColor LengthColor(192, 0, 96);
const QColor SettingColor(0, 112, 192);
constexpr int DaysAroundTheLengths = 2;

// Days at midnight UTC: an instant that needs no look-up of the local time zone, which a
// long history would make for every point. The axis shows months, which hours do not move.
QDateTime instantOf(QDate date) {
    return date.startOfDay(Qt::UTC);
}

qreal pointOf(QDate date) {
    return static_cast<qreal>(instantOf(date).toMSecsSinceEpoch());
}

} // namespace

QChart* cycleChart(const QList<Cycle>& cycles, int cycleLengthSetting, QDate lastMenstruation) {
    auto* chart = new QChart;
    chart->setMargins({4, 4, 4, 4});
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* lengths = new QLineSeries(chart);
    lengths->setName(u"Cycle length"_qs);
    lengths->setPen(QPen(LengthColor, 2));
    lengths->setPointsVisible(true);
    int shortest = cycleLengthSetting;
    int longest = cycleLengthSetting;
    for (const Cycle& cycle : cycles) {
        lengths->append(pointOf(cycle.start), cycle.length);
        shortest = std::min(shortest, cycle.length);
        longest = std::max(longest, cycle.length);
    }

    // From the first cycle to the last menstruation date; without a cycle, the one the
    // setting foresees before it.
    const QDate first =
        cycles.isEmpty() ? lastMenstruation.addDays(-cycleLengthSetting) : cycles.first().start;
    auto* setting = new QLineSeries(chart);
    setting->setName(u"Cycle length setting"_qs);
    setting->setPen(QPen(SettingColor, 1, Qt::DashLine));
    setting->append(pointOf(first), cycleLengthSetting);
    setting->append(pointOf(lastMenstruation), cycleLengthSetting);

    chart->addSeries(setting);
    chart->addSeries(lengths);

    auto* time = new QDateTimeAxis(chart);
    // Month and year: a full date does not fit under every tick.
    time->setFormat(u"MMM yyyy"_qs);
    time->setRange(instantOf(first), instantOf(lastMenstruation));
    time->setTickCount(std::clamp(static_cast<int>(cycles.size()) + 1, 2, 4));
    chart->addAxis(time, Qt::AlignBottom);

    auto* days = new QValueAxis(chart);
    days->setTitleText(u"Days"_qs);
    days->setLabelFormat(u"%d"_qs);
    days->setRange(std::max(0, shortest - DaysAroundTheLengths), longest + DaysAroundTheLengths);
    // Whole days at the ticks.
    days->applyNiceNumbers();
    chart->addAxis(days, Qt::AlignLeft);

    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(days);
    }
    return chart;
}
