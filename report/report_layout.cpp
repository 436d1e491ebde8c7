#include "report/report_layout.h"

#include "engine/date_value.h"

#include <cmath>

namespace {
constexpr qreal SideMargin = 48;
constexpr qreal TopMargin = 42;
constexpr qreal BottomMargin = 30;

constexpr qreal TitleHeight = 28;
constexpr qreal FactsHeight = 16;
constexpr qreal GapBelowFacts = 18;

constexpr qreal MonthGap = 22;
constexpr qreal CaptionHeight = 20;
constexpr qreal HeaderHeight = 15;
constexpr qreal RowHeight = 20;

constexpr qreal GapAboveLegend = 10;
constexpr qreal LegendHeight = 14;

constexpr qreal GapAboveList = 20;
constexpr qreal HeadingHeight = 18;
constexpr qreal GapBelowHeading = 4;
constexpr qreal LineHeight = 13.5;
constexpr qreal ColumnGap = 28;

constexpr qreal GapAboveFooter = 10;
constexpr qreal FooterHeight = 46;
} // namespace

ReportLayout::ReportLayout(QSizeF pagePoints)
    : m_page(pagePoints) {}

qreal ReportLayout::contentLeft() const {
    return SideMargin;
}

qreal ReportLayout::contentWidth() const {
    return m_page.width() - 2 * SideMargin;
}

QRectF ReportLayout::titleRect() const {
    return {contentLeft(), TopMargin, contentWidth(), TitleHeight};
}

QRectF ReportLayout::factsRect() const {
    return {contentLeft(), titleRect().bottom(), contentWidth(), FactsHeight};
}

QRectF ReportLayout::expectedRect() const {
    return factsRect().translated(0, FactsHeight);
}

qreal ReportLayout::gridTop() const {
    return expectedRect().bottom() + GapBelowFacts;
}

QRectF ReportLayout::monthCaption(int month) const {
    const qreal width = (contentWidth() - (MonthCount - 1) * MonthGap) / MonthCount;
    return {contentLeft() + month * (width + MonthGap), gridTop(), width, CaptionHeight};
}

QRectF ReportLayout::weekdayHeader(int month, int column) const {
    const QRectF caption = monthCaption(month);
    const qreal width = caption.width() / DaysPerWeek;
    return {caption.left() + column * width, caption.bottom(), width, HeaderHeight};
}

QRectF ReportLayout::dayCell(int month, QDate day) const {
    const MonthGridCell cell = monthGridCell(day, day.day());
    const QRectF header = weekdayHeader(month, cell.column);
    return {header.left(), header.bottom() + cell.week * RowHeight, header.width(), RowHeight};
}

QRectF ReportLayout::legendRect() const {
    const qreal gridBottom = monthCaption(0).bottom() + HeaderHeight + WeekRows * RowHeight;
    return {contentLeft(), gridBottom + GapAboveLegend, contentWidth(), LegendHeight};
}

QRectF ReportLayout::listHeading(int page) const {
    const qreal top = page == 0 ? legendRect().bottom() + GapAboveList : TopMargin;
    return {contentLeft(), top, contentWidth(), HeadingHeight};
}

qreal ReportLayout::listTop(int page) const {
    return listHeading(page).bottom() + GapBelowHeading;
}

qreal ReportLayout::listBottom() const {
    return footerRect().top() - GapAboveFooter;
}

int ReportLayout::linesPerColumn(int page) const {
    return static_cast<int>(std::floor((listBottom() - listTop(page)) / LineHeight));
}

ReportLayout::LinePlace ReportLayout::listLine(int line) const {
    int page = 0;
    while (line >= ListColumns * linesPerColumn(page)) {
        line -= ListColumns * linesPerColumn(page);
        ++page;
    }
    const int column = line / linesPerColumn(page);
    const int row = line % linesPerColumn(page);
    const qreal width = (contentWidth() - (ListColumns - 1) * ColumnGap) / ListColumns;
    return {page,
            {contentLeft() + column * (width + ColumnGap), listTop(page) + row * LineHeight, width,
             LineHeight}};
}

int ReportLayout::pageCount(int lineCount) const {
    return lineCount > 0 ? listLine(lineCount - 1).page + 1 : 1;
}

QRectF ReportLayout::footerRect() const {
    return {contentLeft(), m_page.height() - BottomMargin - FooterHeight, contentWidth(),
            FooterHeight};
}

QRectF ReportLayout::bodyRect() const {
    return {contentLeft(), TopMargin, contentWidth(), listBottom() - TopMargin};
}
