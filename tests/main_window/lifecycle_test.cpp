/*
 * Starts the main window on a settings file prepared in the test's directory, drives it by clicks,
 * keys and direct slot calls, then compares window state, scripted message boxes and the file's
 * bytes. The tests cover start-up with missing or bad settings, saving the goal on quitting, and
 * setting the date. Answers have to be queued before the action that raises the boxes, since the
 * action returns only after they are dealt with. The expected days and line counts rest on a test
 * clock that stands at 15 March 2010.
 */
#include "controls/list_box.h"
#include "controls/month_button.h"
#include "controls/panel_status_bar.h"
#include "controls/radio_button.h"
#include "main_window_fixture.h"

#include <QDir>
#include <QGroupBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using Box = ScriptedMessageBoxes::Box;

// There is no [GOAL] section here, so the goal starts as conceive, and a goal section found in the
// file afterwards was written during the test.
const QByteArray threeKeys = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n"
                             "[CYCLE]\nmenses=1\nperiod=28\nluteal_phase=14\n";

} // namespace

// With no stored date the last menstruation falls back to today, so the whole timeline hangs on 15
// March. A cycle of 28 days puts the next start on 12 April, and 14 luteal days before that give
// ovulation on 29 March.
TEST_F(MainWindowTest, FirstStartWithoutFileShowsTodayWithDefaults) {
    TForm1& window = start();

    EXPECT_EQ(window.settings().MDate.date(), today());
    EXPECT_EQ(window.settings().CycleLength, 28);
    EXPECT_EQ(window.settings().LutealLength, 14);
    EXPECT_EQ(window.settings().MensesLength, 1);
    EXPECT_TRUE(window.settings().GoalConceive);
    EXPECT_EQ(window.frameGeometry().width(), TForm1::NarrowWidth);
    EXPECT_TRUE(window.listCollapsed());
    EXPECT_FALSE(window.goalChanged());
    EXPECT_FALSE(window.rebuildRequested());
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
    EXPECT_EQ(calendar().SelectedDate().date(), today());
    EXPECT_EQ(mainControl<MonthButton>("TodayBtn").text(), u"March, 2010");
    EXPECT_EQ(statusBar().panelText(1), u"Select a date above to display prognosis.");
    EXPECT_EQ(button("MDateSet").toolTip(), u"Mon 15 Mar last menstruation");
    // The list has one line a day and ends on 5 June, which is 97 lines when it starts on 1 March.
    // Starting on the 15th drops the first 14 and leaves 83.
    EXPECT_EQ(listBox().count(), 97 - 15 + 1);
    // Fertile days 25-28 (girl), 29 ovulation, 30 (boy).
    EXPECT_EQ(markedDays(), (QList<int>{25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(app().files().settingsFile, QDir(directory.path()).filePath(u"Zindara.INI"_s));
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The defaults live in memory only; merely starting must not create the file.
    EXPECT_FALSE(directory.exists(u"Zindara.INI"_s));
}

// The stored goal checks its radio button during start-up, and that must not count as a change by
// the user. If it did, quitting would write the goal again.
TEST_F(MainWindowTest, StoredAvoidGoalIsShownAndNotWrittenAgainAtQuit) {
    const QByteArray file = threeKeys + "[GOAL]\npregnant=false\n";
    writeSettings(file);
    TForm1& window = start();

    EXPECT_TRUE(radio("AvoidRB").isChecked());
    EXPECT_FALSE(radio("ConceiveRB").isChecked());
    EXPECT_FALSE(window.settings().GoalConceive);
    EXPECT_FALSE(window.goalChanged());
    // Goal "avoid" adds the low-fertility days 10 and 17, 18 around 11-16.
    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 3, 1)));
    EXPECT_EQ(markedDays(), (QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));

    window.QuitBtnClick();
    EXPECT_TRUE(window.hasQuit());
    // Comparing the whole file byte for byte also catches a rewrite that keeps the values but
    // alters order or layout.
    EXPECT_EQ(settingsBytes(), file);
}

// One sequence of goal clicks and what quitting should then add to the file.
struct GoalCase {
    const char* name;
    QList<const char*> clicks; // object names of goal buttons, clicked with the mouse
    // Expected at the very end of the file, after the unchanged stored keys; empty means that the
    // file stays as it was.
    QByteArray expectedGoalSection;

    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const GoalCase& g, std::ostream* os) { *os << g.name; }
};

class GoalClicks : public MainWindowTest, public ::testing::WithParamInterface<GoalCase> {};

// Each case starts from the same file, so the expected result is that file plus the section the
// clicks earn.
TEST_P(GoalClicks, QuitWritesTheGoalOnlyAfterAGoalClick) {
    writeSettings(threeKeys);
    TForm1& window = start();
    for (const char* name : GetParam().clicks) {
        auto* button = window.findChild<RadioButton*>(QString::fromLatin1(name));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }
    window.QuitBtnClick();

    EXPECT_TRUE(window.hasQuit());
    EXPECT_EQ(settingsBytes(), threeKeys + GetParam().expectedGoalSection);
}

// Clicking the button that is already checked changes nothing and writes nothing. Going to avoid
// and back does write pregnant=true, although that equals the goal at the start: what counts is
// that the goal was changed, not whether it ends up different.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, GoalClicks,
    ::testing::Values(GoalCase{"None", {}, ""}, GoalCase{"CheckedOneAgain", {"ConceiveRB"}, ""},
                      GoalCase{"Avoid", {"AvoidRB"}, "[GOAL]\npregnant=false\n"},
                      GoalCase{
                          "AvoidThenBack", {"AvoidRB", "ConceiveRB"}, "[GOAL]\npregnant=true\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, GoalClickRebuildsAtOnce) {
    writeSettings(threeKeys);
    TForm1& window = start();
    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 3, 1)));
    // Ovulation is on 15 March here, 14 days before the next start on the 29th. These are the days
    // marked under the conceive goal, to compare with the wider range after the click.
    ASSERT_EQ(markedDays(), (QList<int>{11, 12, 13, 14, 15, 16}));

    QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));

    EXPECT_TRUE(window.goalChanged());
    EXPECT_FALSE(window.settings().GoalConceive);
    EXPECT_EQ(window.helpTopic(), HelpTopicId::Calendar);
    EXPECT_EQ(markedDays(), (QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(listBox().item(9)->text(), u"Wed 10 Mar low fertility (girl)");
}

// Answering No to the date question still reloads the settings, and the reload drops a goal that
// was clicked but not saved. The changed flag has to fall with it, or quitting would write a goal
// the window no longer shows.
TEST_F(MainWindowTest, ReloadReturnsTheGoalToTheStoredOne) {
    writeSettings(threeKeys);
    TForm1& window = start();
    QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));
    boxes.answerNext(QMessageBox::No);

    window.MDateSetClick();

    EXPECT_TRUE(radio("ConceiveRB").isChecked());
    EXPECT_FALSE(window.goalChanged());
    window.QuitBtnClick();
    EXPECT_EQ(settingsBytes(), threeKeys);
}

TEST_F(MainWindowTest, FailedGoalWriteAsksBeforeQuitting) {
    // A directory where the file should be refuses every write, also for root.
    QDir(directory.path()).mkdir(u"Zindara.INI"_s);
    TForm1& window = start();
    QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));
    // Forgets boxes from start-up, so that the list compared below holds only what quitting shows.
    boxes.clear();
    boxes.answerNext(QMessageBox::Ok);
    boxes.answerNext(QMessageBox::No);

    window.QuitBtnClick();

    // The write error comes first and the question follows it, the same order in which the answers
    // were queued.
    const QList<Box> expected = {{u"Zindara"_s, u"Unable to write to "_s + settingsPath() + u'.',
                                  QMessageBox::Critical, QMessageBox::Ok},
                                 {u"Zindara"_s, u"The goal could not be saved. Quit anyway?"_s,
                                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}};
    EXPECT_EQ(boxes.shown(), expected);
    EXPECT_FALSE(window.hasQuit());
    EXPECT_TRUE(window.isVisible());

    // The refused quit leaves the goal unsaved, so closing the window tries the write again and
    // raises the same two boxes. This time Yes lets it go.
    boxes.answerNext(QMessageBox::Ok);
    boxes.answerNext(QMessageBox::Yes);
    window.close();
    EXPECT_TRUE(window.hasQuit());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, ClosingTheWindowQuitsAndWritesAChangedGoal) {
    writeSettings(threeKeys);
    TForm1& window = start();
    QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));

    window.close();

    EXPECT_TRUE(window.hasQuit());
    EXPECT_EQ(settingsBytes(), threeKeys + "[GOAL]\npregnant=false\n");
}

TEST_F(MainWindowTest, CtrlQQuitsAsTheQuitButtonDoes) {
    // Each way ends with the goal saved, or, where that fails, asks first.
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "writable" : "refused write");
        if (writable)
            writeSettings(threeKeys);
        else
            ASSERT_TRUE(QFile::remove(settingsPath()) &&
                        QDir(directory.path()).mkdir(u"Zindara.INI"_s));
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(byKey ? "Ctrl+Q" : "Quit button");
            TForm1& window = start();
            window.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
            QTest::mouseClick(&radio("AvoidRB"), Qt::LeftButton, {}, QPoint(5, 8));
            boxes.clear();
            // Queued in both rounds, but only the refused write uses them: Ok for the error, No
            // for the question. A successful save shows no box.
            boxes.answerNext(QMessageBox::Ok);
            boxes.answerNext(QMessageBox::No);

            // A key event needs a receiver, so it goes to the focused control, or to the window
            // itself when no control has the focus.
            if (byKey)
                QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Q,
                                Qt::ControlModifier);
            else
                QTest::mouseClick(&button("QuitBtn"), Qt::LeftButton);

            EXPECT_EQ(window.hasQuit(), writable);
            EXPECT_EQ(boxes.shown().size(), writable ? 0 : 2);
            if (writable) {
                EXPECT_EQ(settingsBytes(), threeKeys + "[GOAL]\npregnant=false\n");
                // Puts back the file without a goal; otherwise the next way of quitting would
                // start with avoid already stored, and its click would change nothing.
                writeSettings(threeKeys);
            }
        }
    }
}

// The bad number ends start-up before the steps that narrow the window, collapse the list, fill it
// and move the help topic to the calendar, so each of these is still in its first state.
TEST_F(MainWindowTest, BadStoredLengthStopsTheStartUpWhereItFailed) {
    writeSettings("[CYCLE]\nperiod=twenty\n");
    TForm1& window = start();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first(), (Box{u"Zindara"_s, u"'twenty' is not a valid integer value."_s,
                                          QMessageBox::Critical, QMessageBox::Ok}));
    // The client area keeps the width it was made with; the frame comes on top.
    EXPECT_EQ(window.width(), TForm1::WideWidth);
    EXPECT_FALSE(window.listCollapsed());
    EXPECT_EQ(window.helpTopic(), HelpTopicId::QuickStart);
    EXPECT_EQ(listBox().count(), 0);
}

// Unlike a bad length, a bad date does not keep the other values from being taken over: the cycle
// length of 30 and the avoid goal both arrive.
TEST_F(MainWindowTest, BadStoredDateKeepsTheLoadedLengthsAndGoal) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=soon\n[CYCLE]\nperiod=30\n[GOAL]\npregnant=false\n");
    TForm1& window = start();

    ASSERT_EQ(boxes.texts(), QStringList{u"'soon' is not a valid date."_s});
    EXPECT_EQ(window.settings().CycleLength, 30);
    EXPECT_FALSE(window.settings().GoalConceive);
    EXPECT_TRUE(radio("AvoidRB").isChecked());
    // The goal handler already built a timeline from what was loaded.
    EXPECT_GT(listBox().count(), 0);
}

// --- The set-date flow ---

TEST_F(MainWindowTest, FutureDayIsRefusedAndTheWindowReloads) {
    writeSettings(threeKeys);
    TForm1& window = start();
    // Opens the list first, so that finding it collapsed at the end proves the reload and not just
    // the state after start-up.
    window.ListBtnClick();
    // The 16th is one day past the test's today, the nearest day that must be refused.
    calendar().setSelectedDate(DateValue::fromDate(today().addDays(1)));
    boxes.clear();

    window.MDateSetClick();

    EXPECT_EQ(boxes.shown(),
              (QList<Box>{{u"Zindara"_s, u"A menstruation date cannot be set in the future"_s,
                           QMessageBox::NoIcon, QMessageBox::Ok}}));
    EXPECT_EQ(settingsBytes(), threeKeys);
    EXPECT_EQ(calendar().SelectedDate().date(), today());
    EXPECT_EQ(window.frameGeometry().width(), TForm1::NarrowWidth);
    EXPECT_EQ(button("ListBtn").text(), u"Open &List ");
    EXPECT_TRUE(window.listCollapsed());
}

TEST_F(MainWindowTest, DoubleClickOnADayAsksAndStoresItOnYes) {
    writeSettings(threeKeys);
    TForm1& window = start();
    boxes.answerNext(QMessageBox::Yes);
    // The shortest cycle after the stored date, so that the date replaced is a past period.
    const QDate chosen(2010, 3, 11);

    // The first click selects the day and the double click on the same cell then asks about it.
    clickCell(chosen);
    QTest::mouseDClick(&calendar(), Qt::LeftButton, {}, calendar().dayRect(chosen.day()).center());

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first(),
              (Box{u"Set first day of menstrual cycle"_s,
                   u"Are you sure to set the selected date as the new menstruation date?"_s,
                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No}));
    // The date it replaced joins the history.
    EXPECT_EQ(settingsBytes(), QByteArray(threeKeys).replace("MDate=3/1/2010\n",
                                                             "MDate=3/11/2010\nMDateLocale=en\n") +
                                   "[PERIOD_HISTORY]\nstart=2010-03-01\n");
    EXPECT_EQ(window.settings().MDate, DateValue::fromDate(chosen));
    EXPECT_EQ(button("MDateSet").toolTip(), u"Thu 11 Mar last menstruation");
    // From 11 March to 5 June there are 97 - 10 = 87 lines.
    EXPECT_EQ(listBox().count(), 87);
    // The reload after storing moves the selection from the chosen day back to today.
    EXPECT_EQ(calendar().SelectedDate().date(), today());
}

TEST_F(MainWindowTest, AnsweringNoWritesNothingButReloads) {
    writeSettings(threeKeys);
    TForm1& window = start();
    // A past day other than today, so that the question is asked and the later return to the 15th
    // shows the reload.
    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 3, 5)));
    boxes.answerNext(QMessageBox::No);

    window.KalenderDblClick();

    EXPECT_EQ(settingsBytes(), threeKeys);
    EXPECT_EQ(window.settings().MDate.date(), QDate(2010, 3, 1));
    EXPECT_EQ(listBox().count(), 97);
    EXPECT_EQ(calendar().SelectedDate().date(), today());
}

// The start without a file gives 15 March as the date in memory. After the failed write of 5
// March, the date, the list and the tooltip must all still stand at the 15th.
TEST_F(MainWindowTest, RefusedDateWriteLeavesMemoryMatchingTheFile) {
    TForm1& window = start();
    // The file turns into a directory after start-up: every write is refused.
    QDir(directory.path()).mkdir(u"Zindara.INI"_s);
    calendar().setSelectedDate(DateValue::fromDate(QDate(2010, 3, 5)));
    boxes.clear();
    boxes.answerNext(QMessageBox::Yes);

    app().guard().run([&] { window.MDateSetClick(); });

    EXPECT_EQ(boxes.texts(),
              (QStringList{u"Are you sure to set the selected date as the new menstruation date?"_s,
                           u"Unable to write to "_s + settingsPath() + u'.'}));
    EXPECT_EQ(window.settings().MDate.date(), today());
    // A list built from the refused 5 March would have 93 lines; 83 is the count from the 15th.
    EXPECT_EQ(listBox().count(), 83);
    EXPECT_EQ(button("MDateSet").toolTip(), u"Mon 15 Mar last menstruation");
}
