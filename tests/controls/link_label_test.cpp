#include "controls/link_label.h"
#include "engine/error.h"
#include "tests/controls/pixel_probe.h"
#include "widget_support/error_guard.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QEnterEvent>
#include <QKeySequence>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QColor Blue(0, 0, 255);
const QColor Hover(144, 48, 0);

// A link label in a box, as the about box makes them, with every open and error recorded.
class LinkLabelTest : public ::testing::Test {
protected:
    LinkLabelTest() {
        installLinkLabelAccessibility();
        label.setFont(crispFont(15));
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Blue);
        label.setPalette(palette);
        label.setHoverColor(Hover);
        label.adjustSize();
        label.setOpener([this](const QUrl& url) { steps << u"open "_s + url.toString(); });
    }

    void enter() {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(&label, &event);
    }

    void leave() {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &event);
    }

    QColor textColour() const { return label.palette().color(label.foregroundRole()); }

    QStringList steps;
    QStringList errors;
    ErrorGuard guard{[this](const QString& text) { errors << text; }};
    QWidget box;
    LinkLabel label{u"Homepage"_s, guard, &box};
};

TEST_F(LinkLabelTest, TargetIsTheAddressForTheWebAndAMailtoForMail) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/cycle?lang=en"_s);
    EXPECT_EQ(label.target(), QUrl(u"https://zindara.example/cycle?lang=en"_s));
    EXPECT_EQ(label.address(), u"https://zindara.example/cycle?lang=en"_s);

    label.setLink(LinkLabel::LinkType::EMail, u"hello@zindara.example"_s);
    EXPECT_EQ(label.target(), QUrl(u"mailto:hello@zindara.example"_s));
    EXPECT_EQ(label.target().scheme(), u"mailto"_s);
    EXPECT_EQ(label.address(), u"hello@zindara.example"_s);
}

TEST_F(LinkLabelTest, ClickRunsOnClickAndThenOpensTheTarget) {
    label.setLink(LinkLabel::LinkType::EMail, u"hello@zindara.example"_s);
    label.OnClick = [this] { steps << u"OnClick"_s; };

    QTest::mouseClick(&label, Qt::LeftButton);

    EXPECT_EQ(steps, QStringList({u"OnClick"_s, u"open mailto:hello@zindara.example"_s}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LinkLabelTest, ClickWithoutOnClickOpensTheTarget) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/"_s);

    QTest::mouseClick(&label, Qt::LeftButton);

    EXPECT_EQ(steps, QStringList({u"open https://zindara.example/"_s}));
}

TEST_F(LinkLabelTest, RightClickOrReleaseOutsideOpensNothing) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/"_s);
    label.OnClick = [this] { steps << u"OnClick"_s; };

    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 5, 1));

    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(LinkLabelTest, LabelDisabledByOnClickOpensNothing) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/"_s);
    label.OnClick = [this] {
        steps << u"OnClick"_s;
        label.setEnabled(false);
    };

    QTest::mouseClick(&label, Qt::LeftButton);

    EXPECT_EQ(steps, QStringList({u"OnClick"_s}));
}

TEST_F(LinkLabelTest, ErrorInOnClickIsReportedAndEndsTheClick) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/"_s);
    label.OnClick = [] { throw Error(u"Help file not found"_s); };

    QTest::mouseClick(&label, Qt::LeftButton);

    EXPECT_EQ(errors, QStringList({u"Help file not found"_s}));
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(LinkLabelTest, LabelWithoutLinkRunsOnClickOnly) {
    label.OnClick = [this] { steps << u"OnClick"_s; };

    QTest::mouseClick(&label, Qt::LeftButton);

    EXPECT_FALSE(label.isLinkActive());
    EXPECT_EQ(steps, QStringList({u"OnClick"_s}));
}

TEST_F(LinkLabelTest, HoverUnderlinesInTheHoverColourUnderAHandUntilLeft) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/"_s);
    const QImage normal = label.grab().toImage();
    ASSERT_FALSE(pixelsOf(normal, Blue).isEmpty());

    enter();
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(textColour(), Hover);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    const QImage hovered = label.grab().toImage();
    EXPECT_TRUE(pixelsOf(hovered, Blue).isEmpty());
    // The underline adds a full-width run of pixels below the letters.
    EXPECT_GT(pixelsOf(hovered, Hover).size(), pixelsOf(normal, Blue).size());

    leave();
    EXPECT_FALSE(label.font().underline());
    EXPECT_EQ(textColour(), Blue);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(label.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(label.grab().toImage(), normal);
}

TEST_F(LinkLabelTest, LabelWithoutLinkDoesNotChangeOnHover) {
    const QImage normal = label.grab().toImage();

    enter();

    EXPECT_FALSE(label.font().underline());
    EXPECT_EQ(textColour(), Blue);
    EXPECT_EQ(label.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(label.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(label.grab().toImage(), normal);
}

TEST_F(LinkLabelTest, TheKeyboardReachesAndClicksALabelThatTakesTheFocus) {
    label.setLink(LinkLabel::LinkType::WWW, u"https://zindara.example/"_s);
    label.OnClick = [this] { steps << u"OnClick"_s; };
    label.setFocusPolicy(Qt::TabFocus);
    auto* before = new QWidget(&box);
    before->setFocusPolicy(Qt::TabFocus);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    before->setFocus();
    const QImage unfocused = label.grab().toImage();

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(label.hasFocus());
    // The focus frame: more pixels of the text's colour than the letters alone.
    EXPECT_GT(pixelsOf(label.grab().toImage(), Blue).size(), pixelsOf(unfocused, Blue).size());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        steps.clear();
        QTest::keyClick(&label, key);
        EXPECT_EQ(steps, QStringList({u"OnClick"_s, u"open https://zindara.example/"_s}))
            << QKeySequence(key).toString().toStdString();
    }
    steps.clear();
    QTest::keyClick(&label, Qt::Key_A);
    EXPECT_TRUE(steps.isEmpty());
}

TEST_F(LinkLabelTest, AssistiveToolsMeetALinkOrAButtonTheyCanPress) {
    label.OnClick = [this] { steps << u"OnClick"_s; };
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    label.setLink(LinkLabel::LinkType::EMail, u"hello@zindara.example"_s);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Homepage"_s);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(steps, QStringList({u"OnClick"_s, u"open mailto:hello@zindara.example"_s}));
}

} // namespace
