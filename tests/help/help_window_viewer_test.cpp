#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "help/use_html_help.h"
#include "tests/controls/focus_frame_probe.h"
#include "tests/help/built_help_file.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString helpFile = QString::fromUtf8(ZINDARA_HELP_FILE);

QList<HelpWindow*> helpWindows() {
    QList<HelpWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget))
            windows.append(window);
    }
    return windows;
}

class HelpWindowViewerTest : public ::testing::Test {
protected:
    void request(quint32 command, qint32 data, const std::optional<QString>& file = helpFile) {
        viewer.HtmlHelp(nullptr, file, command, data);
    }
    void showTopic(HelpTopicId topic) {
        request(HtmlHelpCommand::HelpContext, contextNumber(topic));
    }
    QString shownText() const { return viewer.window()->browser()->toPlainText(); }
    QString shownPage() const { return viewer.window()->browser()->source().fileName(); }

    HelpWindowViewer viewer;
};

TEST_F(HelpWindowViewerTest, OpensOneWindowWithoutOwnerAtTheFirstRequestAndReusesIt) {
    EXPECT_EQ(viewer.window(), nullptr);
    EXPECT_TRUE(helpWindows().isEmpty());

    showTopic(HelpTopicId::Calendar);
    HelpWindow* first = viewer.window();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parentWidget(), nullptr);
    EXPECT_TRUE(first->isWindow());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(shownPage(), u"calendar.html"_s);
    EXPECT_TRUE(shownText().startsWith(u"The calendar"_s));
    EXPECT_EQ(first->windowTitle(), u"Zindara Help - The calendar"_s);

    showTopic(HelpTopicId::Disclaimer);
    EXPECT_EQ(viewer.window(), first);
    EXPECT_EQ(helpWindows(), QList<HelpWindow*>{first});
    EXPECT_EQ(shownPage(), u"disclaimer.html"_s);
}

TEST_F(HelpWindowViewerTest, ShowsItsOwnMessageWhereThereIsNoPage) {
    const TemporaryDirectory empty;
    const QString missing = empty.filePath(u"Zindara.qch"_s);
    struct Case {
        const char* name;
        std::optional<QString> file;
        qint32 topic;
        QString message;
    };
    const Case cases[] = {
        {"unmapped topic", helpFile, 5,
         u"Help topic 5 is not in the help file %1."_s.arg(QDir::toNativeSeparators(helpFile))},
        {"missing file", missing, 0,
         u"The help file %1 cannot be opened."_s.arg(QDir::toNativeSeparators(missing))},
        {"no file", std::nullopt, 0, u"No help file was named."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showTopic(HelpTopicId::Calendar);
        request(HtmlHelpCommand::HelpContext, c.topic, c.file);
        EXPECT_EQ(shownText(), c.message);
        EXPECT_TRUE(viewer.window()->isVisible());
        EXPECT_EQ(viewer.window()->windowTitle(), u"Zindara Help"_s);
    }
}

TEST_F(HelpWindowViewerTest, ShowsTheStartPageAndTheIndex) {
    request(HtmlHelpCommand::DisplayTopic, 0);
    EXPECT_EQ(shownPage(), u"contents.html"_s);

    showTopic(HelpTopicId::SettingsDialog);
    request(HtmlHelpCommand::DisplayIndex, 0);
    QListWidget* index = viewer.window()->index();
    EXPECT_EQ(shownPage(), u"settings.html"_s) << "the index leaves the page alone";
    EXPECT_GE(index->count(), 9);
    EXPECT_EQ(index->currentRow(), 0);

    const QList<QListWidgetItem*> found = index->findItems(u"Luteal phase"_s, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                      index->visualItemRect(found[0]).center());
    EXPECT_EQ(shownPage(), u"settings.html"_s);
    const QList<QListWidgetItem*> mascot = index->findItems(u"Mascot"_s, Qt::MatchExactly);
    ASSERT_EQ(mascot.size(), 1);
    index->scrollToItem(mascot[0]);
    QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                      index->visualItemRect(mascot[0]).center());
    EXPECT_EQ(shownPage(), u"mascot.html"_s);
}

// Tab from the Contents button lands on the index: its frame shows the focus, and the
// current line is the selected one, the first before any was chosen.
TEST_F(HelpWindowViewerTest, TheIndexShowsWhenTabBringsTheFocus) {
    showTopic(HelpTopicId::Calendar);
    HelpWindow& window = *viewer.window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QListWidget& index = *window.index();
    ASSERT_EQ(index.currentItem(), nullptr);
    window.findChild<QToolButton*>(u"HelpContents"_s)->setFocus(Qt::TabFocusReason);
    const QImage unfocused = index.grab().toImage();

    ASSERT_TRUE(tabTo(index));

    expectFocusFrame(index, unfocused, index.grab().toImage());
    EXPECT_EQ(index.currentRow(), 0);
    EXPECT_EQ(index.selectedItems(), QList<QListWidgetItem*>{index.item(0)});
}

TEST_F(HelpWindowViewerTest, FreshIndexRequestOpensOnTheStartPage) {
    request(HtmlHelpCommand::DisplayIndex, 0);
    EXPECT_EQ(shownPage(), u"contents.html"_s);
}

TEST_F(HelpWindowViewerTest, CloseAllClosesTheWindowAndOpensNone) {
    request(HtmlHelpCommand::CloseAll, 0, std::nullopt);
    EXPECT_EQ(viewer.window(), nullptr);

    showTopic(HelpTopicId::QuickStart);
    request(HtmlHelpCommand::CloseAll, 0, std::nullopt);
    EXPECT_FALSE(viewer.window()->isVisible());

    showTopic(HelpTopicId::Mascot);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_EQ(shownPage(), u"mascot.html"_s);
}

TEST_F(HelpWindowViewerTest, EscapeAndCtrlWCloseTheWindowWhereverTheFocusIs) {
    const QKeyCombination keys[] = {Qt::Key_Escape, Qt::CTRL | Qt::Key_W};
    for (const QKeyCombination key : keys) {
        for (const bool onIndex : {true, false}) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString() +
                         (onIndex ? " index" : " page"));
            showTopic(HelpTopicId::Calendar);
            HelpWindow* window = viewer.window();
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget* focus = onIndex ? static_cast<QWidget*>(window->index()) : window->browser();
            focus->setFocus();
            ASSERT_TRUE(focus->hasFocus());

            QTest::keyClick(focus, key.key(), key.keyboardModifiers());

            EXPECT_FALSE(window->isVisible());
        }
    }
}

TEST_F(HelpWindowViewerTest, ARequestBringsAMinimisedWindowBackToTheFront) {
    showTopic(HelpTopicId::Calendar);
    HelpWindow* window = viewer.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());

    showTopic(HelpTopicId::Disclaimer);

    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(shownPage(), u"disclaimer.html"_s);
}

TEST_F(HelpWindowViewerTest, PagesTakeTheirStyleSheetFromTheHelpFile) {
    showTopic(HelpTopicId::QuickStart);

    const QTextCursor heading(viewer.window()->browser()->document());
    EXPECT_EQ(heading.block().text(), u"Quick start"_s);
    EXPECT_EQ(heading.blockCharFormat().foreground().color().name(), u"#903000"_s);
}

class HelpRequest : public ProgramTest {};

TEST_F(HelpRequest, ReachesTheHelpWindowFromTheApplication) {
    ASSERT_TRUE(copyBuiltHelpFile(directory));
    HelpWindowViewer& viewer = useHelpWindow();
    start();

    app().HelpContext(HelpTopicId::SettingsDialog);

    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_EQ(viewer.window()->browser()->source().fileName(), u"settings.html"_s);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
