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

// Every help request reaches the application's hook; record the topics it is asked for.
class HelpTopicTest : public MainWindowTest {
protected:
    HelpTopicTest() {
        app.setHelpHook([this](quint16 command, qint32 data, bool& callHelp) {
            EXPECT_EQ(command, HelpCommand::Context);
            requested.append(static_cast<HelpTopicId>(data));
            callHelp = false;
            return true;
        });
    }

    void clickLine(int row) const {
        ListBox& list = *form->ListBox1;
        list.scrollToItem(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(row)).center());
    }

    QList<HelpTopicId> requested;
};

TEST_F(HelpTopicTest, HelpButtonOpensTheTopicOfTheLastAction) {
    writeSettings(marchFirst);
    TForm1& window = start();
    const auto help = [&] { QTest::mouseClick(window.HelpBtn, Qt::LeftButton); };

    help(); // after start-up: the calendar
    window.ListBtnClick();
    help();        // the list, opened
    clickLine(40); // another day: the calendar moves
    help();
    clickLine(40); // the day already selected
    help();
    QTest::mouseClick(window.RxGIFAnimator, Qt::LeftButton);
    help();
    window.CloseListBtnClick();
    help();
    QTest::mouseClick(window.SRLabel1, Qt::LeftButton);
    help();

    using enum HelpTopicId;
    EXPECT_EQ(requested, (QList<HelpTopicId>{Calendar, PrognosisList, Calendar, ListLine, Mascot,
                                             Mascot, Calendar, QuickStart, QuickStart}));
}

TEST_F(HelpTopicTest, ListButtonClosingThePanelGoesBackToTheCalendar) {
    TForm1& window = start();
    window.ListBtnClick();
    window.ListBtnClick();
    window.HelpBtnClick();
    EXPECT_EQ(requested, QList<HelpTopicId>{HelpTopicId::Calendar});
}

TEST_F(HelpTopicTest, DialogTopicsLeaveTheMainWindowsTopicAlone) {
    TForm1& window = start();
    TAboutFrm about(app, &window);
    TSettingsForm settings(app, window.settings(), &window);
    window.RxGIFAnimatorClick();
    requested.clear();

    about.BitBtn2Click();
    about.SRLabel1Click();
    about.SRLabel2Click();
    settings.HelpBtnClick();
    window.HelpBtnClick();

    using enum HelpTopicId;
    EXPECT_EQ(requested,
              (QList<HelpTopicId>{AboutProgram, QuickStart, Disclaimer, SettingsDialog, Mascot}));
}
