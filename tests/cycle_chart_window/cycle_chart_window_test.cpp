// The cycle chart as the user reaches it: beside the running main window, on a settings
// file that holds a history and a journal with every kind of entry.
#include "cycle_chart_window/cycle_chart_window.h"
#include "cycle_chart_window/temperature_chart.h"
#include "engine/date_text.h"
#include "history_window/history_window.h"
#include "journal/journal.h"
#include "journal_window/journal_window.h"
#include "tests/support/program_test.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <functional>
#include <memory>
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QXYSeries>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

using Day = JournalDay;

// Has to agree with MDate in settingsWithHistory, which spells the same day as 3/1/2010, month
// first.
const QDate LastMenstruation(2010, 3, 1);
// Two cycles before the last menstruation date, of 28 and 30 days; today is day 15 of
// the running one.
const QList<QDate> Starts{QDate(2010, 1, 2), QDate(2010, 1, 30), LastMenstruation};

QByteArray settingsWithHistory() {
    QByteArray text = "[LAST_MENSTRUATION]\nMDate=3/1/2010\nMDateLocale=en\n"
                      "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n"
                      "[PERIOD_HISTORY]\n";
    // Only the two past cycles are listed as history; the third start is the last menstruation
    // date, already written as MDate.
    for (const QDate& start : Starts.first(2))
        text += "start=" + start.toString(Qt::ISODate).toLatin1() + '\n';
    return text;
}

// The second cycle's days by cycle day: bleeding on days 1 to 5, low readings up to day 12
// with a disturbed high one on day 8, three higher ones from day 13, the third 0.25 °C
// over the cover line of 36.50 °C (the plain case of the 3-over-6 rule), and mucus.
QMap<int, Day> secondCycle() {
    QMap<int, Day> days;
    // Readings are whole hundredths of a degree Celsius. The remainder picks the value: day 1 gets
    // 3645, day 2 gets 3650 and day 3 gets 3640. The highest of them, 3650, becomes the cover
    // line.
    const int low[] = {3640, 3645, 3650};
    for (int cycleDay = 1; cycleDay <= 12; ++cycleDay)
        days[cycleDay].temperature = low[cycleDay % 3];
    // Replaces the low value the loop gave day 8. Were it counted among the six readings before
    // day 13, the cover line would be 36.90 °C, above every later reading, and there would be no
    // rise to confirm.
    days[8].temperature = 3690;
    days[8].disturbance = Day::Disturbance::Alcohol;
    days[13].temperature = 3660;
    days[14].temperature = 3665;
    days[15].temperature = 3675;
    // These stay above the cover line and are the highest undisturbed readings, which the test
    // uses as the upper bound for the rise line.
    for (int cycleDay = 16; cycleDay <= 20; ++cycleDay)
        days[cycleDay].temperature = 3680;
    const Day::Bleeding bleeding[] = {Day::Bleeding::Heavy, Day::Bleeding::Heavy,
                                      Day::Bleeding::Medium, Day::Bleeding::Light,
                                      Day::Bleeding::Spotting};
    for (int cycleDay = 1; cycleDay <= 5; ++cycleDay)
        days[cycleDay].bleeding = bleeding[cycleDay - 1];
    days[9].mucus = Day::Mucus::Moist;
    days[11].mucus = Day::Mucus::Creamy;
    days[12].mucus = Day::Mucus::ClearStretchy;
    days[14].mucus = Day::Mucus::Dry;
    return days;
}

// Finds a series by its name, or returns null if the chart has none. The cast is unchecked, so the
// name must belong to a series derived from QXYSeries.
const QXYSeries* seriesOf(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name)
            return static_cast<const QXYSeries*>(series);
    return nullptr;
}

// A missing series and an empty one both give an empty list; a test that must tell them apart asks
// seriesOf instead.
QList<QPointF> pointsOf(const QChart& chart, const QString& name) {
    const QXYSeries* series = seriesOf(chart, name);
    return series ? series->points() : QList<QPointF>{};
}

// The mucus symbols are a graphics item on the chart and not a series, so they are looked for by
// type among the chart's direct children.
const MucusRow* mucusOf(const QChart& chart) {
    for (const QGraphicsItem* item : chart.childItems())
        if (const auto* row = dynamic_cast<const MucusRow*>(item))
            return row;
    return nullptr;
}

// The points of the readings at `cycleDays`, each the reading in the scale shown.
QList<QPointF> readingsAt(const QList<int>& cycleDays, const QMap<int, double>& shown) {
    // Each day asked for must have a reading, as the optional is dereferenced unchecked. Day 13
    // holds 3660, so with the Fahrenheit table its point is (13, 97.88). A value missing from the
    // table would come out as 0.
    const QMap<int, Day> days = secondCycle();
    QList<QPointF> points;
    for (const int cycleDay : cycleDays)
        points.append({qreal(cycleDay), shown.value(*days.value(cycleDay).temperature)});
    return points;
}

// Runs the program on the settings above with the second cycle's days in its journal; the first
// and the running cycle have no entries. chart, text and click work on m_window, so a test must
// call open before it uses them.
class CycleChartWindowTest : public ProgramTest {
protected:
    void SetUp() override {
        // The settings must be on disk before the program starts, and the journal must be open
        // before days are saved to it.
        writeSettings(settingsWithHistory());
        start();
        Journal& journal = program().journal();
        journal.open();
        const QMap<int, Day> days = secondCycle();
        // The map's keys are cycle days counted from 1, so day 1 falls on the start date itself,
        // hence the key less one.
        for (auto day = days.cbegin(); day != days.cend(); ++day)
            journal.save(Starts.at(1).addDays(day.key() - 1), day.value());
    }

    // Shows the chart of the cycle that contains the given day, which need not be its first. The
    // fixture keeps the window, and a second call replaces it.
    CycleChartWindow& open(QDate day) {
        m_window = std::make_unique<CycleChartWindow>(app(), program().journal(), Starts, day,
                                                      &mainWindow());
        m_window->show();
        // Waits until the window is on screen, so that the clicks that follow meet a window that
        // is really shown.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        return *m_window;
    }
    const QChart& chart() const { return *findControl<QChartView>(*m_window, "Chart").chart(); }
    QString text(const char* label) const { return findControl<QLabel>(*m_window, label).text(); }
    void click(const char* button) const {
        QTest::mouseClick(&findControl<QPushButton>(*m_window, button), Qt::LeftButton);
    }

    // As a member of the derived fixture it is destroyed before anything the ProgramTest base
    // holds as members.
    std::unique_ptr<CycleChartWindow> m_window;
};

// One locale with the values its chart must show. The converted readings are written out instead
// of computed, so the test does not repeat the conversion it checks.
struct ScaleCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* unit;
    QMap<int, double> shown; // hundredths of a degree Celsius and the value drawn
    // In the scale shown, like the values of the map: it equals the entry for 3650.
    double coverLine;

    // GoogleTest finds this by its name and prints the case's name in messages instead of the
    // struct's raw bytes.
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class CycleChartScaleTest : public CycleChartWindowTest,
                            public ::testing::WithParamInterface<ScaleCase> {};

// Every series read back point by point: the undisturbed readings on the line, the
// disturbed one beside it, the cover line and the day it is confirmed, the bleeding's
// blocks and the mucus symbols; the readings in the locale's scale.
TEST_P(CycleChartScaleTest, DrawsEveryKindOfEntryOfTheCycle) {
    const ScaleCase& c = GetParam();
    // Must be in force before the window is built and until the test ends, since the expected
    // label text below is formatted with the default locale too.
    const ScopedLocale locale(QLocale(c.language, c.territory));
    // Opens on day 10, so the window has to find the cycle's start from a day in its middle.
    open(Starts.at(1).addDays(9));
    const QChart& shown = chart();

    QList<int> undisturbed;
    for (int cycleDay = 1; cycleDay <= 20; ++cycleDay)
        if (cycleDay != 8)
            undisturbed.append(cycleDay);
    // QPointF compares with a small tolerance, so rounding in the conversion to Fahrenheit does no
    // harm.
    EXPECT_EQ(pointsOf(shown, temperatureSeriesName()), readingsAt(undisturbed, c.shown));
    EXPECT_EQ(pointsOf(shown, disturbedSeriesName()), readingsAt({8}, c.shown));
    const QXYSeries* disturbed = seriesOf(shown, disturbedSeriesName());
    ASSERT_NE(disturbed, nullptr);
    EXPECT_EQ(disturbed->brush().style(), Qt::NoBrush) << "a disturbed reading is hollow";

    const QList<QPointF> cover = pointsOf(shown, coverLineSeriesName());
    ASSERT_EQ(cover.size(), 2);
    EXPECT_EQ(cover.at(0), QPointF(1, c.coverLine));
    // The line spans the whole cycle: from January 30 to March 1, 2010 there are 30 days.
    EXPECT_EQ(cover.at(1), QPointF(30, c.coverLine));
    const QList<QPointF> rise = pointsOf(shown, riseSeriesName());
    ASSERT_EQ(rise.size(), 2);
    // Both points share one x, which makes a vertical line. It has to start below the cover line
    // and end above 36.80 °C, the highest undisturbed reading.
    EXPECT_EQ(rise.at(0).x(), 15) << "the third higher reading's day";
    EXPECT_EQ(rise.at(1).x(), 15);
    EXPECT_LT(rise.at(0).y(), c.coverLine);
    EXPECT_GT(rise.at(1).y(), c.shown.value(3680));

    // The blocks lie below every reading.
    const struct {
        Day::Bleeding bleeding;
        QList<qreal> cycleDays;
    } blocks[] = {{Day::Bleeding::Spotting, {5}},
                  {Day::Bleeding::Light, {4}},
                  {Day::Bleeding::Medium, {3}},
                  {Day::Bleeding::Heavy, {1, 2}}};
    for (const auto& b : blocks) {
        // Each strength of bleeding has a series of its own, with a point's x as the cycle day.
        // 3640 is the lowest reading, so a block below it lies below them all.
        const QList<QPointF> points = pointsOf(shown, bleedingSeriesName(b.bleeding));
        QList<qreal> cycleDays;
        for (const QPointF& point : points) {
            cycleDays.append(point.x());
            EXPECT_LT(point.y(), c.shown.value(3640));
        }
        EXPECT_EQ(cycleDays, b.cycleDays) << bleedingSeriesName(b.bleeding).toStdString();
    }

    const MucusRow* mucus = mucusOf(shown);
    ASSERT_NE(mucus, nullptr);
    // Only days with a mucus entry have a symbol, in the order of the days; days 10 and 13 are
    // simply absent.
    EXPECT_EQ(mucus->symbols(),
              (QList<MucusRow::Symbol>{{9, u"m"_s}, {11, u"S"_s}, {12, u"S+"_s}, {14, u"d"_s}}));

    // Day 15 is 14 days after the start: February 13, 2010. Only the beginning is compared,
    // because the label goes on with the cover line's temperature.
    EXPECT_TRUE(text("RiseLbl").startsWith(
        u"Temperature rise confirmed on %1: evening of the third higher reading."_s.arg(
            shortDateText(Starts.at(1).addDays(14)))))
        << text("RiseLbl").toStdString();
    // The locale writes the number, so the German case expects "36,50 °C" with a comma and the
    // American one "97.70 °F". The unit is a UTF-8 literal, hence fromUtf8.
    EXPECT_TRUE(text("RiseLbl").contains(QLocale().toString(c.coverLine, 'f', 2) + u' ' +
                                         QString::fromUtf8(c.unit)));
}

// The Fahrenheit values are Celsius times 1.8 plus 32: 36.40 gives 65.52 + 32 = 97.52. Every
// reading used in secondCycle needs an entry, the disturbed 3690 included.
INSTANTIATE_TEST_SUITE_P(Locales, CycleChartScaleTest,
                         ::testing::Values(ScaleCase{"FahrenheitInTheUS",
                                                     QLocale::English,
                                                     QLocale::UnitedStates,
                                                     "°F",
                                                     {{3640, 97.52},
                                                      {3645, 97.61},
                                                      {3650, 97.70},
                                                      {3660, 97.88},
                                                      {3665, 97.97},
                                                      {3675, 98.15},
                                                      {3680, 98.24},
                                                      {3690, 98.42}},
                                                     97.70},
                                           ScaleCase{"CelsiusInGermany",
                                                     QLocale::German,
                                                     QLocale::Germany,
                                                     "°C",
                                                     {{3640, 36.40},
                                                      {3645, 36.45},
                                                      {3650, 36.50},
                                                      {3660, 36.60},
                                                      {3665, 36.65},
                                                      {3675, 36.75},
                                                      {3680, 36.80},
                                                      {3690, 36.90}},
                                                     36.50}),
                         [](const auto& info) { return std::string(info.param.name); });

// Previous and Next walk the history's cycles, the running one last, and stop at the ends.
TEST_F(CycleChartWindowTest, PreviousAndNextWalkTheCycles) {
    open(Starts.at(1));
    // Asks the window again at each call, so it follows the clicks. It needs a readable journal,
    // since shownCycle gives null otherwise.
    const auto shownFirst = [this] { return m_window->shownCycle()->first; };
    EXPECT_EQ(shownFirst(), Starts.at(1));

    click("NextCycleBtn");
    EXPECT_EQ(shownFirst(), LastMenstruation);
    EXPECT_FALSE(findControl<QPushButton>(*m_window, "NextCycleBtn").isEnabled());
    // SetUp saved days for the second cycle alone, so the running one must show none of the
    // readings drawn just before.
    EXPECT_TRUE(pointsOf(chart(), temperatureSeriesName()).isEmpty());
    EXPECT_EQ(seriesOf(chart(), coverLineSeriesName()), nullptr) << "no rise, no cover line";
    EXPECT_FALSE(text("RiseLbl").startsWith(u"Temperature rise confirmed"_s));

    // Two clicks lead from the running cycle past the second to the first.
    click("PreviousCycleBtn");
    click("PreviousCycleBtn");
    EXPECT_EQ(shownFirst(), Starts.at(0));
    EXPECT_FALSE(findControl<QPushButton>(*m_window, "PreviousCycleBtn").isEnabled());
    click("NextCycleBtn");
    EXPECT_EQ(shownFirst(), Starts.at(1));
    // Of the cycle's 20 readings the disturbed one on day 8 is left out, which leaves 19. The
    // chart must be filled again on the way back.
    EXPECT_EQ(pointsOf(chart(), temperatureSeriesName()).size(), 19);
}

// Derives from ProgramTest directly, because the SetUp of CycleChartWindowTest would save days
// into the journal, which cannot work with this file. The bad file has to be in place before the
// program starts.
class CycleChartUnreadableTest : public ProgramTest {
protected:
    void SetUp() override {
        directory.write(u"Zindara.db"_s, NotADatabase);
        writeSettings(settingsWithHistory());
        start();
    }

    // Kept so that the test can compare the file with the very bytes SetUp wrote.
    const QByteArray NotADatabase = QByteArray(4096, 'x');
};

// A journal that cannot be read is named, shown nothing of and left as it is.
TEST_F(CycleChartUnreadableTest, SaysWhyItShowsNothing) {
    bool ran = false;
    // Queued before the call below, because the checks must run while openCycleChart is still
    // showing the window. Closing the window at the end lets that call return.
    QTimer::singleShot(0, &mainWindow(), [&] {
        auto* window = mainWindow().findChild<CycleChartWindow*>();
        // Leaves ran false, so a window that was not opened fails the test instead of passing
        // unchecked.
        if (!window)
            return;
        ran = true;
        EXPECT_EQ(window->shownCycle(), nullptr);
        EXPECT_EQ(findControl<QLabel>(*window, "RiseLbl").text(),
                  u"The journal "_s + app().files().journalFile +
                      u" cannot be read: the file is not a database."_s);
        for (const char* button : {"PreviousCycleBtn", "NextCycleBtn"})
            EXPECT_FALSE(findControl<QPushButton>(*window, button).isEnabled()) << button;
        window->close();
    });
    mainWindow().openCycleChart(Starts.at(1));
    EXPECT_TRUE(ran);
    EXPECT_EQ(directory.read(u"Zindara.db"_s), NotADatabase);
}

TEST_F(CycleChartWindowTest, HelpOpensTheCycleChartTopic) {
    open(Starts.at(1));
    click("HelpBtn");
    // The whole list is compared, so a second request from the same click would fail as well.
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::CycleChart});
}

// From the History window, the selected period's cycle: the window opened through the main
// window's routine, with the journal's days of that cycle.
TEST_F(CycleChartWindowTest, TheHistoryWindowOpensTheSelectedPeriodsCycle) {
    mainWindow().ListBtnClick(); // the History button lies in the list panel
    QList<QDate> shown;
    QTimer::singleShot(0, &mainWindow(), [&] {
        auto* history = mainWindow().findChild<HistoryWindow*>();
        if (!history)
            return;
        auto& list = findControl<QTreeWidget>(*history, "HistoryList");
        // Newest first: the running cycle, then the two past ones.
        for (const int row : {1, 0, 2}) {
            // Must be queued before the click on ChartBtn: that click shows the chart, and this
            // callback notes its cycle and closes it so that the loop can go on to the next row.
            QTimer::singleShot(0, history, [&] {
                if (auto* chart = mainWindow().findChild<CycleChartWindow*>()) {
                    shown.append(chart->shownCycle()->first);
                    QTest::mouseClick(&findControl<QPushButton>(*chart, "CloseBtn"),
                                      Qt::LeftButton);
                }
            });
            // visualItemRect gives coordinates of the viewport, so the click has to go there and
            // not to the list itself.
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(list.topLevelItem(row)).center());
            QTest::mouseClick(&findControl<QPushButton>(*history, "ChartBtn"), Qt::LeftButton);
        }
        history->close();
    });
    QTest::mouseClick(&mainControl<QPushButton>("HistoryBtn"), Qt::LeftButton);
    // The rows were clicked in the order 1, 0, 2, so the second cycle comes first, then the
    // running one, then the oldest. A chart that did not open leaves its date out and the lists
    // differ.
    EXPECT_EQ(shown, (QList<QDate>{Starts.at(1), LastMenstruation, Starts.at(0)}));
}

// From the journal window, the shown day's cycle, with what was typed there saved first.
TEST_F(CycleChartWindowTest, TheJournalWindowOpensTheShownDaysCycle) {
    const QDate day = Starts.at(1).addDays(24); // day 25, no reading yet
    // Filled inside the callbacks and checked after openJournal returns, when both windows are
    // closed.
    QList<QPointF> readings;
    QDate shown;
    QTimer::singleShot(0, &mainWindow(), [&] {
        auto* journal = mainWindow().findChild<JournalWindow*>();
        if (!journal)
            return;
        auto& temperature = findControl<QWidget>(*journal, "TemperatureEdit");
        temperature.setFocus();
        // The test sets no locale of its own, so it relies on the one ProgramTest runs under to
        // take this as Fahrenheit.
        QTest::keyClicks(&temperature, u"97.70"_s);
        // Runs while the chart opened by the click below is up, and closes it again so that the
        // journal window can be closed after it.
        QTimer::singleShot(0, journal, [&] {
            if (auto* chart = mainWindow().findChild<CycleChartWindow*>()) {
                shown = chart->shownCycle()->first;
                readings = pointsOf(*findControl<QChartView>(*chart, "Chart").chart(),
                                    temperatureSeriesName());
                QTest::mouseClick(&findControl<QPushButton>(*chart, "CloseBtn"), Qt::LeftButton);
            }
        });
        QTest::mouseClick(&findControl<QPushButton>(*journal, "CycleChartBtn"), Qt::LeftButton);
        journal->close();
    });
    mainWindow().openJournal(day);
    EXPECT_EQ(shown, Starts.at(1));
    // Stops the test here, since last() must not be called on an empty list.
    ASSERT_FALSE(readings.isEmpty());
    // The saved readings end on day 20, so the last point can only be the one typed for day 25.
    EXPECT_EQ(readings.last(), QPointF(25, 97.70)) << "the typed reading, in °F";
}

// A control, named by its window and its object name, and the status bar text expected while the
// mouse is over it.
struct HoverCase {
    const char* window;
    const char* control;
    const char* text;

    friend void PrintTo(const HoverCase& h, std::ostream* os) { *os << h.control; }
};

// Builds a window directly and shows it without its opener, so the test goes on at once and needs
// no timer. The window is not kept in m_window, so chart, text and click cannot be used on it.
class CycleChartHoverTest : public CycleChartWindowTest,
                            public ::testing::WithParamInterface<HoverCase> {
protected:
    // The window of `name` as its opener makes it.
    std::unique_ptr<ProgramDialog> make(std::string_view name) {
        if (name == "HistoryWindow")
            return std::make_unique<HistoryWindow>(app(), mainWindow().loadedSettings(),
                                                   program().journal(), &mainWindow());
        if (name == "JournalWindow")
            return std::make_unique<JournalWindow>(app(), program().journal(), Starts.at(1),
                                                   &mainWindow());
        // Any name other than the two above ends up here, so a misspelt window name gives the
        // chart window.
        return std::make_unique<CycleChartWindow>(app(), program().journal(), Starts, Starts.at(1),
                                                  &mainWindow());
    }
};

// Each control of the chart, and each button that opens it, explains itself in the status
// bar and in a tooltip; the letters of its window's controls are all different.
TEST_P(CycleChartHoverTest, SaysWhatTheControlDoesAndHasALetterOfItsOwn) {
    const HoverCase& c = GetParam();
    const std::unique_ptr<ProgramDialog> window = make(c.window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto& control = findControl<QWidget>(*window, c.control);
    // In a scroll area, such as the chart view, the viewport covers the inside and receives the
    // mouse, so the pointer is aimed at its centre.
    QWidget* surface = &control;
    if (auto* view = qobject_cast<QAbstractScrollArea*>(&control))
        surface = view->viewport();
    // The move goes to the native window in its coordinates, so Qt itself has to find the control
    // under the pointer, as it does for a real mouse.
    QTest::mouseMove(window->windowHandle(),
                     surface->mapTo(window.get(), surface->rect().center()));
    EXPECT_EQ(findControl<QLabel>(*window, "StatusText").text(), QString::fromUtf8(c.text));
    EXPECT_FALSE(control.toolTip().isEmpty());

    QStringList letters;
    // Takes the character after an ampersand, the key that works with Alt: "&Next" gives "n".
    // Lower case makes "&N" and "&n" count as the same key.
    const QRegularExpression letter(u"&([^&])"_s);
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            text = button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(child))
            text = label->text();
        if (const QRegularExpressionMatch found = letter.match(text); found.hasMatch())
            letters.append(found.captured(1).toLower());
    }
    // Only a button must have a letter; the chart and the labels among the cases may go without.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        EXPECT_TRUE(button->text().contains(u'&')) << button->text().toStdString();
    }
    // The set drops repeats, so letters p, n, p would count 3 against 2 and fail.
    const QStringList distinct(QSet<QString>(letters.cbegin(), letters.cend()).values());
    EXPECT_EQ(letters.size(), distinct.size()) << letters.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CycleChartHoverTest,
    ::testing::Values(
        HoverCase{"CycleChartWindow", "Chart",
                  "Hollow points are disturbed readings, left out; the dashed line is the cover "
                  "line"},
        HoverCase{"CycleChartWindow", "RiseLbl",
                  "Three readings over the six before them, as the symptothermal methods count "
                  "them"},
        HoverCase{"CycleChartWindow", "DisclaimerLbl",
                  "Read this before you rely on any fertile day"},
        HoverCase{"CycleChartWindow", "PreviousCycleBtn", "Show the cycle before this one"},
        HoverCase{"CycleChartWindow", "NextCycleBtn", "Show the cycle after this one"},
        HoverCase{"HistoryWindow", "ChartBtn",
                  "The selected period's cycle as a chart of its temperatures, bleeding and "
                  "mucus"},
        HoverCase{"JournalWindow", "CycleChartBtn",
                  "Save this day and show its cycle's temperatures, bleeding and mucus as a "
                  "chart"}),
    [](const auto& info) { return std::string(info.param.control); });

} // namespace
