#include "controls/number_field.h"
#include "engine/error.h"
#include "widget_support/error_guard.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A cycle-length field (10..56 showing 28) in a window with a second field to move
// the focus to.
class NumberFieldTest : public ::testing::Test {
protected:
    NumberFieldTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->setRange(10, 56);
        field->setValue(28);
        field->OnChange = [this] { ++changes; };
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // Replaces the text by typing.
    void type(const QString& keys) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, keys);
    }

    QToolButton* button(const char* name) const {
        return field->findChild<QToolButton*>(QString::fromLatin1(name));
    }

    QStringList errors;
    ErrorGuard guard{[this](const QString& text) { errors.append(text); }};
    QWidget window;
    NumberField* field = new NumberField(guard);
    QLineEdit* other = new QLineEdit;
    int changes = 0;
};

TEST_F(NumberFieldTest, TypingKeepsOnlyDigitsSignsAndTheDecimalSeparator) {
    const struct {
        const char* keys;
        const char* text;
    } cases[] = {
        {"42", "42"}, {"4a2", "42"}, {"+-.", "+-."}, {"x y,z", ""}, {"7!", "7"},
    };
    for (const auto& c : cases) {
        type(QString::fromLatin1(c.keys));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << c.keys;
    }
}

TEST_F(NumberFieldTest, TheDecimalSeparatorFollowsTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    type(u"1.2,3"_s);
    QLocale::setDefault(previous);
    EXPECT_EQ(field->text(), u"12,3"_s);
}

TEST_F(NumberFieldTest, BackspaceEditsAndEnterIsRefused) {
    type(u"123"_s);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), u"12"_s);

    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier, u"\r"_s);
        QApplication::sendEvent(field, &enter);
        // Consumed here, so that no default button of the window sees it.
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(field->text(), u"12"_s);
    }
}

TEST_F(NumberFieldTest, EveryTypedChangeRaisesTheChangeEvent) {
    type(u"3"_s);
    const int afterFirst = changes;
    QTest::keyClicks(field, u"5"_s);
    EXPECT_EQ(changes, afterFirst + 1);
    QTest::keyClick(field, Qt::Key_Q);
    EXPECT_EQ(changes, afterFirst + 1);
}

TEST_F(NumberFieldTest, ATypedValueOutsideTheRangeStaysUntilTheFocusLeaves) {
    const struct {
        const char* typed;
        const char* left;
        int leaveChanges;
    } cases[] = {
        {"70", "56", 1}, {"3", "10", 1}, {"-4", "10", 1}, {"30", "30", 0}, {"", "", 0},
    };
    for (const auto& c : cases) {
        field->setFocus();
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
        const int before = changes;
        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(field->text(), QString::fromLatin1(c.left)) << c.typed;
        EXPECT_EQ(changes, before + c.leaveChanges) << c.typed;
    }
}

TEST_F(NumberFieldTest, LeavingAPastedTextShowsTheBoundOrTheLastValidValue) {
    const struct {
        const char* pasted;
        const char* left;
    } cases[] = {
        {"99999999999", "56"},
        {"-99999999999", "10"},
        {"+123456789012345678901", "56"},
        {"abc", "35"},
        {"28abc", "35"},
        {"\u0662\u0668", "35"},
        {"1.5", "35"},
        {"-", "35"},
        {"", ""},
    };
    for (const auto& c : cases) {
        field->setFocus();
        type(u"35"_s);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(field->text(), QString::fromUtf8(c.pasted));

        QTest::keyClick(field, Qt::Key_Tab);
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(field->text().toStdString(), c.left) << c.pasted;
    }
}

TEST_F(NumberFieldTest, TheShownValueIsWhatTheFieldShowsOnceChecked) {
    const struct {
        const char* text;
        int value;
        const char* shown;
    } cases[] = {
        {"30", 30, "30"}, {"+40", 40, "40"}, {"+7", 10, "10"},    {"99999999999", 56, "56"},
        {"", 10, "10"},   {"-3", 10, "10"},  {"28abc", 33, "33"},
    };
    for (const auto& c : cases) {
        field->setValue(33);
        field->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(field->shownValue(), c.value) << c.text;
        EXPECT_EQ(field->text().toStdString(), c.shown) << c.text;
        EXPECT_EQ(field->value(), c.value) << c.text;
    }
}

TEST_F(NumberFieldTest, CheckValueDoesWhatLeavingDoes) {
    type(u"99"_s);
    const int before = changes;
    field->checkValue();
    EXPECT_EQ(field->text(), u"56"_s);
    EXPECT_EQ(changes, before + 1);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(NumberFieldTest, UpAndDownKeysStepInsideTheRange) {
    const struct {
        const char* start;
        Qt::Key key;
        const char* text;
        int stepChanges;
    } cases[] = {
        {"28", Qt::Key_Up, "29", 1},   {"28", Qt::Key_Down, "27", 1}, {"56", Qt::Key_Up, "56", 0},
        {"10", Qt::Key_Down, "10", 0}, {"70", Qt::Key_Down, "56", 1}, {"", Qt::Key_Up, "11", 1},
    };
    for (const auto& c : cases) {
        type(QString::fromLatin1(c.start));
        const int before = changes;
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << c.start;
        EXPECT_EQ(changes, before + c.stepChanges) << c.start;
    }
}

TEST_F(NumberFieldTest, StepButtonsStepOncePerClickAndTakeTheFocus) {
    other->setFocus();
    QTest::mouseClick(button("UpButton"), Qt::LeftButton);
    EXPECT_EQ(field->text(), u"29"_s);
    EXPECT_TRUE(field->hasFocus());
    QTest::mouseClick(button("DownButton"), Qt::LeftButton);
    QTest::mouseClick(button("DownButton"), Qt::LeftButton);
    EXPECT_EQ(field->text(), u"27"_s);
}

TEST_F(NumberFieldTest, StepButtonsAreNamedAfterTheQuantityAndStepWhenPressedByName) {
    field->setStepNames(u"cycle length"_s);
    const struct {
        const char* button;
        const char* name;
        const char* text;
    } cases[] = {
        {"UpButton", "Increase cycle length", "29"},
        {"DownButton", "Decrease cycle length", "28"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* step = QAccessible::queryAccessibleInterface(button(c.button));
        ASSERT_NE(step, nullptr) << c.button;
        EXPECT_EQ(step->text(QAccessible::Name), QString::fromLatin1(c.name));
        // What a screen reader's user does with a button: its press action.
        step->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << c.button;
    }
}

TEST_F(NumberFieldTest, HeldStepButtonsRepeatAfterTheDelayAtTheInterval) {
    for (const char* name : {"UpButton", "DownButton"}) {
        const QToolButton* step = button(name);
        ASSERT_NE(step, nullptr) << name;
        EXPECT_TRUE(step->autoRepeat()) << name;
        EXPECT_EQ(step->autoRepeatDelay(), 400) << name;
        EXPECT_EQ(step->autoRepeatInterval(), 100) << name;
        EXPECT_EQ(step->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(NumberFieldTest, TheValueIsTheTextAsAWholeNumberOrTheMinimum) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12}, {"+7", 7}, {"70", 70},  {"-3", -3},  {"", 10},
        {"-", 10},  {"+", 10}, {"1.5", 10}, {"abc", 10}, {"99999999999", 10},
    };
    for (const auto& c : cases) {
        field->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(field->value(), c.value) << c.text;
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(NumberFieldTest, SetValueShowsTheNearestBoundAndRaisesTheChangeEvent) {
    const struct {
        int value;
        const char* text;
        int setChanges;
    } cases[] = {
        {60, "56", 1},
        {56, "56", 0},
        {3, "10", 1},
        {33, "33", 1},
    };
    for (const auto& c : cases) {
        const int before = changes;
        field->setValue(c.value);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(changes, before + c.setChanges) << c.value;
    }
}

TEST_F(NumberFieldTest, AnErrorOfTheChangeEventReachesTheCallerOrTheGuard) {
    field->OnChange = [] { throw Error(u"Refused"_s); };
    EXPECT_THROW(field->setValue(40), Error);
    EXPECT_TRUE(errors.isEmpty());

    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_1);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(errors, QStringList({u"Refused"_s, u"Refused"_s}));
}

} // namespace
