/*
 * Loads the real help pages into the help window and inspects the colours of the laid out
 * document. Two helpers walk its blocks and their fragments, which are runs of text in one format:
 * one lists text with too little contrast, the other collects the backgrounds behind a given word.
 * The tests compare the colour samples with the program's own mark colours, check pages under
 * light and dark palettes, and change the palette while a page is shown.
 */
#include "engine/mark_group.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_viewer.h"
#include "services/help_topic.h"
#include "tests/support/palettes.h"
#include "tests/support/qt_printers.h"
#include "widget_support/contrast.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

const QString helpFile = QString::fromUtf8(ZINDARA_HELP_FILE);

// A brush without a style means that the page sets no colour, so the fallback applies; its
// colour() would otherwise be read as black.
QColor colourOf(const QBrush& brush, const QColor& otherwise) {
    return brush.style() == Qt::NoBrush ? otherwise : brush.color();
}

// Where a piece of text on a page is drawn in a colour that does not read on what lies
// under it: "<text>: <colour> on <background>".
QStringList illegibleText(const QTextBrowser& browser) {
    const QPalette& palette = browser.palette();
    QStringList found;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        // The background is found from the outside in: the palette's base, then the block, then
        // the table cell, then the fragment itself. Each level that sets a colour replaces the one
        // before, and a level that sets none lets it show through.
        QColor under = colourOf(block.blockFormat().background(), palette.color(QPalette::Base));
        QTextCursor cursor(block);
        if (const QTextTable* table = cursor.currentTable())
            under = colourOf(table->cellAt(cursor).format().background(), under);
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            // Blank runs have no visible glyphs, so their colours do not matter.
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QColor background = colourOf(format.background(), under);
            const QColor text = colourOf(format.foreground(), palette.color(QPalette::Text));
            if (Contrast::ratio(text, background) < Contrast::Readable)
                found << QStringLiteral("%1: %2 on %3")
                             .arg(fragment.text(), text.name(), background.name());
        }
    }
    return found;
}

// The backgrounds a page gives the pieces of text that are `word` alone.
QList<QColor> backgroundsOf(const QTextBrowser& browser, const QString& word) {
    QList<QColor> found;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            const QBrush background = fragment.charFormat().background();
            // The whole fragment has to be the word, so "red" inside a longer run is not counted.
            // A sample with its own background forms a fragment of its own, because a change of
            // format splits the text. Repeated samples are all kept.
            if (fragment.text().trimmed() == word && background.style() != Qt::NoBrush)
                found << background.color();
        }
    }
    return found;
}

TEST(HelpColoursTest, ThePagesSamplesOfTheMarksAreTheCalendarsColours) {
    const QColor red = QColor::fromRgb(markColour(MarkGroup::Menstruation));
    const QColor green = QColor::fromRgb(markColour(MarkGroup::FertileDays));
    HelpWindowViewer viewer;
    for (const HelpTopicId topic : {HelpTopicId::Calendar, HelpTopicId::Export}) {
        SCOPED_TRACE(contextNumber(topic));
        viewer.HtmlHelp(nullptr, helpFile, HtmlHelpCommand::HelpContext, contextNumber(topic));
        const HelpBrowser& browser = *viewer.window()->browser();
        ASSERT_TRUE(viewer.window()->showsPage());
        // A list with one colour demands exactly one sample per page: a missing, repeated or
        // differently coloured one fails.
        EXPECT_EQ(backgroundsOf(browser, u"red"_s), QList<QColor>{red});
        EXPECT_EQ(backgroundsOf(browser, u"green"_s), QList<QColor>{green});
    }
}

TEST(HelpColoursTest, EveryPageReadsOnALightAndADarkDesktop) {
    const QList<int> topics{0, 1, 2, 3, 4, 7, 8, 9};
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        // The palette is put in place before the viewer is created and outlives it, since locals
        // are destroyed in reverse order. The viewer thus spends its whole life under one palette.
        const DesktopPalette desktop(named.palette);
        HelpWindowViewer viewer;
        for (const int topic : topics) {
            SCOPED_TRACE(topic);
            viewer.HtmlHelp(nullptr, helpFile, HtmlHelpCommand::HelpContext, topic);
            const HelpBrowser& browser = *viewer.window()->browser();
            ASSERT_TRUE(viewer.window()->showsPage());
            // An empty page has no illegible text and would pass the next check without proving
            // anything.
            ASSERT_FALSE(browser.toPlainText().isEmpty());
            EXPECT_EQ(illegibleText(browser), QStringList());
        }
    }
}

TEST(HelpColoursTest, AShownPageFollowsAChangeOfItsWindowsPalette) {
    HelpWindowViewer viewer;
    viewer.HtmlHelp(nullptr, helpFile, HtmlHelpCommand::HelpContext, 2);
    HelpWindow& window = *viewer.window();
    const HelpBrowser& browser = *window.browser();
    const QUrl page = browser.source();
    // Taken by value before the palette changes, to compare with the colour afterwards.
    const QColor lightText = browser.document()->lastBlock().charFormat().foreground().color();
    // Only this window's palette changes. No events are processed before the checks, so the page
    // has to be recoloured during this call.
    window.setPalette(darkPalette());
    // The recolouring must not take the reader to another page.
    EXPECT_EQ(browser.source(), page);
    EXPECT_NE(browser.document()->lastBlock().charFormat().foreground().color(), lightText);
    EXPECT_EQ(illegibleText(browser), QStringList());
}

} // namespace
