#include "tests/settings_dialog/settings_form_fixture.h"
#include "tests/support/help_topic_printer.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

namespace {

class SettingsFormShowingTest : public SettingsFormTest {
protected:
    SettingsFormShowingTest() { create(); }
};

TEST_F(SettingsFormShowingTest, TheDateFieldHasTheFocusWhenTheDialogFirstOpens) {
    showModally([this] { EXPECT_TRUE(datePicker()->hasFocus()); });
}

TEST_F(SettingsFormShowingTest, CloseAndTheCloseBoxHideTheDialogAndEndItsShowing) {
    const std::function<void()> closings[] = {
        [this] { QTest::mouseClick(button("CloseBtn"), Qt::LeftButton); },
        [this] { QTest::keyClick(spinEdit(1), Qt::Key_C, Qt::AltModifier); },
        [this] {
            QCloseEvent closeBox;
            QApplication::sendEvent(form, &closeBox);
        },
    };
    for (int closing = 0; closing < 3; ++closing) {
        bool closedInside = false;
        showModally([&] {
            closings[closing]();
            closedInside = QTest::qWaitFor([this] { return !form->isVisible(); });
        });
        EXPECT_TRUE(closedInside) << "closing " << closing;
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_TRUE(helpRequests.calls.isEmpty());
}

TEST_F(SettingsFormShowingTest, ASecondShowingShowsTheStateOfTheFirst) {
    showModally([this] {
        type(spinEdit(1), u"8"_s);
        type(spinEdit(3), u"40"_s);
        hover(button("HelpBtn"));
        QTest::mouseClick(button("CloseBtn"), Qt::LeftButton);
    });
    ASSERT_FALSE(form->isVisible());

    showModally([this] {
        EXPECT_EQ(spinEdit(1)->text(), u"8"_s);
        EXPECT_EQ(spinEdit(2)->text(), u"28"_s);
        EXPECT_EQ(spinEdit(3)->text(), u"28"_s) << "corrected when the focus left it";
        EXPECT_EQ(datePicker()->date(), mDate);
        EXPECT_EQ(statusText(), u"More help on this form"_s);
        EXPECT_TRUE(button("ApplyBtn")->isEnabled());
    });
    EXPECT_EQ(settingsBytes(), earlierFile(u"5/1/2024"_s, 5, 28, 14)) << "nothing applied";
    EXPECT_TRUE(form->SettingsChanged());
}

TEST_F(SettingsFormShowingTest, HelpOpensTopicFourAndKeepsTheDialogOpen) {
    showModally([this] {
        QTest::mouseClick(button("HelpBtn"), Qt::LeftButton);
        EXPECT_TRUE(form->isVisible());
    });
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::SettingsDialog});
}

TEST_F(SettingsFormShowingTest, EnterInAFieldClicksNoButton) {
    showModally([this] {
        for (QWidget* field :
             {static_cast<QWidget*>(datePicker()), static_cast<QWidget*>(spinEdit(2))}) {
            field->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_TRUE(form->isVisible()) << field->objectName().toStdString();
        }
    });
    EXPECT_TRUE(helpRequests.calls.isEmpty());
    EXPECT_FALSE(form->SettingsChanged());
}

TEST_F(SettingsFormShowingTest, EnterClicksTheFocusedButton) {
    showModally([this] {
        button("HelpBtn")->setFocus();
        QTest::keyClick(button("HelpBtn"), Qt::Key_Return);
        button("CloseBtn")->setFocus();
        QTest::keyClick(button("CloseBtn"), Qt::Key_Enter);
        EXPECT_FALSE(form->isVisible());
    });
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::SettingsDialog});
}

} // namespace
