#include "main_window_fixture.h"

#include <QAccessible>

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
