#include "controls/animated_picture.h"
#include "controls/gradient_background.h"
#include "controls/list_box.h"
#include "controls/panel_status_bar.h"
#include "main_window_fixture.h"

#include <QLabel>

namespace {

struct DayCase {
    QDate day;
    const char* dateLabel;
    const char* info;
    QColor colour;
    bool flutters;
    int listRow; // -1: no line selected
    const char* status;

    // "Mar10"
    std::string name() const { return day.toString(u"MMMd").toStdString(); }
    friend void PrintTo(const DayCase& c, std::ostream* os) { *os << c.dateLabel; }
};

} // namespace

class DayPanelTest : public MainWindowTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayPanelTest, ExplainsTheSelectedDay) {
    // Last menstruation Wednesday 10 March 2010 (88 lines), goal "avoid pregnancy".
    writeSettings("[LAST_MENSTRUATION]\nMDate=3/10/2010\n[GOAL]\npregnant=false\n");
    TForm1& window = start();
    const DayCase& day = GetParam();

    calendar().setSelectedDate(DateValue::fromDate(day.day));

    EXPECT_EQ(mainControl<QLabel>("TodayLbl").text(), QString::fromUtf8(day.dateLabel));
    EXPECT_EQ(mainControl<QLabel>("InfoLbl").text(), QString::fromUtf8(day.info));
    EXPECT_EQ(mainControl<GradientBackground>("SRGradient1").endColor(), day.colour);
    EXPECT_EQ(mainControl<AnimatedPicture>("RxGIFAnimator").animate(), day.flutters);
    EXPECT_EQ(listBox().currentRow(), day.listRow);
    EXPECT_EQ(statusBar().panelText(0), QString::fromUtf8(day.status));
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
}

const QColor orangeRed(255, 69, 0), hotPink(255, 105, 180), skyBlue(135, 206, 235),
    silver(192, 192, 192);
constexpr auto found = "Click to select a date";
constexpr auto notFound = "No data available for this date";

INSTANTIATE_TEST_SUITE_P(
    MainWindow, DayPanelTest,
    ::testing::Values(
        DayCase{
            {2010, 3, 10}, "Selected day:  3/10/2010", "Last period", orangeRed, false, 0, found},
        DayCase{{2010, 3, 15},
                "Today:  3/15/2010",
                "You are not fertile this day.",
                silver,
                false,
                5,
                found},
        DayCase{{2010, 3, 19},
                "Selected day:  3/19/2010",
                "low fertility\nSmall chance to conceive a girl.",
                hotPink,
                false,
                9,
                found},
        DayCase{{2010, 3, 20},
                "Selected day:  3/20/2010",
                "This is a fertile day\nA likely day to conceive a girl.",
                hotPink,
                true,
                10,
                found},
        DayCase{{2010, 3, 24},
                "Selected day:  3/24/2010",
                "Ovulation is due\nYou are very fertile this day\nA likely day to conceive a boy.",
                skyBlue,
                true,
                14,
                found},
        DayCase{{2010, 3, 25},
                "Selected day:  3/25/2010",
                "This is a fertile day\nA likely day to conceive a boy.",
                skyBlue,
                true,
                15,
                found},
        DayCase{{2010, 3, 26},
                "Selected day:  3/26/2010",
                "Low fertility\nSmall chance to conceive a boy.",
                skyBlue,
                false,
                16,
                found},
        DayCase{{2010, 4, 7},
                "Selected day:  4/7/2010",
                "menstruation is due",
                orangeRed,
                false,
                28,
                found},
        // Before the last menstruation and after the window: no prognosis, and the
        // 88-line list has no row 96 to select.
        DayCase{{2010, 3, 9}, "Selected day:  3/9/2010", notFound, silver, false, -1, notFound},
        DayCase{{2010, 6, 6}, "Selected day:  6/6/2010", notFound, silver, false, -1, notFound}),
    [](const auto& info) { return info.param.name(); });

TEST_F(MainWindowTest, FurtherMenstruationDaysAreExplained) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=3/1/2010\n[CYCLE]\nmenses=5\n");
    start();

    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 3, 3)));

    EXPECT_EQ(mainControl<QLabel>("InfoLbl").text(), u"menstruation");
    EXPECT_EQ(mainControl<GradientBackground>("SRGradient1").endColor(), QColor(238, 92, 66));
}

TEST_F(MainWindowTest, DayWithoutPrognosisSelectsTheLastRowOfAFullList) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=3/1/2010\n");
    start();
    ASSERT_EQ(listBox().count(), 97);

    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 8, 1)));

    EXPECT_EQ(listBox().currentRow(), 96);
    EXPECT_EQ(mainControl<QLabel>("InfoLbl").text(), u"No data available for this date");
}

TEST_F(MainWindowTest, MovingOffAnOvulationDayStopsTheMascot) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=3/1/2010\n");
    start();
    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 3, 15)));
    ASSERT_TRUE(mainControl<AnimatedPicture>("RxGIFAnimator").animate());

    clickCell(QDate(2010, 3, 17));

    EXPECT_FALSE(mainControl<AnimatedPicture>("RxGIFAnimator").animate());
    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 17));
    EXPECT_EQ(listBox().currentRow(), 16);
}
