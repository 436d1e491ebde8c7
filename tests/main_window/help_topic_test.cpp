#include "controls/animated_picture.h"
#include "controls/list_box.h"
#include "controls/shadow_label.h"
#include "help/about_frm.h"
#include "main_window_fixture.h"
#include "settings_dialog/settings_form.h"

#include <QPushButton>

namespace {

const QByteArray marchFirst = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n";

} // namespace

// Every help request reaches the help viewer, which records the topics it is asked for.
class HelpTopicTest : public MainWindowTest {
protected:
    void clickLine(int row) const {
        ListBox& list = listBox();
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }
};

TEST_F(HelpTopicTest, HelpButtonOpensTheTopicOfTheLastAction) {
    writeSettings(marchFirst);
    TForm1& window = start();
    const auto help = [&] { QTest::mouseClick(&button("HelpBtn"), Qt::LeftButton); };

    help(); // after start-up: the calendar
    window.ListBtnClick();
    help();        // the list, opened
    clickLine(40); // another day: the calendar moves
    help();
    clickLine(40); // the day already selected
    help();
    QTest::mouseClick(&mainControl<AnimatedPicture>("RxGIFAnimator"), Qt::LeftButton);
    help();
    window.CloseListBtnClick();
    help();
    QTest::mouseClick(&mainControl<ShadowLabel>("SRLabel1"), Qt::LeftButton);
    help();

    using enum HelpTopicId;
    EXPECT_EQ(requestedTopics(),
              (QList<HelpTopicId>{Calendar, PrognosisList, Calendar, ListLine, Mascot, Mascot,
                                  Calendar, QuickStart, QuickStart}));
}

TEST_F(HelpTopicTest, ListButtonClosingThePanelGoesBackToTheCalendar) {
    TForm1& window = start();
    window.ListBtnClick();
    window.ListBtnClick();
    window.HelpBtnClick();
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::Calendar});
}

TEST_F(HelpTopicTest, DialogTopicsLeaveTheMainWindowsTopicAlone) {
    TForm1& window = start();
    window.RxGIFAnimatorClick();
    helpRequests.calls.clear();

    aboutBox().BitBtn2Click();
    aboutBox().SRLabel1Click();
    aboutBox().SRLabel2Click();
    settingsDialog().HelpBtnClick();
    window.HelpBtnClick();

    using enum HelpTopicId;
    EXPECT_EQ(requestedTopics(),
              (QList<HelpTopicId>{AboutProgram, QuickStart, Disclaimer, SettingsDialog, Mascot}));
}
