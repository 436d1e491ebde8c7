#include "controls/push_button.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QIcon redPicture() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

class PushButtonTest : public ::testing::Test {
protected:
    PushButtonTest() {
        dialog.resize(300, 100);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QDialog dialog;
    QPushButton* focused =
        createPushButton(&dialog, u"Focused"_s, u"&Go"_s, redPicture(), {10, 10, 80, 25},
                         EnterKey::ClicksFocused, DefaultButton::No);
    QPushButton* left = createPushButton(&dialog, u"Left"_s, u"&Help"_s, QIcon(), {100, 10, 80, 25},
                                         EnterKey::LeftToWindow, DefaultButton::No);
    QPushButton* fallback =
        createPushButton(&dialog, u"Default"_s, u"&OK"_s, QIcon(), {190, 10, 80, 25},
                         EnterKey::LeftToWindow, DefaultButton::Yes);
    QSignalSpy focusedClicks{focused, &QPushButton::clicked};
    QSignalSpy leftClicks{left, &QPushButton::clicked};
    QSignalSpy fallbackClicks{fallback, &QPushButton::clicked};
};

TEST_F(PushButtonTest, TheButtonHasItsNameCaptionPictureAndPlace) {
    EXPECT_EQ(focused->objectName(), u"Focused"_s);
    EXPECT_EQ(focused->text(), u"&Go"_s);
    EXPECT_FALSE(focused->icon().isNull());
    EXPECT_TRUE(left->icon().isNull());
    EXPECT_EQ(focused->geometry(), QRect(10, 10, 80, 25));
    EXPECT_EQ(focused->parentWidget(), &dialog);
}

TEST_F(PushButtonTest, EnterClicksTheFocusedButtonThatTakesTheKey) {
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(focusedClicks.count(), 1);
    EXPECT_EQ(fallbackClicks.count(), 0);
}

TEST_F(PushButtonTest, EnterOnAButtonThatLeavesTheKeyClicksTheDefaultButton) {
    left->setFocus();
    QTest::keyClick(left, Qt::Key_Return);
    EXPECT_EQ(leftClicks.count(), 0);
    EXPECT_EQ(fallbackClicks.count(), 1);
}

TEST_F(PushButtonTest, OnlyTheChosenButtonIsTheDefaultOne) {
    // A focused button that takes Enter is the default one while it has the focus.
    left->setFocus();
    EXPECT_TRUE(focused->autoDefault());
    EXPECT_FALSE(left->autoDefault());
    EXPECT_FALSE(fallback->autoDefault());
    EXPECT_FALSE(left->isDefault());
    EXPECT_TRUE(fallback->isDefault());
}

} // namespace
