#include "controls/program_dialog.h"
#include "tests/support/qt_printers.h"
#include "widget_support/error_guard.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class SmallDialog : public ProgramDialog {
public:
    explicit SmallDialog(const ErrorGuard& guard)
        : ProgramDialog(guard, u"SmallDialog"_s, u"A small dialog"_s, {200, 120}, nullptr) {
        button->setGeometry(10, 10, 80, 25);
        createStatusBar();
        setStatusText(generalHelp());
        watchHover(button, u"Does the thing"_s);
    }

    QPushButton* button = new QPushButton(u"Go"_s, this);
};

class ProgramDialogTest : public ::testing::Test {
protected:
    QString statusText() const { return dialog.findChild<QLabel*>(u"StatusText"_s)->text(); }

    QStringList errors;
    ErrorGuard guard{[this](const QString& text) { errors << text; }};
    SmallDialog dialog{guard};
};

TEST_F(ProgramDialogTest, TheDialogIsFixedAndModalToItsWindowWithOnlyTheCloseBox) {
    EXPECT_EQ(dialog.objectName(), u"SmallDialog"_s);
    EXPECT_EQ(dialog.windowTitle(), u"A small dialog"_s);
    EXPECT_EQ(dialog.size(), QSize(200, 120));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST_F(ProgramDialogTest, TheStatusBarFillsTheFootAndComesAfterTheControls) {
    const auto* bar = dialog.findChild<QStatusBar*>(u"StatusBar"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 101, 200, 19));
    EXPECT_FALSE(bar->isSizeGripEnabled());
    EXPECT_EQ(bar->toolTip(), u"Immediate help"_s);
    EXPECT_GT(dialog.children().indexOf(bar), dialog.children().indexOf(dialog.button));
    EXPECT_EQ(statusText(), ProgramDialog::generalHelp());
}

TEST_F(ProgramDialogTest, MovingOverAControlShowsItsTextWhichStays) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.button->accessibleDescription(), u"Does the thing"_s);
    QTest::mouseMove(dialog.button, QPoint(5, 5));
    EXPECT_EQ(statusText(), u"Does the thing"_s);
    QTest::mouseMove(&dialog, QPoint(150, 50));
    EXPECT_EQ(statusText(), u"Does the thing"_s);
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
