#pragma once

#include <QDate>
#include <QRectF>
#include <QSizeF>

// Where each part of the report stands, in points (1/72 inch) from the top left corner
// of the page. Page 0 holds the title, the three month grids, the legend and the start
// of the list; the list goes on over as many pages as it needs, in two columns. Every
// page ends with the footer.
class ReportLayout {
public:
    static constexpr int MonthCount = 3;
    static constexpr int WeekRows = 6;
    static constexpr int ListColumns = 2;

    explicit ReportLayout(QSizeF pagePoints);

    QSizeF pageSize() const { return m_page; }
    qreal contentLeft() const;
    qreal contentWidth() const;

    QRectF titleRect() const;
    QRectF factsRect() const;
    QRectF expectedRect() const;

    // Month 0 is the last menstruation's month; weekday columns run Sunday (0) to Saturday.
    QRectF monthCaption(int month) const;
    QRectF weekdayHeader(int month, int column) const;
    // The cell of `day` in the grid of `month`, whose month `day` must lie in.
    QRectF dayCell(int month, QDate day) const;
    QRectF legendRect() const;

    QRectF listHeading(int page) const;
    int linesPerColumn(int page) const;
    struct LinePlace {
        int page;
        QRectF rect;
    };
    // Where list line `line` (0 for the last menstruation date) stands.
    LinePlace listLine(int line) const;
    int pageCount(int lineCount) const;

    QRectF footerRect() const;
    // What a page after the first holds above its footer.
    QRectF bodyRect() const;

private:
    qreal gridTop() const;
    qreal listTop(int page) const;
    qreal listBottom() const;

    QSizeF m_page;
};
