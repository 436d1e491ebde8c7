#include "help/about_frm.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "help/use_html_help.h"
#include "main_window/form1.h"
#include "settings_dialog/settings_form.h"
#include "tests/help/test_application.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

// A click as the window system delivers it: a window that a modal one blocks drops it.
void clickThroughWindow(QWidget* control, QPoint at) {
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

void clickThroughWindow(QWidget* control) {
    clickThroughWindow(control, control->rect().center());
}

// The main window with its two dialogs and the help viewer, put together as the program
// does, with the compiled help file beside the program.
class HelpBesideDialogsTest : public ::testing::Test {
protected:
    HelpBesideDialogsTest() {
        form.setDialogs(&about, &settings);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    static bool copyHelpFile(const TestApplication& test) {
        return QFile::copy(QString::fromUtf8(ZINDARA_HELP_FILE),
                           test.directory.filePath(u"Zindara.qch"_qs));
    }

    void clickIndexEntry(const QString& keyword) const {
        QListWidget* index = viewer.window()->index();
        const QList<QListWidgetItem*> found = index->findItems(keyword, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << keyword.toStdString();
        index->scrollToItem(found[0]);
        clickThroughWindow(index->viewport(), index->visualItemRect(found[0]).center());
    }
    QString shownPage() const { return viewer.window()->browser()->source().fileName(); }

    TestApplication test;
    bool helpFileCopied = copyHelpFile(test);
    HelpWindowViewer viewer;
    TUseHTMLHelp routing{test.app, viewer};
    TForm1 form{test.app};
    TAboutFrm about{test.app, &form};
    TSettingsForm settings{test.app, form.settings(), &form};
};

TEST_F(HelpBesideDialogsTest, TheHelpWindowTakesInputWhileADialogBlocksTheMainWindow) {
    ASSERT_TRUE(helpFileCopied);
    struct Case {
        const char* name;
        QDialog* dialog;
        QPushButton* help;
        std::function<void()> open;
        std::function<void()> close;
        const char* page;
    };
    const Case cases[] = {
        {"settings dialog", &settings, settings.findChild<QPushButton*>(u"HelpBtn"_qs),
         [this] { form.SettingsBtnClick(); }, [this] { settings.CloseBtnClick(); },
         "settings.html"},
        {"about box", &about, about.BitBtn2, [this] { form.AboutBtnClick(); },
         [this] { about.BitBtn1Click(); }, "about.html"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.help, nullptr) << c.name;
        // Twice: the second showing must not fall back to blocking every window.
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(std::string(c.name) + ", showing " + std::to_string(showing));
            bool ran = false;
            QTimer::singleShot(0, c.dialog, [&] {
                const auto closeDialog = qScopeGuard(c.close);
                ran = true;
                ASSERT_TRUE(QTest::qWaitForWindowExposed(c.dialog));
                EXPECT_EQ(QApplication::activeModalWidget(), c.dialog);

                clickThroughWindow(c.help);
                ASSERT_NE(viewer.window(), nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.window()));
                EXPECT_EQ(shownPage(), QString::fromUtf8(c.page));
                clickIndexEntry(u"Disclaimer"_qs);
                EXPECT_EQ(shownPage(), u"disclaimer.html"_qs) << "the help window took the click";

                clickThroughWindow(form.ListBtn);
                EXPECT_TRUE(form.ListCollapsed) << "the main window is still blocked";
            });
            c.open();
            EXPECT_TRUE(ran);
            EXPECT_FALSE(c.dialog->isVisible());
        }
    }
    clickThroughWindow(form.ListBtn);
    EXPECT_FALSE(form.ListCollapsed) << "with the dialogs closed the same click gets through";
}

} // namespace
