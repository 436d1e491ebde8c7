#include "controls/month_button.h"
#include "controls/radio_button.h"
#include "main_window_fixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// Last menstruation Monday 1 March 2010, the default lengths, goal "conceive".
const QByteArray marchFirst = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n";

struct MonthMarks {
    QDate shown;
    QList<int> menstruation;
    QList<int> fertile;

    // "Mar2010"
    std::string name() const { return shown.toString(u"MMMyyyy").toStdString(); }
    friend void PrintTo(const MonthMarks& m, std::ostream* os) { *os << m.name(); }
};

} // namespace

class MonthMarksTest : public MainWindowTest, public ::testing::WithParamInterface<MonthMarks> {};

TEST_P(MonthMarksTest, EachMonthShowsOnlyItsOwnDaysForTheMode) {
    writeSettings(marchFirst);
    TForm1& window = start();
    const MonthMarks& month = GetParam();

    calendar().setSelectedDate(DateValue::fromDate(month.shown));
    window.FertileDaysRBClick();
    EXPECT_EQ(markedDays(), month.fertile);
    EXPECT_EQ(calendar().MarkedColor(), QColor(0, 128, 0));

    radio("MenstruationRB").check(true);
    EXPECT_EQ(markedDays(), month.menstruation);
    EXPECT_EQ(calendar().MarkedColor(), QColor(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MonthMarksTest,
    ::testing::Values(MonthMarks{QDate(2010, 3, 20), {1, 29}, {11, 12, 13, 14, 15, 16}},
                      MonthMarks{QDate(2010, 4, 20), {26}, {8, 9, 10, 11, 12, 13}},
                      MonthMarks{QDate(2010, 5, 20), {24}, {6, 7, 8, 9, 10, 11}},
                      MonthMarks{QDate(2010, 6, 20), {}, {3, 4, 5}},
                      MonthMarks{QDate(2010, 7, 20), {}, {}},
                      // The same month a year on has no prognosis, so no marks.
                      MonthMarks{QDate(2011, 3, 20), {}, {}}),
    [](const auto& info) { return info.param.name(); });

TEST_F(MainWindowTest, MenstruationModeUncoversTheSetDateButton) {
    start();
    QTest::mouseClick(&radio("MenstruationRB"), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(mainControl<QGroupBox>("GroupBox2").isVisible());
    EXPECT_FALSE(mainControl<QGroupBox>("GroupBox2").isEnabled());
    EXPECT_TRUE(button("MDateSet").isVisible());

    QTest::mouseClick(&radio("FertileDaysRB"), Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(mainControl<QGroupBox>("GroupBox2").isVisible());
    EXPECT_TRUE(mainControl<QGroupBox>("GroupBox2").isEnabled());
    EXPECT_FALSE(button("MDateSet").isVisible());
    EXPECT_TRUE(radio("ConceiveRB").isChecked());
}

struct Navigation {
    const char* name;
    QDate from;
    void (TForm1::*step)();
    QDate to;
    const char* caption;

    friend void PrintTo(const Navigation& n, std::ostream* os) { *os << n.name; }
};

class NavigationTest : public MainWindowTest, public ::testing::WithParamInterface<Navigation> {};

TEST_P(NavigationTest, LandsOnTheMonthEdgeAndRewritesTheCaption) {
    writeSettings(marchFirst);
    TForm1& window = start();
    calendar().setSelectedDate(DateValue::fromDate(GetParam().from));

    (window.*GetParam().step)();

    EXPECT_EQ(calendar().SelectedDate().date(), GetParam().to);
    EXPECT_EQ(mainControl<MonthButton>("TodayBtn").text(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, NavigationTest,
    ::testing::Values(
        Navigation{"NextFromJanuary31",
                   {2010, 1, 31},
                   &TForm1::SpeedButton5Click,
                   {2010, 2, 1},
                   "February, 2010"},
        Navigation{"NextFromDecember",
                   {2010, 12, 15},
                   &TForm1::SpeedButton5Click,
                   {2011, 1, 1},
                   "January, 2011"},
        Navigation{"PreviousFromMarch31",
                   {2010, 3, 31},
                   &TForm1::SpeedButton4Click,
                   {2010, 2, 28},
                   "February, 2010"},
        Navigation{"PreviousInLeapYear",
                   {2012, 3, 31},
                   &TForm1::SpeedButton4Click,
                   {2012, 2, 29},
                   "February, 2012"},
        Navigation{"PreviousFromJanuary",
                   {2011, 1, 1},
                   &TForm1::SpeedButton4Click,
                   {2010, 12, 31},
                   "December, 2010"},
        Navigation{"Today", {2010, 6, 3}, &TForm1::TodayBtnClick, {2010, 3, 15}, "March, 2010"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, NextMonthButtonMarksTheNewMonth) {
    writeSettings(marchFirst);
    start();

    QTest::mouseClick(&mainControl<QToolButton>("SpeedButton5"), Qt::LeftButton);

    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 4, 1));
    EXPECT_EQ(markedDays(), (QList<int>{8, 9, 10, 11, 12, 13}));
}

TEST_F(MainWindowTest, ClickOnADayRemarksAndSelectsIt) {
    writeSettings(marchFirst);
    TForm1& window = start();
    window.RxGIFAnimatorClick();
    ASSERT_EQ(window.helpTopic(), HelpTopicId::Mascot);

    clickCell(QDate(2010, 3, 14));

    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 14));
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
    EXPECT_EQ(markedDays(), (QList<int>{11, 12, 13, 14, 15, 16}));
    // A click or key move does not touch the month caption.
    EXPECT_EQ(mainControl<MonthButton>("TodayBtn").text(), u"March, 2010");
}
