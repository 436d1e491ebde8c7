#include "controls/hover_text.h"
#include "engine/error.h"
#include "tests/support/qt_printers.h"
#include "widget_support/error_guard.h"

#include <gtest/gtest.h>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class HoverTextTest : public ::testing::Test {
protected:
    HoverTextTest() {
        window.resize(300, 200);
        button->setGeometry(10, 10, 100, 25);
        list->setGeometry(10, 50, 200, 100);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    HoverText::Show showIn(QStringList& shown) {
        return [&shown](const QString& text) { shown << text; };
    }

    QStringList errors;
    ErrorGuard guard{[this](const QString& text) { errors << text; }};
    QWidget window;
    QPushButton* button = new QPushButton(u"Go"_s, &window);
    QListWidget* list = new QListWidget(&window);
};

TEST_F(HoverTextTest, TheMouseShowsWhatTheDescriptionSays) {
    QStringList shown;
    HoverText::explain(button, guard, u"Goes somewhere"_s, showIn(shown));
    HoverText::explain(list->viewport(), guard, u"Pick a line"_s, showIn(shown));
    EXPECT_EQ(button->accessibleDescription(), u"Goes somewhere"_s);
    // The list, not its viewport, is what a screen reader meets.
    EXPECT_EQ(list->accessibleDescription(), u"Pick a line"_s);
    EXPECT_TRUE(shown.isEmpty());

    QTest::mouseMove(button, QPoint(5, 5));
    QTest::mouseMove(list->viewport(), QPoint(20, 20));
    EXPECT_EQ(shown, (QStringList{u"Goes somewhere"_s, u"Pick a line"_s}));
}

TEST_F(HoverTextTest, AStateDependentTextIsAskedForAnewAndTheDescriptionFollows) {
    bool open = false;
    QStringList shown;
    HoverText::explain(
        button, guard, [&open] { return open ? u"Close it"_s : u"Open it"_s; }, showIn(shown));
    EXPECT_EQ(button->accessibleDescription(), u"Open it"_s);

    open = true;
    QTest::mouseMove(button, QPoint(5, 5));
    EXPECT_EQ(shown, QStringList{u"Close it"_s});
    // A new caption is drawn, and the description goes with it.
    button->setText(u"Close"_s);
    button->repaint();
    EXPECT_EQ(button->accessibleDescription(), u"Close it"_s);

    open = false;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus();
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_EQ(button->accessibleDescription(), u"Open it"_s);
}

TEST_F(HoverTextTest, AnErrorWhileShowingGoesToTheGuard) {
    HoverText::explain(button, guard, u"Goes somewhere"_s,
                       [](const QString&) { throw Error(u"No status bar"_s); });
    QTest::mouseMove(button, QPoint(8, 9));
    EXPECT_EQ(errors, QStringList{u"No status bar"_s});
}

} // namespace
