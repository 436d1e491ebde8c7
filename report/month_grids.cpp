#include "report/month_grids.h"

#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "engine/date_value.h"
#include "report/report_canvas.h"
#include "report/report_layout.h"
#include "report/report_style.h"
#include "report/report_text.h"

#include <optional>
#include <QLocale>

using namespace Qt::StringLiterals;

using namespace report_style;

namespace {

constexpr qreal RingInset = 3;
constexpr qreal SwatchSize = 10;
constexpr qreal SwatchGap = 5;
constexpr qreal LegendItemGap = 18;

QRectF ringIn(const QRectF& cell) {
    const qreal side = std::min(cell.width(), cell.height()) - 2 * RingInset;
    return {cell.center().x() - side / 2, cell.center().y() - side / 2, side, side};
}

void drawDay(ReportCanvas& canvas, const QRectF& cell, QDate day, const CycleTimeline& timeline) {
    const std::optional<int> index = timeline.indexOf(day);
    const DayCode code = index ? timeline.DayCodes[*index] : DayCode::NoCode;
    const std::optional<MarkGroup> group = markGroupOf(code);

    QColor text = index ? Text : OutsideText;
    if (index && weekdayNumber(day) == 1)
        text = Sunday;
    if (group) {
        canvas.fill(cell, mark(*group));
        text = OnMark;
    }
    if (code == DayCode::OvulationDue)
        canvas.ring(ringIn(cell), OnMark, 1);
    canvas.text(cell, Qt::AlignCenter, QString::number(day.day()), font(9, group.has_value()),
                text);
}

void drawMonth(ReportCanvas& canvas, const ReportLayout& layout, int month, QDate first,
               const CycleTimeline& timeline) {
    const QLocale locale;
    canvas.text(layout.monthCaption(month), Qt::AlignHCenter | Qt::AlignTop, MonthYearText(first),
                font(11, true), Text);
    for (int column = 0; column < DaysPerWeek; ++column) {
        canvas.text(layout.weekdayHeader(month, column), Qt::AlignCenter,
                    locale.standaloneDayName(qtDayOfWeek(column), QLocale::ShortFormat),
                    font(7.5, true), column == 0 ? Sunday : QuietText);
    }

    // Every cell of the six weeks gets its frame, so the grids line up as tables.
    const QRectF firstCell = layout.dayCell(month, first);
    const QRectF origin =
        firstCell.translated(-monthGridCell(first, 1).column * firstCell.width(), 0);
    for (int row = 0; row < ReportLayout::WeekRows; ++row) {
        for (int column = 0; column < DaysPerWeek; ++column)
            canvas.frame(origin.translated(column * origin.width(), row * origin.height()),
                         GridLine, 0.5);
    }
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        drawDay(canvas, layout.dayCell(month, day), day, timeline);
}

} // namespace

void drawMonthGrids(ReportCanvas& canvas, const ReportLayout& layout,
                    const CycleTimeline& timeline) {
    const QDate first = firstDayOfMonth(timeline.dateOfRow(0));
    for (int month = 0; month < ReportLayout::MonthCount; ++month)
        drawMonth(canvas, layout, month, first.addMonths(month), timeline);
}

void drawLegend(ReportCanvas& canvas, const ReportLayout& layout) {
    const QRectF area = layout.legendRect();
    const QFont legendFont = font(8.5);
    qreal x = area.left();
    const auto item = [&](const QString& label, const auto& drawSwatch) {
        const QRectF swatch(x, area.center().y() - SwatchSize / 2, SwatchSize, SwatchSize);
        drawSwatch(swatch);
        x = swatch.right() + SwatchGap;
        const qreal width = canvas.textWidth(label, legendFont);
        canvas.text(QRectF(x, area.top(), width + 1, area.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, label, legendFont, Text);
        x += width + LegendItemGap;
    };
    item(ReportText::tr("Menstruation"),
         [&](const QRectF& r) { canvas.fill(r, mark(MarkGroup::Menstruation)); });
    item(ReportText::tr("Fertile days"),
         [&](const QRectF& r) { canvas.fill(r, mark(MarkGroup::FertileDays)); });
    item(ReportText::tr("Expected ovulation"), [&](const QRectF& r) {
        canvas.fill(r, mark(MarkGroup::FertileDays));
        canvas.ring(r.adjusted(2, 2, -2, -2), OnMark, 0.8);
    });
    item(ReportText::tr("No prognosis"), [&](const QRectF& r) {
        canvas.frame(r, GridLine, 0.5);
        canvas.text(r, Qt::AlignCenter, u"1"_s, font(7), OutsideText);
    });
}
