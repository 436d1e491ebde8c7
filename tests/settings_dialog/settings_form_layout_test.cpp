#include "controls/gradient_background.h"
#include "controls/shadow_label.h"
#include "tests/settings_dialog/settings_form_fixture.h"
#include "tests/support/palettes.h"
#include "tests/support/window_contrast.h"
#include "widget_support/contrast.h"

#include <QCalendarWidget>

using namespace Qt::StringLiterals;

namespace {

class SettingsFormLayoutTest : public SettingsFormTest {
protected:
    SettingsFormLayoutTest() { create(); }
};

TEST_F(SettingsFormTest, TheHelpLineReadsOnTheGradientInALightAndADarkPalette) {
    const QPalette desktop = QApplication::palette();
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        QApplication::setPalette(named.palette);
        create();
        const auto& line = findControl<QLabel>(*form, "SRLabel8");
        const QImage gradient =
            findControl<GradientBackground>(*form, "SRGradient1").grab().toImage();
        const QColor behind = gradient.pixelColor(line.geometry().center());
        const QColor text = line.palette().color(QPalette::WindowText);
        EXPECT_GE(Contrast::ratio(text, behind), Contrast::Readable)
            << text.name().toStdString() << " on " << behind.name().toStdString();
    }
    QApplication::setPalette(desktop);
}

TEST_F(SettingsFormTest, ButtonPicturesStandOutInALightAndADarkPalette) {
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        const DesktopPalette desktop(named.palette);
        create();
        expectPicturesStandOut(*form);
    }
}

TEST_F(SettingsFormLayoutTest, TheWindowHasItsCaptionSizePlaceAndTitleBar) {
    EXPECT_EQ(form->windowTitle(), u"Last menstrual cycle's parameters"_s);
    EXPECT_EQ(form->minimumSize(), QSize(353, 245));
    EXPECT_EQ(form->maximumSize(), QSize(353, 245));
    EXPECT_EQ(form->pos(), QPoint(377, 281));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(form->font().family(), u"MS Sans Serif"_s);
    EXPECT_EQ(form->font().pixelSize(), 11);
}

TEST_F(SettingsFormLayoutTest, EveryControlStandsAtItsPlace) {
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"SRGradient1", {0, 0, 353, 225}}, {"SRLabel1", {24, 43, 192, 16}},
        {"SRLabel2", {24, 76, 167, 16}},   {"SRLabel3", {288, 72, 35, 16}},
        {"SRLabel4", {24, 108, 90, 16}},   {"SRLabel5", {288, 104, 35, 16}},
        {"SRLabel6", {24, 140, 140, 16}},  {"SRLabel7", {288, 136, 35, 16}},
        {"SRLabel8", {24, 208, 319, 13}},  {"DateTimePicker", {232, 40, 97, 21}},
        {"SpinEdit1", {232, 72, 41, 22}},  {"SpinEdit2", {232, 104, 41, 22}},
        {"SpinEdit3", {232, 136, 41, 22}}, {"HelpBtn", {24, 176, 81, 25}},
        {"ApplyBtn", {120, 176, 113, 25}}, {"CloseBtn", {248, 176, 89, 25}},
        {"StatusBar", {0, 226, 353, 19}},
    };
    for (const auto& c : controls) {
        const QWidget* widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), form) << c.name;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
    }
}

TEST_F(SettingsFormLayoutTest, LabelsShowTheirTextsInTheirFonts) {
    const struct {
        const char* name;
        const char* text;
        bool heading;
    } labels[] = {
        {"SRLabel1", "First menstruation day date:", true},
        {"SRLabel2", "Menstrual period length:", true},
        {"SRLabel3", "days", true},
        {"SRLabel4", "Cycle length:", true},
        {"SRLabel5", "days", true},
        {"SRLabel6", "Luteal phase length:", true},
        {"SRLabel7", "days", true},
        {"SRLabel8", "Immediate help see bar below. Hover with mouse over components.", false},
    };
    for (const auto& c : labels) {
        const ShadowLabel* label = control<ShadowLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(c.text)) << c.name;
        EXPECT_FALSE(label->autoFillBackground()) << c.name;
        EXPECT_EQ(label->font().family(), u"MS Sans Serif"_s) << c.name;
        EXPECT_EQ(label->font().pixelSize(), c.heading ? 13 : 11) << c.name;
        EXPECT_EQ(label->font().bold(), c.heading) << c.name;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << c.name;
        if (c.heading) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << c.name;
        }
    }
}

TEST_F(SettingsFormLayoutTest, ButtonsCarryCaptionsAndPictures) {
    const struct {
        const char* name;
        const char* caption;
        bool enabled;
    } buttons[] = {
        {"HelpBtn", " &Help", true},
        {"ApplyBtn", " &Apply changes", false},
        {"CloseBtn", " &Close", true},
    };
    for (const auto& c : buttons) {
        const QPushButton* pushButton = button(c.name);
        ASSERT_NE(pushButton, nullptr);
        EXPECT_EQ(pushButton->text(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_FALSE(pushButton->icon().isNull()) << c.name;
        EXPECT_EQ(pushButton->isEnabled(), c.enabled) << c.name;
    }
}

TEST_F(SettingsFormLayoutTest, FieldsBarsAndBackgroundAreSetUp) {
    const struct {
        int number;
        int minimum;
        int maximum;
    } ranges[] = {{1, 1, 10}, {2, 10, 56}, {3, 5, 28}};
    for (const auto& c : ranges) {
        EXPECT_EQ(spinEdit(c.number)->minimum(), c.minimum) << c.number;
        EXPECT_EQ(spinEdit(c.number)->maximum(), c.maximum) << c.number;
    }
    EXPECT_EQ(spinEdit(3)->toolTip(), u"Default value: 14"_s);

    EXPECT_TRUE(datePicker()->calendarPopup());
    showActive(); // the drop-down calendar is made when the dialog is first seen
    EXPECT_EQ(datePicker()->calendarWidget()->palette().color(QPalette::Base),
              QColor(240, 202, 166));

    const QStatusBar* statusBar = control<QStatusBar>("StatusBar");
    EXPECT_EQ(statusBar->toolTip(), u"Immediate help"_s);
    EXPECT_FALSE(statusBar->isSizeGripEnabled());

    const auto* gradient = control<GradientBackground>("SRGradient1");
    EXPECT_EQ(gradient->startColor(), QColor(255, 152, 208));
}

TEST_F(SettingsFormLayoutTest, TabGoesThroughTheFieldsThenTheButtons) {
    showActive();
    const char* order[] = {"DateTimePicker", "SpinEdit1", "SpinEdit2", "SpinEdit3",
                           "HelpBtn",        "ApplyBtn",  "CloseBtn",  "DateTimePicker"};
    // Apply is skipped while disabled.
    button("ApplyBtn")->setEnabled(true);
    for (const char* name : order) {
        EXPECT_TRUE(control<QWidget>(name)->hasFocus()) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(SettingsFormLayoutTest, HoveringAControlPutsItsHelpIntoTheStatusBar) {
    const QString mensesHelp = u"First menstruation date to the last menstruation day inclusive"_s;
    const QString cycleHelp =
        u"From the first menstruation day to the day before next menstruation"_s;
    const QString lutealHelp =
        u"Do not change this value (14) unless you know what you are doing."_s;
    const struct {
        const char* name;
        QString text;
    } hovers[] = {
        {"SRLabel1", u"Cycles will be recalculated by this date"_s},
        {"SRLabel2", mensesHelp},
        {"SpinEdit1", mensesHelp},
        {"SRLabel4", cycleHelp},
        {"SpinEdit2", cycleHelp},
        {"SRLabel6", lutealHelp},
        {"SpinEdit3", lutealHelp},
        {"HelpBtn", u"More help on this form"_s},
        {"ApplyBtn", u"Apply and save the new settings. Then click close"_s},
        {"CloseBtn", u"Close this form. Return to Calendar"_s},
    };
    showActive();
    EXPECT_EQ(statusText(), u"Hover with mouse over components for immediate help"_s);
    for (const auto& c : hovers) {
        hover(control<QWidget>(c.name));
        EXPECT_EQ(statusText(), c.text) << c.name;
        hover(control<QWidget>("SRGradient1"), {8, 8});
        EXPECT_EQ(statusText(), u"Hover with mouse over components for immediate help"_s)
            << "after " << c.name;
    }
}

TEST_F(SettingsFormLayoutTest, SomeControlsLeaveTheStatusTextAlone) {
    showActive();
    hover(button("HelpBtn"));
    for (const char* name :
         {"SRLabel3", "SRLabel5", "SRLabel7", "SRLabel8", "DateTimePicker", "StatusBar"}) {
        hover(control<QWidget>(name));
        EXPECT_EQ(statusText(), u"More help on this form"_s) << name;
    }
}

} // namespace
