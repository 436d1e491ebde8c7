#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

// Every test runs on the offscreen platform, unless its run names another one, with a
// fixed locale; tests that need another locale set it themselves and restore it.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
