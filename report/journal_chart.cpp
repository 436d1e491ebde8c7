#include "report/journal_chart.h"

#include "journal/journal_cycles.h"
#include "journal/journal_words.h"
#include "journal/temperature.h"
#include "report/report_canvas.h"
#include "report/report_style.h"
#include "report/report_text.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using namespace report_style;

namespace {

constexpr qreal AxisWidth = 34;
constexpr qreal UnitHeight = 10; // the scale's unit, above the highest line's label
constexpr qreal RowHeight = 9;
constexpr qreal LegendHeight = 24;
constexpr qreal PointRadius = 1.6;
const QFont SmallFont = font(5.5);
const QFont LegendFont = font(7);

void drawLegend(ReportCanvas& canvas, const QRectF& area) {
    qreal x = area.left();
    const qreal y = area.top() + 4;
    const auto words = [&](const QString& text) {
        canvas.text(QRectF(x, y, area.width(), 8), Qt::AlignLeft | Qt::AlignVCenter, text,
                    LegendFont, QuietText);
        x += canvas.textWidth(text, LegendFont) + 10;
    };
    canvas.polyline({{x, y + 4}, {x + 12, y + 4}}, TemperatureLine, 1);
    canvas.dot({x + 6, y + 4}, PointRadius, TemperatureLine);
    x += 15;
    words(ReportText::tr("temperature"));
    canvas.ring(QRectF(x, y + 4 - PointRadius, 2 * PointRadius, 2 * PointRadius), TemperatureLine,
                0.6);
    x += 2 * PointRadius + 3;
    //: A reading drawn as a ring: disturbed, so left out of the evaluation.
    words(ReportText::tr("disturbed, left out"));
    canvas.line({x, y + 4}, {x + 12, y + 4}, CoverLine, 0.75, Qt::DashLine);
    x += 15;
    words(ReportText::tr("cover line"));
    canvas.line({x + 1, y}, {x + 1, y + 8}, RiseConfirmed, 1);
    x += 4;
    words(ReportText::tr("rise confirmed"));
    for (const JournalDay::Bleeding bleeding :
         {JournalDay::Bleeding::Spotting, JournalDay::Bleeding::Light, JournalDay::Bleeding::Medium,
          JournalDay::Bleeding::Heavy}) {
        canvas.fill(QRectF(x, y + 1, 6, 6), Bleeding[int(bleeding) - 1]);
        x += 8;
        words(bleedingText(bleeding));
    }
    QStringList mucus;
    for (const JournalDay::Mucus kind :
         {JournalDay::Mucus::Dry, JournalDay::Mucus::NothingFelt, JournalDay::Mucus::Moist,
          JournalDay::Mucus::Creamy, JournalDay::Mucus::ClearStretchy})
        mucus << mucusSymbol(kind) + u" "_s + mucusText(kind);
    canvas.text(QRectF(area.left(), y + 10, area.width(), 8), Qt::AlignLeft | Qt::AlignVCenter,
                //: %1 lists each mucus symbol with its words, such as d dry, m moist.
                ReportText::tr("Mucus: %1").arg(mucus.join(u", "_s)), LegendFont, QuietText);
}

} // namespace

void drawJournalChart(ReportCanvas& canvas, const QRectF& area, const JournalCycle& cycle,
                      const QLocale& locale) {
    const TemperatureScale scale = temperatureScaleOf(locale);
    const int length = std::max(cycle.length(), 1);
    // From the top: the readings, then the rows of bleeding, mucus, cycle day and date.
    const QRectF plot(area.left() + AxisWidth, area.top() + UnitHeight, area.width() - AxisWidth,
                      area.height() - UnitHeight - 4 * RowHeight - LegendHeight);
    const qreal dayWidth = plot.width() / length;
    const auto dayX = [&](QDate date) {
        return plot.left() + (cycle.dayOf(date) - 0.5) * dayWidth;
    };

    qreal low = 0;
    qreal high = 0;
    bool any = false;
    for (const JournalDay& day : cycle.days) {
        if (!day.temperature)
            continue;
        const qreal value = temperatureValue(*day.temperature, scale);
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
    const qreal step = temperatureGridStep(scale);
    if (!any) {
        low = temperatureValue(3630, scale);
        high = temperatureValue(3700, scale);
    }
    low = std::floor(low / step - 1) * step;
    high = std::max(std::ceil(high / step + 1) * step, low + 6 * step);
    const auto valueY = [&](qreal value) {
        return plot.bottom() - (value - low) / (high - low) * plot.height();
    };

    // The grid: a line at each step, labelled at every other one; a column per day.
    const int steps = int(std::lround((high - low) / step));
    for (int k = 0; k <= steps; ++k) {
        const qreal value = low + k * step;
        const qreal y = valueY(value);
        canvas.line({plot.left(), y}, {plot.right(), y}, GridLine, k % 2 == 0 ? 0.5 : 0.25);
        // The lowest line's label would meet the bleeding row's name.
        if (k % 2 == 0 && k > 0)
            canvas.text(QRectF(area.left(), y - 4, AxisWidth - 3, 8),
                        Qt::AlignRight | Qt::AlignVCenter, locale.toString(value, 'f', 1),
                        SmallFont, QuietText);
    }
    canvas.text(QRectF(area.left(), area.top() - 2, AxisWidth - 3, 8),
                Qt::AlignRight | Qt::AlignVCenter, temperatureUnit(scale), SmallFont, QuietText);
    const int labelEvery = std::max(1, int(std::ceil(9.0 / dayWidth)));
    const qreal rows = plot.bottom();
    for (int day = 1; day <= length; ++day) {
        const qreal x = plot.left() + (day - 1) * dayWidth;
        canvas.line({x, plot.top()}, {x, rows + 2 * RowHeight}, GridLine, 0.25);
        if (day % labelEvery != 0 && day != 1)
            continue;
        const QDate date = cycle.first.addDays(day - 1);
        canvas.text(QRectF(x - 6, rows + 2 * RowHeight, dayWidth + 12, RowHeight),
                    Qt::AlignHCenter | Qt::AlignVCenter, locale.toString(day), SmallFont, Text);
        canvas.text(QRectF(x - 8, rows + 3 * RowHeight, dayWidth + 16, RowHeight),
                    Qt::AlignHCenter | Qt::AlignVCenter,
                    date.day() == 1 || day == 1 ? locale.toString(date, u"d MMM"_s)
                                                : locale.toString(date.day()),
                    SmallFont, QuietText);
    }
    canvas.frame(QRectF(plot.left(), plot.top(), plot.width(), plot.height() + 2 * RowHeight),
                 ChartFrame, 0.5);
    canvas.text(QRectF(area.left(), rows, AxisWidth - 3, RowHeight),
                Qt::AlignRight | Qt::AlignVCenter, ReportText::tr("Bleeding"), SmallFont,
                QuietText);
    canvas.text(QRectF(area.left(), rows + RowHeight, AxisWidth - 3, RowHeight),
                Qt::AlignRight | Qt::AlignVCenter, ReportText::tr("Mucus"), SmallFont, QuietText);
    canvas.text(QRectF(area.left(), rows + 2 * RowHeight, AxisWidth - 3, RowHeight),
                //: The row of the cycle days.
                Qt::AlignRight | Qt::AlignVCenter, ReportText::tr("Day"), SmallFont, QuietText);

    if (cycle.rise.isConfirmed()) {
        const qreal y = valueY(temperatureValue(cycle.rise.coverLine, scale));
        canvas.line({plot.left(), y}, {plot.right(), y}, CoverLine, 0.75, Qt::DashLine);
        const qreal x = dayX(cycle.rise.confirmed);
        canvas.line({x, plot.top()}, {x, plot.bottom()}, RiseConfirmed, 1);
    }

    // Undisturbed readings on consecutive days make one stretch of line; a day without a
    // reading breaks it, a disturbed one does not.
    QList<QPointF> stretch;
    QDate lastReading;
    const auto endStretch = [&] {
        if (stretch.size() > 1)
            canvas.polyline(stretch, TemperatureLine, 1);
        stretch.clear();
    };
    for (auto day = cycle.days.constBegin(); day != cycle.days.constEnd(); ++day) {
        const QDate date = day.key();
        if (date < cycle.first || date > cycle.last)
            continue;
        const qreal x = dayX(date);
        if (day->bleeding && *day->bleeding != JournalDay::Bleeding::None)
            canvas.fill(QRectF(x - dayWidth / 2 + 0.5, rows + 1, dayWidth - 1, RowHeight - 2),
                        Bleeding[int(*day->bleeding) - 1]);
        if (day->mucus)
            canvas.text(QRectF(x - dayWidth / 2 - 4, rows + RowHeight, dayWidth + 8, RowHeight),
                        Qt::AlignHCenter | Qt::AlignVCenter, mucusSymbol(*day->mucus), SmallFont,
                        Text);
        if (!day->temperature)
            continue;
        const QPointF point(x, valueY(temperatureValue(*day->temperature, scale)));
        if (day->disturbance) {
            canvas.ring(QRectF(point.x() - PointRadius, point.y() - PointRadius, 2 * PointRadius,
                               2 * PointRadius),
                        TemperatureLine, 0.6);
            continue;
        }
        // A day between without any reading is a gap; a disturbed reading is none.
        bool gap = false;
        for (QDate between = lastReading.addDays(1); lastReading.isValid() && between < date;
             between = between.addDays(1)) {
            const auto entry = cycle.days.constFind(between);
            if (entry == cycle.days.constEnd() || !entry->temperature) {
                gap = true;
                break;
            }
        }
        if (gap)
            endStretch();
        stretch.append(point);
        canvas.dot(point, PointRadius, TemperatureLine);
        lastReading = date;
    }
    endStretch();
    drawLegend(canvas, QRectF(area.left() + AxisWidth, rows + 4 * RowHeight,
                              area.width() - AxisWidth, LegendHeight));
}
