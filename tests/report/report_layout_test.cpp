#include "report/report_layout.h"
#include "tests/support/qt_printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QPageSize>

namespace {

// Where a day must stand: weeks run Sunday to Saturday, the 1st in the first row.
struct CellCase {
    QDate day;
    int column;
    int row;

    friend void PrintTo(const CellCase& c, std::ostream* os) { PrintTo(c.day, os); }
};

class DayCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(DayCellTest, GridsAreSundayFirst) {
    const ReportLayout layout(QPageSize(QPageSize::A4).size(QPageSize::Point));
    const CellCase& c = GetParam();
    for (int month = 0; month < ReportLayout::MonthCount; ++month) {
        const QRectF cell = layout.dayCell(month, c.day);
        const QRectF sunday = layout.weekdayHeader(month, 0);
        EXPECT_EQ(std::lround((cell.left() - sunday.left()) / cell.width()), c.column);
        EXPECT_EQ(std::lround((cell.top() - sunday.bottom()) / cell.height()), c.row);
        EXPECT_DOUBLE_EQ(cell.width(), sunday.width());
        if (month > 0) {
            EXPECT_GT(cell.left(), layout.dayCell(month - 1, c.day).right());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Days, DayCellTest,
                         ::testing::Values(
                             // August 2010 begins on a Sunday.
                             CellCase{QDate(2010, 8, 1), 0, 0}, CellCase{QDate(2010, 8, 7), 6, 0},
                             CellCase{QDate(2010, 8, 8), 0, 1}, CellCase{QDate(2010, 8, 31), 2, 4},
                             // May 2010 begins on a Saturday and needs all six rows.
                             CellCase{QDate(2010, 5, 1), 6, 0}, CellCase{QDate(2010, 5, 31), 1, 5},
                             // February 2010 begins on a Monday and fills four rows.
                             CellCase{QDate(2010, 2, 1), 1, 0}, CellCase{QDate(2010, 2, 28), 0, 4}),
                         [](const auto& info) {
                             return info.param.day.toString(u"MMMd").toStdString();
                         });

class ListFlowTest : public ::testing::TestWithParam<QPageSize::PageSizeId> {};

TEST_P(ListFlowTest, LinesFillColumnsBetweenTheGridsAndTheFooterThenBreakThePage) {
    const ReportLayout layout(QPageSize(GetParam()).size(QPageSize::Point));
    constexpr int LongestList = 97;
    qreal pageTop = layout.listLine(0).rect.top();
    for (int line = 0; line < LongestList; ++line) {
        const ReportLayout::LinePlace place = layout.listLine(line);
        SCOPED_TRACE(line);
        EXPECT_LE(place.rect.bottom(), layout.footerRect().top());
        EXPECT_GE(place.rect.top(), layout.listHeading(place.page).bottom());
        EXPECT_GE(place.rect.left(), layout.contentLeft());
        EXPECT_LE(place.rect.right(), layout.contentLeft() + layout.contentWidth() + 1e-9);
        if (line == 0)
            continue;
        // The next line goes below, else to the top of the next column, else onto the next page.
        const ReportLayout::LinePlace previous = layout.listLine(line - 1);
        if (place.page == previous.page && place.rect.left() == previous.rect.left()) {
            EXPECT_DOUBLE_EQ(place.rect.top(), previous.rect.bottom());
        } else if (place.page == previous.page) {
            EXPECT_GT(place.rect.left(), previous.rect.right());
            EXPECT_DOUBLE_EQ(place.rect.top(), pageTop);
        } else {
            EXPECT_EQ(place.page, previous.page + 1);
            EXPECT_EQ(place.rect.left(), layout.contentLeft());
            pageTop = place.rect.top();
        }
    }
    EXPECT_GE(layout.listHeading(0).top(), layout.legendRect().bottom());
}

INSTANTIATE_TEST_SUITE_P(Papers, ListFlowTest, ::testing::Values(QPageSize::A4, QPageSize::Letter),
                         [](const auto& info) { return QPageSize::key(info.param).toStdString(); });

} // namespace
