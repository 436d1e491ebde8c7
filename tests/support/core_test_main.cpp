#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLocale>

// Tests below the windows run without a display or a widget library, with a fixed locale;
// tests that need another locale set it themselves and restore it.
int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
