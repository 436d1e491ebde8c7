#include "controls/date_field.h"
#include "controls/link_label.h"
#include "controls/number_field.h"
#include "engine/date_text.h"
#include "help/about_frm.h"
#include "main_window_fixture.h"
#include "settings_dialog/settings_form.h"

#include <algorithm>
#include <functional>
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Every key goes where the keyboard is: to the control with the focus, else the window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    ASSERT_NE(target, nullptr) << "nothing takes the keyboard";
    QTest::keyClick(target, key, modifiers);
}

QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// Presses Tab until `name` has the focus; a control Tab never reaches fails the test.
void tabTo(const char* name) {
    for (int tab = 0; tab < 40 && focusName() != QString::fromLatin1(name); ++tab)
        press(Qt::Key_Tab);
    ASSERT_EQ(focusName().toStdString(), name);
}

// Presses Alt and `letter`; the button it names is clicked once it comes up again.
void accelerator(Qt::Key letter) {
    press(letter, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] {
        QWidget* window = QApplication::activeWindow();
        const QList<QAbstractButton*> buttons =
            window ? window->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const QAbstractButton* button) { return button->isDown(); });
    }));
}

// Runs `keys` once the modal window that `opening` brings is up; the keys close it.
void inModalWindow(const std::function<void()>& opening, const std::function<void()>& keys) {
    bool ran = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || ran)
            return;
        poll.stop();
        ran = true;
        modal->activateWindow();
        if (QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }))
            keys();
        else
            ADD_FAILURE() << "the modal window did not take the keyboard";
        // A failed step leaves the window open; it must not hang the run.
        if (modal->isVisible())
            modal->close();
    });
    poll.start();
    QWidget* opener = QApplication::activeWindow();
    opening();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran && !QApplication::activeModalWidget(); }));
    // The desktop gives the keyboard back to the window the modal one came from, which
    // the offscreen platform leaves to the test.
    if (opener) {
        opener->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([opener] { return QApplication::activeWindow() == opener; }));
    }
}

// Runs `action`; a modal window that it brings up is closed at once. Gives that window's
// title, empty when none came.
QString modalWindowOf(const std::function<void()>& action) {
    QString title;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&title] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            modal->close();
        }
    });
    poll.start();
    action();
    return title;
}

// The controls Tab stops at from the one with the focus round to it again.
QList<QWidget*> tabCycle() {
    QList<QWidget*> stops{QApplication::focusWidget()};
    for (int tab = 0; tab < 40; ++tab) {
        press(Qt::Key_Tab);
        if (QApplication::focusWidget() == stops.first())
            return stops;
        stops.append(QApplication::focusWidget());
    }
    ADD_FAILURE() << "Tab never came round";
    return stops;
}

// Where a control stands as the eye reads the window: the column, then top to bottom,
// then left to right.
std::tuple<int, int, int> readingPlace(const QWidget* control, const QWidget* window) {
    const QPoint at = control->mapTo(window, QPoint(0, 0));
    return {at.x() >= TForm1::NarrowWidth ? 1 : 0, at.y(), at.x()};
}

} // namespace

TEST_F(MainWindowTest, EveryFlowRunsWithKeysAlone) {
    writeSettings("[LAST_MENSTRUATION]\nMDate=3/1/2010\n"
                  "[CYCLE]\nmenses=5\nperiod=28\nluteal_phase=14\n");
    TForm1& window = start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The keyboard starts on the calendar, where Enter is the list button's.
    ASSERT_EQ(focusName().toStdString(), "Kalender");
    press(Qt::Key_Return);
    EXPECT_FALSE(window.listCollapsed());
    press(Qt::Key_Return);
    ASSERT_TRUE(window.listCollapsed());

    // Tab goes round the controls one can see, in reading order, in both widths.
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        if (wide)
            accelerator(Qt::Key_L);
        ASSERT_EQ(window.listCollapsed(), !wide) << focusName().toStdString();
        tabTo("SettingsBtn");
        const QList<QWidget*> stops = tabCycle();
        EXPECT_GE(stops.size(), wide ? 12 : 9);
        for (qsizetype index = 0; index < stops.size(); ++index) {
            SCOPED_TRACE(stops[index]->objectName().toStdString());
            EXPECT_TRUE(stops[index]->isVisible());
            EXPECT_LE(stops[index]->mapTo(&window, QPoint(stops[index]->width(), 0)).x(),
                      window.width());
            if (index > 0) {
                EXPECT_LT(readingPlace(stops[index - 1], &window),
                          readingPlace(stops[index], &window));
            }
        }
        const bool listReached = std::any_of(stops.begin(), stops.end(), [](QWidget* stop) {
            return stop->objectName() == u"ListBox1"_s;
        });
        EXPECT_EQ(listReached, wide);
    }

    // The list: a line picked by arrow keys moves the calendar; Close List by keys gives
    // the keyboard back to Open List.
    tabTo("ListBox1");
    press(Qt::Key_Home);
    press(Qt::Key_Down);
    EXPECT_EQ(calendar().SelectedDate().date(), QDate(2010, 3, 2));
    tabTo("CloseListBtn");
    press(Qt::Key_Space);
    EXPECT_TRUE(window.listCollapsed());
    EXPECT_EQ(focusName(), u"ListBtn"_s);

    // Month steps and day picks in the calendar.
    tabTo("Kalender");
    // The month keys step the month as the arrow buttons do, which pick the day; the
    // other keys pick the day.
    const struct {
        Qt::Key key;
        QDate month;    // shown after the key
        QDate selected; // invalid where the month's handler picks it
    } calendarKeys[] = {
        {Qt::Key_Right, QDate(2010, 3, 1), QDate(2010, 3, 3)},
        {Qt::Key_Down, QDate(2010, 3, 1), QDate(2010, 3, 10)},
        {Qt::Key_PageDown, QDate(2010, 4, 1), QDate()},
        {Qt::Key_End, QDate(2010, 4, 1), QDate(2010, 4, 30)},
        {Qt::Key_PageUp, QDate(2010, 3, 1), QDate()},
        {Qt::Key_Home, QDate(2010, 3, 1), QDate(2010, 3, 1)},
        {Qt::Key_Down, QDate(2010, 3, 1), QDate(2010, 3, 8)},
        {Qt::Key_Down, QDate(2010, 3, 1), QDate(2010, 3, 15)},
        {Qt::Key_Left, QDate(2010, 3, 1), QDate(2010, 3, 14)},
    };
    for (const auto& step : calendarKeys) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        press(step.key);
        const QDate selected = calendar().SelectedDate().date();
        if (step.selected.isValid()) {
            EXPECT_EQ(selected, step.selected);
        }
        EXPECT_EQ(QDate(selected.year(), selected.month(), 1), step.month);
        EXPECT_EQ(mainControl<MonthButton>("TodayBtn").text(), MonthYearText(step.month));
        EXPECT_EQ(focusName(), u"Kalender"_s);
    }
    const QDate newStart = calendar().SelectedDate().date();
    ASSERT_EQ(newStart, QDate(2010, 3, 14));

    // Set the date: the set-date button shows in the menstruation mode.
    tabTo("MenstruationRB");
    press(Qt::Key_Space);
    EXPECT_TRUE(radio("MenstruationRB").isChecked());
    tabTo("MDateSet");
    boxes.answerNext(QMessageBox::Yes);
    press(Qt::Key_Space);
    EXPECT_TRUE(settingsBytes().contains("MDate=3/14/2010")) << settingsBytes().toStdString();

    // Settings and Apply: one more day of cycle, applied, and the dialog closed.
    inModalWindow([] { accelerator(Qt::Key_S); },
                  [] {
                      tabTo("SpinEdit2");
                      press(Qt::Key_Up);
                      accelerator(Qt::Key_A);
                      accelerator(Qt::Key_C);
                  });
    EXPECT_FALSE(settingsDialog().isVisible());
    EXPECT_TRUE(settingsBytes().contains("period=29")) << settingsBytes().toStdString();

    // Help for where the window is.
    helpRequests.calls.clear();
    accelerator(Qt::Key_H);
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{window.helpTopic()});

    // The about box: its credit line and links by Tab and Enter, closed by OK.
    helpRequests.calls.clear();
    QList<QUrl> opened;
    for (const char* link : {"SRLabel5", "SRLabel6"})
        findControl<LinkLabel>(aboutBox(), link).setOpener([&opened](const QUrl& url) {
            opened.append(url);
        });
    inModalWindow([] { accelerator(Qt::Key_A); },
                  [] {
                      for (const char* link : {"SRLabel2", "SRLabel5", "SRLabel6"}) {
                          tabTo(link);
                          press(Qt::Key_Return);
                      }
                      tabTo("BitBtn1");
                      press(Qt::Key_Return);
                  });
    EXPECT_FALSE(aboutBox().isVisible());
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::Disclaimer});
    EXPECT_EQ(opened.size(), 2);

    // And quit.
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window.hasQuit());
}

TEST_F(MainWindowTest, EnterTwiceInTheListClosesThePanelAndOpensItAgain) {
    TForm1& window = start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ListBtnClick();
    listBox().setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusName(), u"ListBox1"_s);

    press(Qt::Key_Return);
    EXPECT_TRUE(window.listCollapsed());
    EXPECT_EQ(focusName(), u"ListBtn"_s);

    EXPECT_EQ(modalWindowOf([] { press(Qt::Key_Return); }), QString());
    EXPECT_FALSE(window.listCollapsed());
}

namespace {

// The accelerators of the list panel's buttons click them in both widths, although the
// narrow window leaves the buttons hidden beyond its edge.
struct PanelAccelerator {
    const char* button;
    Qt::Key letter;
    const char* modalWindow; // the title of the window the button opens, if any
    std::function<bool(const TestProgram&)> acted;
};

void PrintTo(const PanelAccelerator& accelerator, std::ostream* out) {
    *out << accelerator.button;
}

} // namespace

class PanelAcceleratorTest
    : public MainWindowTest,
      public ::testing::WithParamInterface<std::tuple<PanelAccelerator, bool>> {};

TEST_P(PanelAcceleratorTest, ClicksItsButtonInEitherWidth) {
    const auto& [c, wide] = GetParam();
    TForm1& window = start();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    if (wide)
        window.ListBtnClick();
    ASSERT_EQ(button(c.button).isVisible(), wide);
    // A help topic that none of the buttons gives.
    window.SRLabel1Click();
    int clicks = 0;
    QObject::connect(&button(c.button), &QAbstractButton::clicked, [&clicks] { ++clicks; });
    boxes.answerNext(QMessageBox::Cancel);

    const Qt::Key letter = c.letter;
    const QString opened = modalWindowOf([letter] { accelerator(letter); });

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(c.acted(*this));
    EXPECT_EQ(opened, QString::fromUtf8(c.modalWindow));
}

INSTANTIATE_TEST_SUITE_P(
    ListPanel, PanelAcceleratorTest,
    ::testing::Combine(
        ::testing::Values(PanelAccelerator{"CloseListBtn", Qt::Key_C, "",
                                           [](const TestProgram& program) {
                                               return program.mainWindow().listCollapsed() &&
                                                      program.mainWindow().helpTopic() ==
                                                          HelpTopicId::Calendar;
                                           }},
                          PanelAccelerator{"BitBtn4", Qt::Key_P, "",
                                           [](const TestProgram& program) {
                                               return program.boxes.shown().size() == 1 &&
                                                      program.boxes.shown().first().title ==
                                                          u"Print listbox. Prepare printer.";
                                           }},
                          PanelAccelerator{"ExportBtn", Qt::Key_E, "",
                                           [](const TestProgram& program) {
                                               return program.fileDialog.requests.size() == 1;
                                           }},
                          PanelAccelerator{"HistoryBtn", Qt::Key_Y, "History of your periods",
                                           [](const TestProgram& program) {
                                               return program.mainWindow().helpTopic() ==
                                                      HelpTopicId::History;
                                           }}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).button) +
               (std::get<1>(info.param) ? "_Wide" : "_Narrow");
    });
