/*
 * Checks that the help window can be used while a modal dialog blocks the main window, with the
 * real help window and the compiled help file instead of a recording viewer. For each of four
 * dialogs a timer callback runs inside the modal loop: it presses the dialog's help button,
 * follows an index entry in the help window, tries a button of the main window and closes the
 * dialog. Clicks are sent to native windows, since a click sent to a widget directly would bypass
 * the modal blocking under test.
 */
#include "cycle_chart_window/cycle_chart_window.h"
#include "help/about_frm.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "help/use_html_help.h"
#include "journal/journal.h"
#include "journal_window/journal_window.h"
#include "main_window/form1.h"
#include "settings_dialog/settings_form.h"
#include "tests/help/built_help_file.h"
#include "tests/support/program_test.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// A click as the window system delivers it: a window that a modal one blocks drops it.
void clickThroughWindow(QWidget* control, QPoint at) {
    QWidget* window = control->window();
    // The native window exists only once the window has been created, so it must have been shown
    // before. The point is given in the control's coordinates and is mapped to those of the
    // window.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

void clickThroughWindow(QWidget* control) {
    clickThroughWindow(control, control->rect().center());
}

// The program with its help window, the compiled help file beside it.
class HelpBesideDialogsTest : public ProgramTest {
protected:
    void clickIndexEntry(const QString& keyword) const {
        QListWidget* index = viewer.window()->index();
        const QList<QListWidgetItem*> found = index->findItems(keyword, Qt::MatchExactly);
        // An ASSERT leaves this helper but not the calling test, which goes on and then fails on
        // its page check.
        ASSERT_EQ(found.size(), 1) << keyword.toStdString();
        // An entry outside the visible part of the list has its rectangle outside the viewport,
        // and a click there would miss it.
        index->scrollToItem(found[0]);
        clickThroughWindow(index->viewport(), index->visualItemRect(found[0]).center());
    }
    QString shownPage() const { return viewer.window()->browser()->source().fileName(); }

    // Declaration order matters from here on: the help file is in place before the program starts,
    // and the journal is opened before the windows that use it. A member initialiser cannot
    // ASSERT, so the result of the copy is kept for the test to check.
    bool helpFileCopied = copyBuiltHelpFile(directory);
    HelpWindowViewer& viewer = useHelpWindow();
    TForm1& form = start();
    TAboutFrm& about = aboutBox();
    TSettingsForm& settings = settingsDialog();
    Journal journal{directory.filePath(u"Zindara.db"_s)};
    // This window and the chart window are members, yet have the main form as parent. Being
    // destroyed before the base fixture, they leave the parent's list of children in time.
    JournalWindow journalWindow{app(), journal, TestProgram::defaultToday(), &form};
    CycleChartWindow chartWindow{app(),
                                 journal,
                                 {TestProgram::defaultToday().addDays(-20)},
                                 TestProgram::defaultToday(),
                                 &form};
};

TEST_F(HelpBesideDialogsTest, TheHelpWindowTakesInputWhileADialogBlocksTheMainWindow) {
    ASSERT_TRUE(helpFileCopied);
    struct Case {
        const char* name;
        QDialog* dialog;
        QPushButton* help;
        // Opening runs the modal loop and returns only after the dialog has closed, so `close` has
        // to be called from inside that loop.
        std::function<void()> open;
        std::function<void()> close;
        const char* page;
    };
    const Case cases[] = {
        {"settings dialog", &settings, &findControl<QPushButton>(settings, "HelpBtn"),
         [this] { form.SettingsBtnClick(); }, [this] { settings.CloseBtnClick(); },
         "settings.html"},
        {"about box", &about, &findControl<QPushButton>(about, "BitBtn2"),
         [this] { form.AboutBtnClick(); }, [this] { about.BitBtn1Click(); }, "about.html"},
        {"journal window", &journalWindow, &findControl<QPushButton>(journalWindow, "HelpBtn"),
         [this] { journalWindow.exec(); }, [this] { journalWindow.CloseBtnClick(); },
         "journal.html"},
        {"cycle chart window", &chartWindow, &findControl<QPushButton>(chartWindow, "HelpBtn"),
         [this] { chartWindow.exec(); }, [this] { chartWindow.CloseBtnClick(); },
         "cycle_chart.html"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.help, nullptr) << c.name;
        // Twice: the second showing must not fall back to blocking every window.
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(std::string(c.name) + ", showing " + std::to_string(showing));
            bool ran = false;
            // Must be queued before open(), which blocks. The callback can use locals by reference
            // because open() returns only after it has run.
            QTimer::singleShot(0, c.dialog, [&] {
                // Closes the dialog however the callback ends. A failing ASSERT returns early, and
                // without the guard the modal loop would go on and the test would hang.
                const auto closeDialog = qScopeGuard(c.close);
                ran = true;
                ASSERT_TRUE(QTest::qWaitForWindowExposed(c.dialog));
                EXPECT_EQ(QApplication::activeModalWidget(), c.dialog);

                clickThroughWindow(c.help);
                ASSERT_NE(viewer.window(), nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.window()));
                EXPECT_EQ(shownPage(), QString::fromUtf8(c.page));
                clickIndexEntry(u"Disclaimer"_s);
                EXPECT_EQ(shownPage(), u"disclaimer.html"_s) << "the help window took the click";

                // The list starts out collapsed, and a click that got through would open it. Still
                // collapsed therefore means the click was dropped.
                clickThroughWindow(&findControl<QPushButton>(form, "ListBtn"));
                EXPECT_TRUE(form.listCollapsed()) << "the main window is still blocked";
            });
            c.open();
            // Catches an open() that returned without running the checks, which would otherwise
            // pass unnoticed.
            EXPECT_TRUE(ran);
            EXPECT_FALSE(c.dialog->isVisible());
        }
    }
    // The counterpart to the blocked clicks: it shows that this button and this way of clicking do
    // work, so the earlier clicks failed because of the dialog.
    clickThroughWindow(&findControl<QPushButton>(form, "ListBtn"));
    EXPECT_FALSE(form.listCollapsed()) << "with the dialogs closed the same click gets through";
}

} // namespace
