// The history window as the user reaches it: from the History button of the wide main
// window, on a settings file that holds a history.
#include "controls/date_field.h"
#include "controls/number_field.h"
#include "engine/date_text.h"
#include "engine/disclaimer.h"
#include "history_window/cycle_chart.h"
#include "history_window/history_window.h"
#include "journal/journal.h"
#include "journal_window/journal_window.h"
#include "settings_dialog/settings_form.h"
#include "tests/controls/focus_frame_probe.h"
#include "tests/journal/bleeding_days.h"
#include "tests/support/program_test.h"
#include "tests/support/qt_printers.h"

#include <functional>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QValueAxis>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

using Box = ScriptedMessageBoxes::Box;

const QDate LastMenstruation(2010, 3, 1);

// The first days of cycles of `lengths`, oldest first, the last one ending the day before
// the last menstruation.
QList<QDate> startsOf(const QList<int>& lengths) {
    QList<QDate> starts;
    QDate start = LastMenstruation;
    for (qsizetype i = lengths.size() - 1; i >= 0; --i) {
        start = start.addDays(-lengths.at(i));
        starts.prepend(start);
    }
    return starts;
}

QByteArray settingsWith(const QList<QDate>& starts) {
    QByteArray text = "[LAST_MENSTRUATION]\nMDate=3/1/2010\nMDateLocale=en\n"
                      "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n"
                      "[PERIOD_HISTORY]\n";
    for (const QDate& start : starts)
        text += "start=" + start.toString(Qt::ISODate).toLatin1() + '\n';
    return text;
}

QList<QPointF> pointsOf(const QChart& chart, const QString& name) {
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name)
            return static_cast<QLineSeries*>(series)->points();
    return {};
}

// The line through the lengths, drawn over the chart.
const CycleLines* linesOf(const QChart& chart) {
    for (const QGraphicsItem* item : chart.childItems())
        if (const auto* lines = dynamic_cast<const CycleLines*>(item))
            return lines;
    return nullptr;
}

qreal at(QDate date) {
    return static_cast<qreal>(date.startOfDay(Qt::UTC).toMSecsSinceEpoch());
}

class HistoryWindowTest : public ProgramTest {
protected:
    void startOn(const QList<int>& lengths) {
        writeSettings(settingsWith(startsOf(lengths)));
        start();
        mainWindow().ListBtnClick(); // the button lies in the list panel
    }

    // Opens the window with the History button, runs `whileOpen` on it, and closes it.
    void openHistory(const std::function<void(HistoryWindow&)>& whileOpen) {
        bool ran = false;
        QTimer::singleShot(0, &mainWindow(), [&] {
            auto* window = mainWindow().findChild<HistoryWindow*>();
            if (window) {
                ran = true;
                whileOpen(*window);
                window->close();
            }
        });
        QTest::mouseClick(&mainControl<QPushButton>("HistoryBtn"), Qt::LeftButton);
        EXPECT_TRUE(ran) << "no history window opened";
    }

    static QString text(const HistoryWindow& window, const char* label) {
        const QLabel& found = findControl<QLabel>(window, label);
        return found.isVisible() ? found.text() : QString();
    }
    static QList<QStringList> rows(const HistoryWindow& window) {
        const QTreeWidget& list = findControl<QTreeWidget>(window, "HistoryList");
        QList<QStringList> shown;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            shown.append({list.topLevelItem(i)->text(0), list.topLevelItem(i)->text(1)});
        return shown;
    }
};

struct ViewCase {
    const char* name;
    QList<int> lengths;
    QList<QStringList> firstRows; // newest first
    const char* statistics;
    const char* calendarMethod;
    bool disclaimer;

    friend void PrintTo(const ViewCase& v, std::ostream* os) { *os << v.name; }
};

class HistoryViewTest : public HistoryWindowTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(HistoryViewTest, ShowsTheCyclesTheirChartAndTheCalendarMethod) {
    const ViewCase& c = GetParam();
    startOn(c.lengths);
    const QList<QDate> starts = startsOf(c.lengths);

    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(rows(window).first(c.firstRows.size()), c.firstRows);
        EXPECT_EQ(rows(window).size(), c.lengths.size() + 1);
        EXPECT_EQ(text(window, "StatisticsLbl"), QString::fromUtf8(c.statistics));
        EXPECT_EQ(text(window, "CalendarMethodLbl"), QString::fromUtf8(c.calendarMethod));
        EXPECT_EQ(text(window, "DisclaimerLbl"),
                  c.disclaimer ? calendarMethodWarning() : QString());

        const QChart* chart = findControl<QChartView>(window, "CycleChart").chart();
        ASSERT_NE(chart, nullptr);
        QList<QPointF> lengths;
        for (qsizetype i = 0; i < starts.size(); ++i)
            lengths.append({at(starts.at(i)), static_cast<qreal>(c.lengths.at(i))});
        EXPECT_EQ(pointsOf(*chart, u"Cycle length"_s), lengths);
        EXPECT_EQ(pointsOf(*chart, u"Cycle length setting"_s),
                  (QList<QPointF>{{at(starts.first()), 28}, {at(LastMenstruation), 28}}));
        const CycleLines* lines = linesOf(*chart);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->runs(), QList<QList<QPointF>>{lengths});
    });
}

INSTANTIATE_TEST_SUITE_P(
    Histories, HistoryViewTest,
    ::testing::Values(
        ViewCase{"SevenCycles",
                 {26, 30, 28, 31, 27, 29, 32},
                 {{u"3/1/2010"_s, u"current, day 15"_s}, {u"1/28/2010"_s, u"32 days"_s}},
                 "Over the last 7 cycles: average 29.0 days, shortest 26 days, longest 32 days, "
                 "spread (standard deviation) 2.2 days.",
                 "By the calendar method, the fertile days of this cycle are day 8 to day 21 "
                 "(shortest cycle 26 - 18, longest cycle 32 - 11): 3/8/2010 to 3/21/2010.",
                 true},
        ViewCase{"ThreeCycles",
                 {28, 25, 30},
                 {{u"3/1/2010"_s, u"current, day 15"_s},
                  {u"1/30/2010"_s, u"30 days"_s},
                  {u"1/5/2010"_s, u"25 days"_s}},
                 "Over the last 3 cycles: average 27.7 days, shortest 25 days, longest 30 days, "
                 "spread (standard deviation) 2.5 days.",
                 "The calendar method needs at least 6 cycles; 3 more cycles are needed.",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// The rounded average goes through Apply's write, and the main window reloads from it.
TEST_F(HistoryWindowTest, TheAverageBecomesTheCycleLengthAsApplyWouldSetIt) {
    startOn({26, 30, 28, 31, 27, 29, 32, 30});
    const QByteArray before = settingsBytes();

    openHistory([&](HistoryWindow& window) {
        QTest::mouseClick(&findControl<QPushButton>(window, "UseAverageBtn"), Qt::LeftButton);
        EXPECT_TRUE(window.cycleLengthChanged());
    });

    // 233 days over 8 cycles: 29.1 days.
    EXPECT_EQ(settingsBytes(), QByteArray(before).replace("period=28", "period=29"));
    EXPECT_EQ(mainWindow().settings().CycleLength, 29);
    EXPECT_TRUE(mainWindow().listCollapsed());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Without a cycle that counts there is no average to take: no past date, or only a gap.
struct AverageCase {
    const char* name;
    QList<int> lengths;
    bool usable;

    friend void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.name; }
};

class UseAverageTest : public HistoryWindowTest,
                       public ::testing::WithParamInterface<AverageCase> {};

TEST_P(UseAverageTest, NeedsACycleThatCounts) {
    startOn(GetParam().lengths);
    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(findControl<QPushButton>(window, "UseAverageBtn").isEnabled(), GetParam().usable);
    });
}

INSTANTIATE_TEST_SUITE_P(Histories, UseAverageTest,
                         ::testing::Values(AverageCase{"NoPastDate", {}, false},
                                           AverageCase{"OnlyAGap", {400}, false},
                                           AverageCase{"AGapAndACycle", {400, 27}, true},
                                           AverageCase{"OneCycle", {27}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The settings dialog shows the length the history wrote, so that its next Apply, after a
// change of another length only, keeps it.
TEST_F(HistoryWindowTest, TheSettingsDialogShowsTheAverageTaken) {
    startOn({26, 30, 28, 31, 27, 29, 32, 30});
    const QByteArray before = settingsBytes();
    openHistory([&](HistoryWindow& window) {
        QTest::mouseClick(&findControl<QPushButton>(window, "UseAverageBtn"), Qt::LeftButton);
    });

    TSettingsForm& dialog = settingsDialog();
    EXPECT_EQ(findControl<NumberField>(dialog, "SpinEdit2").text(), u"29"_s);
    EXPECT_FALSE(dialog.SettingsChanged());
    findControl<NumberField>(dialog, "SpinEdit1").setValue(4);
    dialog.ApplyBtnClick();

    EXPECT_EQ(settingsBytes(),
              QByteArray(before).replace("period=28", "period=29").replace("menses=5", "menses=4"));
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

// After a first load that failed, the settings in memory were never loaded: the window
// says so and writes nothing from them.
TEST_F(HistoryWindowTest, AfterAFailedLoadItSaysWhyAndWritesNothing) {
    const QByteArray broken =
        settingsWith(startsOf({26, 30, 28, 31, 27, 29, 32})).replace("period=28", "period=abc");
    writeSettings(broken);
    start();
    mainWindow().ListBtnClick();
    boxes.clear();

    openHistory([&](HistoryWindow& window) {
        EXPECT_TRUE(rows(window).isEmpty());
        EXPECT_EQ(text(window, "StatisticsLbl"),
                  u"Your settings did not load from the settings file, so the history cannot "
                  u"be shown or changed: it depends on them. Once they load without an error, "
                  u"open this window again."_s);
        EXPECT_EQ(text(window, "CalendarMethodLbl"), QString());
        EXPECT_EQ(text(window, "DisclaimerLbl"), QString());
        for (const char* name : {"RemoveBtn", "AddBtn", "UseAverageBtn"}) {
            auto& button = findControl<QPushButton>(window, name);
            EXPECT_FALSE(button.isEnabled()) << name;
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        EXPECT_FALSE(findControl<DateField>(window, "AddDateField").isEnabled());
    });

    EXPECT_EQ(settingsBytes(), broken);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

// A typed date long before the others (a year 1 for 2009) opens no cycle but a gap: the
// window opens whole, and the statistics, the chart and the calendar method leave it out.
TEST_F(HistoryWindowTest, ADateCenturiesAgoIsAGapLeftOutOfTheStatistics) {
    const QList<int> lengths{26, 30, 28, 31, 27, 29, 32};
    const QList<QDate> starts = startsOf(lengths);
    writeSettings(settingsWith(QList<QDate>{QDate(1, 1, 1)} + starts));
    start();
    mainWindow().ListBtnClick();

    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(rows(window).size(), 9);
        EXPECT_EQ(rows(window).last(), (QStringList{u"1/1/0001"_s, u"gap, 733,628 days"_s}));
        EXPECT_EQ(text(window, "StatisticsLbl"),
                  u"Over the last 7 cycles: average 29.0 days, shortest 26 days, longest 32 "
                  u"days, spread (standard deviation) 2.2 days."_s);
        EXPECT_EQ(text(window, "CalendarMethodLbl"),
                  u"By the calendar method, the fertile days of this cycle are day 8 to day 21 "
                  u"(shortest cycle 26 - 18, longest cycle 32 - 11): 3/8/2010 to 3/21/2010."_s);
        EXPECT_EQ(text(window, "GapsLbl"),
                  u"1 gap of more than 180 days is not a cycle: the statistics and the chart "
                  u"leave it out."_s);
        EXPECT_FALSE(findControl<QPushButton>(window, "RemoveBtn").isEnabled());

        const auto& field = findControl<DateField>(window, "AddDateField");
        EXPECT_EQ(field.minimumDate(), earliestShortDate());
        EXPECT_EQ(field.date(), QDate(1, 1, 1));

        const QChart* chart = findControl<QChartView>(window, "CycleChart").chart();
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(pointsOf(*chart, u"Cycle length"_s).size(), lengths.size());
        EXPECT_EQ(pointsOf(*chart, u"Cycle length"_s).first(),
                  QPointF(at(starts.first()), lengths.first()));
        const CycleLines* lines = linesOf(*chart);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->runs(), QList<QList<QPointF>>{pointsOf(*chart, u"Cycle length"_s)});
    });
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

// A gap between recorded cycles breaks the chart's line: no line is drawn through days of
// which nothing is known.
TEST_F(HistoryWindowTest, AGapBetweenCyclesBreaksTheChartsLine) {
    const QList<int> lengths{26, 30, 28, 181, 31, 27, 29};
    const QList<QDate> starts = startsOf(lengths);
    writeSettings(settingsWith(starts));
    start();
    mainWindow().ListBtnClick();

    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(rows(window).at(4),
                  (QStringList{shortDateText(starts.at(3)), u"gap, 181 days"_s}));
        EXPECT_EQ(text(window, "StatisticsLbl"),
                  u"Over the last 6 cycles: average 28.5 days, shortest 26 days, longest 31 "
                  u"days, spread (standard deviation) 1.9 days."_s);

        const QChart* chart = findControl<QChartView>(window, "CycleChart").chart();
        ASSERT_NE(chart, nullptr);
        const QList<QPointF> before{
            {at(starts.at(0)), 26}, {at(starts.at(1)), 30}, {at(starts.at(2)), 28}};
        const QList<QPointF> after{
            {at(starts.at(4)), 31}, {at(starts.at(5)), 27}, {at(starts.at(6)), 29}};
        EXPECT_EQ(pointsOf(*chart, u"Cycle length"_s), before + after);
        const CycleLines* lines = linesOf(*chart);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->runs(), (QList<QList<QPointF>>{before, after}));
        // Drawn as two lines of three points each, inside the plot area.
        ASSERT_FALSE(chart->plotArea().isEmpty());
        const QList<QPolygonF>& drawn = lines->lines();
        ASSERT_EQ(drawn.size(), 2);
        for (const QPolygonF& line : drawn) {
            EXPECT_EQ(line.size(), 3);
            for (const QPointF& point : line)
                EXPECT_TRUE(chart->plotArea().adjusted(-1, -1, 1, 1).contains(point))
                    << point.x() << ", " << point.y();
        }
    });
}

// Every recorded date is listed, however many; the statistics take the last 12 cycles.
TEST_F(HistoryWindowTest, ListsEveryRecordedDate) {
    startOn(QList<int>(58, 28) + QList<int>(12, 30));

    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(rows(window).size(), 71);
        EXPECT_EQ(text(window, "StatisticsLbl"),
                  u"Over the last 12 cycles: average 30.0 days, shortest 30 days, longest 30 "
                  u"days, spread (standard deviation) 0.0 days."_s);
        EXPECT_EQ(text(window, "SkippedLbl"), QString());
    });
}

// Tab going round the window lands on the list: its frame shows the focus, and the row the
// buttons act on is the selected one, the newest where none was chosen.
TEST_F(HistoryWindowTest, TheListShowsTheFocusAndTheRowTheButtonsTake) {
    startOn({28, 25, 30});

    openHistory([&](HistoryWindow& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        auto& list = findControl<QTreeWidget>(window, "HistoryList");
        findControl<QPushButton>(window, "CloseBtn").setFocus(Qt::TabFocusReason);
        list.setCurrentItem(nullptr);
        list.clearSelection();
        const QImage unfocused = list.grab().toImage();

        ASSERT_TRUE(tabTo(list));

        expectFocusFrame(list, unfocused, list.grab().toImage());
        EXPECT_EQ(list.currentItem(), list.topLevelItem(0));
        EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{list.topLevelItem(0)});
        // Its date is the last menstruation's, which the settings change, not this window.
        EXPECT_FALSE(findControl<QPushButton>(window, "RemoveBtn").isEnabled());
        EXPECT_TRUE(findControl<QPushButton>(window, "JournalBtn").isEnabled());
    });
}

// A click that brings the focus chooses the line under the pointer: the focus must not
// make another line current first and scroll the list away beneath the click.
TEST_F(HistoryWindowTest, AClickThatBringsTheFocusChoosesTheLineUnderIt) {
    startOn(QList<int>(40, 28));

    openHistory([&](HistoryWindow& window) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        auto& list = findControl<QTreeWidget>(window, "HistoryList");
        findControl<QPushButton>(window, "CloseBtn").setFocus(Qt::TabFocusReason);
        list.setCurrentItem(nullptr);
        list.clearSelection();
        QTreeWidgetItem* far = list.topLevelItem(30);
        list.scrollToItem(far);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(far).center());

        EXPECT_TRUE(list.hasFocus());
        EXPECT_EQ(list.currentItem(), far);
        EXPECT_EQ(list.selectedItems(), QList<QTreeWidgetItem*>{far});
    });
}

struct RemoveCase {
    const char* name;
    QMessageBox::StandardButton answer;
    bool removed;

    friend void PrintTo(const RemoveCase& r, std::ostream* os) { *os << r.name; }
};

class HistoryRemoveTest : public HistoryWindowTest,
                          public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(HistoryRemoveTest, RemovesTheSelectedDateOnlyWhenTheUserSaysYes) {
    const RemoveCase& c = GetParam();
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);
    boxes.answerNext(c.answer);

    openHistory([&](HistoryWindow& window) {
        auto& list = findControl<QTreeWidget>(window, "HistoryList");
        auto& remove = findControl<QPushButton>(window, "RemoveBtn");
        list.setCurrentItem(list.topLevelItem(0));
        EXPECT_FALSE(remove.isEnabled()) << "the last menstruation date is no past date";
        list.setCurrentItem(list.topLevelItem(2));
        QTest::mouseClick(&remove, Qt::LeftButton);
        EXPECT_EQ(rows(window).size(), c.removed ? 3 : 4);
    });

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(
        boxes.shown().first(),
        (Box{u"Remove a past period"_s, u"Remove 1/5/2010 from the history of your periods?"_s,
             QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}));
    EXPECT_EQ(settingsBytes(),
              settingsWith(c.removed ? QList<QDate>{starts.at(0), starts.at(2)} : starts));
}

INSTANTIATE_TEST_SUITE_P(Answers, HistoryRemoveTest,
                         ::testing::Values(RemoveCase{"Yes", QMessageBox::Yes, true},
                                           RemoveCase{"No", QMessageBox::No, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryWindowTest, AForgottenDateJoinsInItsPlace) {
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);
    const QDate forgotten = starts.first().addDays(-27);

    openHistory([&](HistoryWindow& window) {
        findControl<DateField>(window, "AddDateField").setDate(forgotten);
        QTest::mouseClick(&findControl<QPushButton>(window, "AddBtn"), Qt::LeftButton);
        EXPECT_EQ(rows(window).last(), (QStringList{u"11/11/2009"_s, u"27 days"_s}));
    });

    EXPECT_EQ(settingsBytes(), settingsWith(QList<QDate>{forgotten} + starts));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The field proposes 12/7/2009, a cycle before the oldest date; the user types another
// date over it, separators and all, and Enter adds the typed one.
TEST_F(HistoryWindowTest, AForgottenDateTypedWithItsSeparatorsIsAddedByEnter) {
    const QList<int> lengths{28, 28};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);

    openHistory([&](HistoryWindow& window) {
        // The keyboard, as the desktop gives it to a window that opens.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
        auto& field = findControl<DateField>(window, "AddDateField");
        ASSERT_EQ(field.shownDate(), QDate(2009, 12, 7));
        auto* text = field.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(text, nullptr);
        // The month part.
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(3, text->height() / 2));
        // Each key goes where the keyboard is, as the user's keys do.
        for (const char key : std::string_view("11/30/2009"))
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(rows(window).last(), (QStringList{u"11/30/2009"_s, u"35 days"_s}));
    });

    EXPECT_EQ(settingsBytes(), settingsWith(QList<QDate>{QDate(2009, 11, 30)} + starts));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

struct HoverCase {
    const char* control;
    const char* text;
    const char* accelerator; // the caption that carries the control's letter

    friend void PrintTo(const HoverCase& h, std::ostream* os) { *os << h.control; }
};

class HistoryHoverTest : public HistoryWindowTest,
                         public ::testing::WithParamInterface<HoverCase> {};

// Every control explains itself in the status bar and in a tooltip, and has its letter.
TEST_P(HistoryHoverTest, SaysWhatTheControlDoes) {
    const HoverCase& c = GetParam();
    startOn({26, 30, 28, 31, 27, 29, 32});

    openHistory([&](HistoryWindow& window) {
        auto& control = findControl<QWidget>(window, c.control);
        QWidget* surface = &control;
        if (auto* view = qobject_cast<QAbstractScrollArea*>(&control))
            surface = view->viewport();
        // The pointer moves onto it, as the window system reports it.
        QTest::mouseMove(window.windowHandle(), surface->mapTo(&window, surface->rect().center()));
        EXPECT_EQ(findControl<QLabel>(window, "StatusText").text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(control.toolTip().isEmpty());
        if (*c.accelerator) {
            const auto* caption = window.findChild<QWidget*>(QString::fromLatin1(c.accelerator));
            ASSERT_NE(caption, nullptr);
            const QString text = caption->property("text").toString();
            EXPECT_TRUE(text.contains(u'&')) << text.toStdString();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HistoryHoverTest,
    ::testing::Values(
        HoverCase{"HistoryList",
                  "Your past periods with the length of each cycle. Select one to remove it",
                  "HistoryLbl"},
        HoverCase{"RemoveBtn", "Remove the selected date from the history", "RemoveBtn"},
        HoverCase{"AddDateField", "A first day you did not record, before your last menstruation",
                  "AddDateLbl"},
        HoverCase{"AddBtn", "Add the forgotten date to the history", "AddBtn"},
        HoverCase{"CycleChart", "Each cycle's length; the dashed line is your cycle length setting",
                  ""},
        HoverCase{"UseAverageBtn", "Save the rounded average as your cycle length, as Apply does",
                  "UseAverageBtn"},
        HoverCase{"HelpBtn", "More help on this window", "HelpBtn"},
        HoverCase{"CloseBtn", "Close this window. Return to Calendar", "CloseBtn"}),
    [](const auto& info) { return std::string(info.param.control); });

// Help on the window opens its own page.
TEST_F(HistoryWindowTest, HelpOpensTheHistoryTopic) {
    startOn({28, 25, 30});
    openHistory([&](HistoryWindow& window) {
        QTest::mouseClick(&findControl<QPushButton>(window, "HelpBtn"), Qt::LeftButton);
    });
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::History});
    EXPECT_EQ(mainWindow().helpTopic(), HelpTopicId::History);
}

// The journal's bleeding from a first day on, as `bleedingDays` spells it.
void recordBleeding(Journal& journal, QDate from, std::string_view days) {
    const QMap<QDate, JournalDay> recorded = bleedingDays(from, days);
    for (auto day = recorded.cbegin(); day != recorded.cend(); ++day)
        journal.save(day.key(), day.value());
}

class HistoryJournalTest : public HistoryWindowTest {
protected:
    Journal& journal() { return program().journal(); }

    static QStringList periodColumn(const HistoryWindow& window) {
        const QTreeWidget& list = findControl<QTreeWidget>(window, "HistoryList");
        QStringList shown;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            shown.append(list.topLevelItem(i)->text(2));
        return shown;
    }
};

// Beside each cycle, the length of its period: the run of light bleeding or stronger from
// its first day, spotting left out; the current period ended once a day passed without.
TEST_F(HistoryJournalTest, ShowsEachPeriodsLengthFromTheJournal) {
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);
    recordBleeding(journal(), starts.at(0), "hmmll");
    recordBleeding(journal(), starts.at(1), "mhss");
    recordBleeding(journal(), starts.at(2).addDays(1), "mmm"); // none on its first day
    recordBleeding(journal(), LastMenstruation, "mmhl");

    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(periodColumn(window),
                  (QStringList{u"4 days"_s, QString(), u"2 days"_s, u"5 days"_s}));
        EXPECT_EQ(text(window, "PeriodsLbl"),
                  u"Over the last 3 periods in your journal: average 3.7 days."_s);
        EXPECT_TRUE(findControl<QPushButton>(window, "UseMensesAverageBtn").isEnabled());
    });
}

// A journal that cannot be read takes nothing from the history: the window says why where
// the periods' average would be, and leaves the file as it is.
TEST_F(HistoryJournalTest, AnUnreadableJournalIsNamedAndLeftAsItIs) {
    const QByteArray notADatabase(4096, 'x');
    directory.write(u"Zindara.db"_s, notADatabase);
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);

    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(rows(window).size(), 4);
        EXPECT_EQ(periodColumn(window), QStringList(4, QString()));
        EXPECT_EQ(text(window, "PeriodsLbl"),
                  u"The journal "_s + app().files().journalFile +
                      u" cannot be read: the file is not a database."_s);
        EXPECT_FALSE(findControl<QPushButton>(window, "UseMensesAverageBtn").isEnabled());
        EXPECT_TRUE(findControl<QPushButton>(window, "UseAverageBtn").isEnabled());
    });
    EXPECT_EQ(directory.read(u"Zindara.db"_s), notADatabase);
}

// The rounded average of the periods goes through Apply's write, as the cycle's does, and
// the main window and the settings dialog show it.
TEST_F(HistoryJournalTest, TheAveragePeriodBecomesTheMenstruationLength) {
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);
    recordBleeding(journal(), starts.at(0), "hmml");
    recordBleeding(journal(), starts.at(1), "hmm");
    recordBleeding(journal(), starts.at(2), "hmml");
    const QByteArray before = settingsBytes();

    openHistory([&](HistoryWindow& window) {
        auto& button = findControl<QPushButton>(window, "UseMensesAverageBtn");
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_TRUE(window.mensesLengthChanged());
        EXPECT_FALSE(window.cycleLengthChanged());
        EXPECT_FALSE(button.isEnabled()) << "the average is the setting now";
    });

    // 11 days over 3 periods: 3.7 days.
    EXPECT_EQ(settingsBytes(), QByteArray(before).replace("menses=5", "menses=4"));
    EXPECT_EQ(mainWindow().settings().MensesLength, 4);
    EXPECT_TRUE(mainWindow().listCollapsed());
    EXPECT_EQ(findControl<NumberField>(settingsDialog(), "SpinEdit1").text(), u"4"_s);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.texts().join(u" | ").toStdString();
}

struct PeriodAverageCase {
    const char* name;
    std::string_view bleeding; // from each first day
    bool usable;

    friend void PrintTo(const PeriodAverageCase& c, std::ostream* os) { *os << c.name; }
};

class UsePeriodAverageTest : public HistoryJournalTest,
                             public ::testing::WithParamInterface<PeriodAverageCase> {};

// Nothing to average, or an average that is the setting already (5 days), offers nothing.
TEST_P(UsePeriodAverageTest, NeedsAnAverageOtherThanTheSetting) {
    const QList<int> lengths{28, 25};
    startOn(lengths);
    for (const QDate& start : startsOf(lengths))
        recordBleeding(journal(), start, GetParam().bleeding);
    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(findControl<QPushButton>(window, "UseMensesAverageBtn").isEnabled(),
                  GetParam().usable);
    });
}

INSTANTIATE_TEST_SUITE_P(Journals, UsePeriodAverageTest,
                         ::testing::Values(PeriodAverageCase{"NothingRecorded", "", false},
                                           PeriodAverageCase{"OnlySpotting", "sss", false},
                                           PeriodAverageCase{"TheSetting", "mmmml", false},
                                           PeriodAverageCase{"AnotherLength", "mmml", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ExpectedCase {
    const char* name;
    QList<int> lengths;
    const char* expected; // empty when the window shows none

    friend void PrintTo(const ExpectedCase& c, std::ostream* os) { *os << c.name; }
};

class ExpectedMenstruationTest : public HistoryWindowTest,
                                 public ::testing::WithParamInterface<ExpectedCase> {};

TEST_P(ExpectedMenstruationTest, NamesTheDaysFromTheShortestToTheLongestCycle) {
    startOn(GetParam().lengths);
    openHistory([&](HistoryWindow& window) {
        EXPECT_EQ(text(window, "ExpectedLbl"), QString::fromUtf8(GetParam().expected));
    });
}

INSTANTIATE_TEST_SUITE_P(
    Histories, ExpectedMenstruationTest,
    ::testing::Values(ExpectedCase{"SevenCycles",
                                   {26, 30, 28, 31, 27, 29, 32},
                                   "Your next menstruation is expected from day 27 to day 33 of "
                                   "this cycle, after your shortest and your longest cycle: "
                                   "3/27/2010 to 4/2/2010."},
                      ExpectedCase{"OneCycle",
                                   {29},
                                   "Your next menstruation is expected on day 30 of this cycle, "
                                   "after cycles of 29 days: 3/30/2010."},
                      ExpectedCase{"NoCycle", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The journal opens on the first day of the period selected with the mouse, the current
// one's included.
TEST_F(HistoryJournalTest, TheJournalButtonOpensTheSelectedPeriodsFirstDay) {
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);

    openHistory([&](HistoryWindow& window) {
        QList<QDate> opened;
        window.OnOpenJournal = [&](QDate day) { opened.append(day); };
        auto& list = findControl<QTreeWidget>(window, "HistoryList");
        auto& button = findControl<QPushButton>(window, "JournalBtn");
        for (const int row : {2, 0}) {
            QTreeWidgetItem* item = list.topLevelItem(row);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                              list.visualItemRect(item).center());
            ASSERT_TRUE(button.isEnabled()) << row;
            QTest::mouseClick(&button, Qt::LeftButton);
        }
        EXPECT_EQ(opened, (QList<QDate>{starts.at(1), LastMenstruation}));
    });
}

// Through the main window the button opens the journal's window on that day, and what is
// recorded there shows in the history once it closes.
TEST_F(HistoryJournalTest, TheJournalOpensOnThePeriodAndItsDaysShowOnceItCloses) {
    const QList<int> lengths{28, 25, 30};
    startOn(lengths);
    const QList<QDate> starts = startsOf(lengths);

    openHistory([&](HistoryWindow& window) {
        auto& list = findControl<QTreeWidget>(window, "HistoryList");
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.topLevelItem(1)).center());
        EXPECT_EQ(periodColumn(window).at(1), QString());
        QDate shown;
        QTimer::singleShot(0, &window, [&] {
            auto* day = mainWindow().findChild<JournalWindow*>();
            if (!day)
                return;
            shown = day->day();
            auto& bleeding = findControl<QComboBox>(*day, "BleedingBox");
            bleeding.setFocus();
            while (bleeding.currentText() != u"medium"_s &&
                   bleeding.currentIndex() < bleeding.count() - 1)
                QTest::keyClick(&bleeding, Qt::Key_Down);
            QTest::mouseClick(&findControl<QPushButton>(*day, "CloseBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(&findControl<QPushButton>(window, "JournalBtn"), Qt::LeftButton);

        EXPECT_EQ(shown, starts.at(2));
        EXPECT_EQ(periodColumn(window).at(1), u"1 day"_s);
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(journal().day(starts.at(2)).bleeding, JournalDay::Bleeding::Medium);
}

// The labels along the chart's bottom, as the axis draws them, with their places.
struct AxisLabel {
    qreal at;
    QString text;
};

QList<AxisLabel> timeLabels(QChart& chart) {
    const QList<QAbstractAxis*> axes = chart.axes(Qt::Horizontal);
    if (axes.size() != 1)
        return {};
    QList<AxisLabel> labels;
    if (auto* months = qobject_cast<QCategoryAxis*>(axes.first())) {
        for (const QString& label : months->categoriesLabels())
            labels.append({months->endValue(label), label});
    } else if (const auto* time = qobject_cast<const QDateTimeAxis*>(axes.first())) {
        // Evenly spaced ticks, each in the local time of its instant.
        const qreal min = static_cast<qreal>(time->min().toMSecsSinceEpoch());
        const qreal max = static_cast<qreal>(time->max().toMSecsSinceEpoch());
        for (int i = 0; i < time->tickCount(); ++i) {
            const qreal at = min + (max - min) * i / (time->tickCount() - 1);
            labels.append(
                {at, chart.locale().toString(
                         QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(at)), time->format())});
        }
    }
    return labels;
}

QList<Cycle> cyclesFrom(QDate start, const QList<int>& lengths) {
    QList<Cycle> cycles;
    for (const int length : lengths) {
        cycles.append({start, length});
        start = start.addDays(length);
    }
    return cycles;
}

struct SpanCase {
    const char* name;
    QDate start;
    QList<int> lengths;
    bool everyMonth; // short enough for each month to have its label

    friend void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.name; }
};

class ChartSpanTest : public ::testing::TestWithParam<SpanCase> {};

// Each label names a different month than its neighbours, stands where that month begins
// or within it, and has room beside them; together they reach over the whole history.
TEST_P(ChartSpanTest, EachTimeLabelNamesItsOwnMonth) {
    const SpanCase& c = GetParam();
    const QList<Cycle> cycles = cyclesFrom(c.start, c.lengths);
    const QDate last = cycles.last().start.addDays(cycles.last().length);
    // The window's size for the chart.
    QChartView view(cycleChart(cycles, 28, last));
    view.resize(356, 333);
    view.show();
    QApplication::processEvents();
    QChart& chart = *view.chart();
    const auto* axis = chart.axes(Qt::Horizontal).value(0);
    ASSERT_NE(axis, nullptr);
    const auto* value = qobject_cast<const QValueAxis*>(axis);
    const auto* time = qobject_cast<const QDateTimeAxis*>(axis);
    const qreal min = value ? value->min() : static_cast<qreal>(time->min().toMSecsSinceEpoch());
    const qreal max = value ? value->max() : static_cast<qreal>(time->max().toMSecsSinceEpoch());
    constexpr qreal Month = 31 * 24 * 3600 * 1000.0;
    // The history fills the axis, but for a part of a month either side.
    EXPECT_LE(min, at(c.start));
    EXPECT_GE(max, at(last));
    EXPECT_GT(min, at(c.start) - Month);
    EXPECT_LT(max, at(last) + Month);

    const QList<AxisLabel> labels = timeLabels(chart);
    ASSERT_GE(labels.size(), 2);
    QStringList texts;
    const QFontMetricsF metrics(axis->labelsFont());
    qreal widest = 0;
    for (const AxisLabel& label : labels) {
        texts.append(label.text);
        widest = std::max(widest, metrics.horizontalAdvance(label.text));
        EXPECT_GE(label.at, min) << label.text.toStdString();
        EXPECT_LE(label.at, max) << label.text.toStdString();
        const QDate day =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(label.at), Qt::UTC).date();
        EXPECT_EQ(label.text, chart.locale().toString(day, u"MMM yyyy"_s));
        // Centred on its place, whole inside the chart.
        const qreal x = chart.mapToPosition({label.at, 0}).x();
        const qreal half = metrics.horizontalAdvance(label.text) / 2;
        EXPECT_GE(x - half, 0) << label.text.toStdString();
        EXPECT_LE(x + half, chart.size().width()) << label.text.toStdString();
    }
    qreal widestGap = 0;
    for (qsizetype i = 1; i < labels.size(); ++i) {
        EXPECT_NE(labels.at(i).text, labels.at(i - 1).text) << texts.join(u", ").toStdString();
        widestGap = std::max(widestGap, labels.at(i).at - labels.at(i - 1).at);
        const qreal apart = chart.mapToPosition({labels.at(i).at, 0}).x() -
                            chart.mapToPosition({labels.at(i - 1).at, 0}).x();
        EXPECT_GE(apart, widest) << texts.join(u", ").toStdString();
    }
    EXPECT_EQ(QSet<QString>(texts.cbegin(), texts.cend()).size(), texts.size());
    EXPECT_LE(labels.first().at - min, widestGap);
    EXPECT_LE(max - labels.last().at, widestGap);
    if (c.everyMonth) {
        for (QDate month(c.start.year(), c.start.month(), 1); month <= last;
             month = month.addMonths(1))
            EXPECT_TRUE(texts.contains(chart.locale().toString(month, u"MMM yyyy"_s)))
                << month.toString(Qt::ISODate).toStdString() << " not in "
                << texts.join(u", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, ChartSpanTest,
    ::testing::Values(SpanCase{"ThreeWeeksInOneMonth", {2010, 2, 3}, {21}, true},
                      SpanCase{"TwoMonths", {2010, 1, 20}, {25, 26}, true},
                      SpanCase{"OneYear", {2009, 2, 10}, QList<int>(13, 28), false},
                      SpanCase{"TenYears", {2000, 1, 15}, QList<int>(130, 28), false},
                      SpanCase{"FortyYears", {1970, 6, 1}, QList<int>(500, 29), false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    JournalControls, HistoryHoverTest,
    ::testing::Values(
        HoverCase{"JournalBtn", "Open the journal on the first day of the selected period",
                  "JournalBtn"},
        HoverCase{"UseMensesAverageBtn",
                  "Save the periods' rounded average as your menstruation length, as Apply does",
                  "UseMensesAverageBtn"},
        HoverCase{"PeriodsLbl",
                  "Computed from the bleeding days in your journal, at most 12 periods", ""},
        HoverCase{"ExpectedLbl",
                  "Your last menstruation date plus your shortest and your longest cycle", ""}),
    [](const auto& info) { return std::string(info.param.control); });

} // namespace
