#include "widget_support/window_accessible.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QDialog>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TEST(WindowAccessibleTest, TopLevelWindowsAreWindowsAndKeepTheirOwnKindOtherwise) {
    installWindowAccessibility();
    QWidget window;
    auto* pane = new QWidget(&window);
    auto* button = new QPushButton(u"OK"_s, &window);
    QDialog dialog;
    const struct {
        const char* name;
        QWidget* widget;
        QAccessible::Role role;
    } cases[] = {
        {"window", &window, QAccessible::Window},
        {"pane inside it", pane, QAccessible::Client},
        {"button", button, QAccessible::Button},
        {"dialog", &dialog, QAccessible::Dialog},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(accessible, nullptr) << c.name;
        EXPECT_EQ(accessible->role(), c.role) << c.name;
    }
}

} // namespace
