#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "services/help_topic.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString helpFile = QString::fromUtf8(ZINDARA_HELP_FILE);

// The centre of the first link to `href` on the shown page, scrolled into view, in the
// browser's viewport.
QPoint linkPosition(QTextBrowser& browser, const QString& href) {
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.charFormat().isAnchor() || piece.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(piece.position() + piece.length() / 2);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            const QRect place = browser.cursorRect(cursor);
            return QPoint(place.right() + 1, place.center().y());
        }
    }
    ADD_FAILURE() << "no link to " << href.toStdString();
    return {};
}

void clickLink(QTextBrowser& browser, const QString& href) {
    const QPoint position = linkPosition(browser, href);
    ASSERT_EQ(browser.anchorAt(position), href);
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, position);
}

class HelpLinksTest : public ::testing::Test {
protected:
    HelpLinksTest() {
        viewer.HtmlHelp(nullptr, helpFile, HtmlHelpCommand::DisplayTopic, 0);
        window().browser()->setOpener([this](const QUrl& url) { opened.append(url); });
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window()));
    }

    HelpWindow& window() const { return *viewer.window(); }
    HelpBrowser& browser() const { return *window().browser(); }
    QString shownPage() const { return browser().source().fileName(); }

    HelpWindowViewer viewer;
    QList<QUrl> opened;
};

TEST_F(HelpLinksTest, ALinkBetweenPagesOpensInTheHelpWindowAndBackAndForwardFollowIt) {
    ASSERT_EQ(shownPage(), u"contents.html"_s);

    clickLink(browser(), u"quick_start.html"_s);
    EXPECT_EQ(shownPage(), u"quick_start.html"_s);
    EXPECT_EQ(window().windowTitle(), u"Zindara Help - Quick start"_s);

    clickLink(browser(), u"calendar.html"_s);
    EXPECT_EQ(shownPage(), u"calendar.html"_s);

    auto* back = window().findChild<QToolButton*>(u"HelpBack"_s);
    auto* forward = window().findChild<QToolButton*>(u"HelpForward"_s);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(shownPage(), u"quick_start.html"_s);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(shownPage(), u"contents.html"_s);
    EXPECT_EQ(window().windowTitle(), u"Zindara Help"_s);
    EXPECT_FALSE(back->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(shownPage(), u"quick_start.html"_s);
    EXPECT_TRUE(opened.isEmpty()) << "pages of the help file never leave the window";
}

TEST_F(HelpLinksTest, OnlyWebAndMailLinksGoToTheSystem) {
    struct Case {
        const char* href;
        bool toSystem;
    };
    const Case cases[] = {
        {"https://zindara.example.org/", true},
        {"http://zindara.example.org/cycle", true},
        {"mailto:hello@zindara.example.org", true},
        {"file:///etc/hostname", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        const QString href = QString::fromUtf8(c.href);
        viewer.HtmlHelp(nullptr, helpFile, HtmlHelpCommand::HelpContext,
                        contextNumber(HelpTopicId::AboutProgram));
        browser().setHtml(u"<p>See <a href=\"%1\">this address</a>.</p>"_s.arg(href));
        const int history = browser().backwardHistoryCount();
        opened.clear();

        clickLink(browser(), href);

        EXPECT_EQ(opened, c.toSystem ? QList<QUrl>{QUrl(href)} : QList<QUrl>{});
        EXPECT_EQ(browser().toPlainText(), u"See this address."_s) << "the window keeps its page";
        EXPECT_EQ(browser().backwardHistoryCount(), history);
    }
}

} // namespace
