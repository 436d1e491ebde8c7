#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

// Every test runs on the offscreen platform with a fixed locale; tests that need
// another locale set it themselves and restore it.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
