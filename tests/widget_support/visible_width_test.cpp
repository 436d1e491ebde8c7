#include "widget_support/visible_width.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A window laid out for 400 pixels whose right half is seen only when it is that wide:
// a background and a bar across it, a button on each side, one the window hides itself.
class VisibleWidthTest : public ::testing::Test {
protected:
    VisibleWidthTest() {
        window.resize(400, 200);
        background->setGeometry(0, 0, 400, 170);
        left->setGeometry(10, 10, 100, 25);
        right->setGeometry(250, 10, 100, 25);
        hiddenRight->setGeometry(250, 50, 100, 25);
        hiddenRight->hide();
        bar->setGeometry(0, 170, 400, 30);
        leftPanel->setGeometry(0, 0, 200, 30);
        rightPanel->setGeometry(200, 0, 200, 30);
        VisibleWidth::follow(&window);
        window.show();
    }

    QWidget window;
    QWidget* background = new QWidget(&window);
    QPushButton* left = new QPushButton(u"Left"_s, &window);
    QPushButton* right = new QPushButton(u"Right"_s, &window);
    QPushButton* hiddenRight = new QPushButton(u"Hidden"_s, &window);
    QStatusBar* bar = new QStatusBar(&window);
    QLabel* leftPanel = new QLabel(bar);
    QLabel* rightPanel = new QLabel(bar);
};

TEST_F(VisibleWidthTest, WhatTheEdgeCutsOffWhollyIsHiddenUntilTheWindowWidens) {
    for (const int width : {400, 180, 260, 400, 120}) {
        SCOPED_TRACE(width);
        window.resize(width, 200);
        EXPECT_TRUE(background->isVisible());
        EXPECT_TRUE(left->isVisible());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(leftPanel->isVisible(), true);
        EXPECT_EQ(right->isVisible(), width > 250);
        EXPECT_EQ(rightPanel->isVisible(), width > 200);
        EXPECT_FALSE(hiddenRight->isVisible());
    }
    // A control that is added later lies beyond the edge just as well.
    auto* later = new QPushButton(u"Later"_s, &window);
    later->setGeometry(300, 100, 80, 25);
    later->show();
    window.resize(400, 200);
    window.resize(260, 200);
    EXPECT_FALSE(later->isVisible());
}

TEST_F(VisibleWidthTest, AControlTheWindowHidesItselfIsNotShownByWidening) {
    window.resize(180, 200);
    right->hide();
    window.resize(400, 200);
    EXPECT_TRUE(right->isVisible()) << "hidden by the edge, shown by it";
    right->hide();
    window.resize(180, 200);
    window.resize(400, 200);
    EXPECT_FALSE(right->isVisible()) << "hidden by the window";
}

TEST_F(VisibleWidthTest, AHiddenButtonKeepsItsAcceleratorInEitherWidth) {
    right->setText(u"&Right"_s);
    hiddenRight->setText(u"&Hidden"_s);
    int rightClicks = 0;
    int hiddenClicks = 0;
    QObject::connect(right, &QPushButton::clicked, [&rightClicks] { ++rightClicks; });
    QObject::connect(hiddenRight, &QPushButton::clicked, [&hiddenClicks] { ++hiddenClicks; });
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const int width : {180, 400, 180}) {
        SCOPED_TRACE(width);
        window.resize(width, 200);
        ASSERT_EQ(right->isVisible(), width > 250);
        const int before = rightClicks;
        QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
        // A shown button's own accelerator clicks it a moment later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return rightClicks == before + 1; }));
        QTest::keyClick(&window, Qt::Key_H, Qt::AltModifier);
    }
    EXPECT_EQ(rightClicks, 3);
    EXPECT_EQ(hiddenClicks, 0) << "hidden by the window, not by the edge";
}

// A bar that places its panels itself once it is shown, as a status bar does.
class PlacingBar : public QWidget {
public:
    explicit PlacingBar(QWidget* parent)
        : QWidget(parent) {}
    QLabel* panel = new QLabel(this);

protected:
    void resizeEvent(QResizeEvent*) override {
        panel->setGeometry(width() / 2, 0, width() / 2, 20);
    }
};

TEST(VisibleWidthShowing, APartPlacedWhenTheWindowFirstShowsIsHiddenBeyondTheEdge) {
    for (const int width : {180, 400}) {
        SCOPED_TRACE(width);
        QWidget window;
        auto* bar = new PlacingBar(&window);
        bar->setGeometry(0, 0, 400, 20);
        window.resize(width, 100);
        VisibleWidth::follow(&window);
        window.show();
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(bar->panel->isVisible(), width > 200);
    }
}

} // namespace
