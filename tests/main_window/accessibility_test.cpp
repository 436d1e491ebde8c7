#include "main_window_fixture.h"
#include "tests/support/palettes.h"
#include "tests/support/window_contrast.h"
#include "widget_support/contrast.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QToolButton>

TEST_F(MainWindowTest, EveryControlHasAnAccessibleName) {
    TForm1& window = start();
    const char* controls[] = {
        "RxGIFAnimator", "SRLabel1",       "TodayLbl",      "InfoLbl",      "SettingsBtn",
        "ListBtn",       "SpeedButton4",   "TodayBtn",      "SpeedButton5", "Kalender",
        "GroupBox1",     "MenstruationRB", "FertileDaysRB", "GroupBox2",    "ConceiveRB",
        "AvoidRB",       "MDateSet",       "HelpBtn",       "AboutBtn",     "QuitBtn",
        "ListBox1",      "CloseListBtn",   "BitBtn4",       "ExportBtn",    "StatusBar1"};
    for (const char* name : controls) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr) << name;
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << name;
    }
}

TEST_F(MainWindowTest, MonthArrowsStandOutFromTheGradientInALightAndADarkPalette) {
    const QPalette desktop = QApplication::palette();
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        QApplication::setPalette(named.palette);
        TForm1& window = start();
        // The gradient's foot follows the selected day's prognosis: an ovulation today,
        // none on the next month's first day.
        for (const bool nextMonth : {false, true}) {
            SCOPED_TRACE(nextMonth ? "next month" : "today");
            if (nextMonth)
                window.SpeedButton5Click();
            const QImage gradient = mainControl<GradientBackground>("SRGradient1").grab().toImage();
            for (const char* name : {"SpeedButton4", "SpeedButton5"}) {
                SCOPED_TRACE(name);
                const QToolButton& arrow = mainControl<QToolButton>(name);
                // The gradient as drawn behind the arrow; the style draws the arrow in the
                // button's text colour.
                const QColor behind = gradient.pixelColor(arrow.geometry().center());
                const QColor drawn = arrow.palette().color(QPalette::ButtonText);
                EXPECT_GE(Contrast::ratio(drawn, behind), Contrast::Readable)
                    << drawn.name().toStdString() << " on " << behind.name().toStdString();
            }
        }
    }
    QApplication::setPalette(desktop);
}

TEST_F(MainWindowTest, ButtonPicturesStandOutInALightAndADarkPalette) {
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        SCOPED_TRACE(named.name);
        const DesktopPalette desktop(named.palette);
        TForm1& window = start();
        // With the list open, its buttons too.
        window.ListBtnClick();
        expectPicturesStandOut(window);
    }
}
