#include "tests/support/qt_printers.h"
#include "widget_support/tab_order.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QWidget* control(QWidget* widget, const QString& name, QRect place) {
    widget->setObjectName(name);
    widget->setGeometry(place);
    return widget;
}

// Where Tab takes the focus from `first` on, once round the window.
QStringList tabbingFrom(QWidget* first) {
    first->setFocus();
    QStringList names{first->objectName()};
    for (int presses = 0; presses < 20; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused == first)
            break;
        names << focused->objectName();
    }
    return names;
}

TEST(TabOrderTest, ColumnByColumnTopToBottomAndLeftToRightWhateverTheOrderOfMaking) {
    QWidget window;
    // Made in an order unlike the screen's, the right column first.
    control(new QPushButton(&window), u"Print"_s, {408, 456, 105, 25});
    control(new QListWidget(&window), u"List"_s, {280, 24, 241, 425});
    control(new QPushButton(&window), u"Close"_s, {288, 456, 105, 25});
    control(new QPushButton(&window), u"Quit"_s, {152, 456, 73, 25});
    auto* group = control(new QGroupBox(&window), u""_s, {24, 371, 201, 35});
    control(new QRadioButton(group), u"Second"_s, {104, 12, 81, 17});
    control(new QRadioButton(group), u"First"_s, {8, 12, 89, 17});
    control(new QLineEdit(&window), u"Field"_s, {24, 256, 201, 22});
    control(new QLabel(u"No stop"_s, &window), u"Label"_s, {24, 230, 100, 20});
    control(new QPushButton(&window), u"Right"_s, {128, 200, 97, 25});
    auto* first = control(new QPushButton(&window), u"Left"_s, {24, 200, 97, 25});
    control(new QPushButton(&window), u"Strip"_s, {288, 1, 105, 22});

    chainTabOrderByPlace(&window, {0, 280});
    window.resize(555, 523);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Tab stops once in a group of radio buttons; the arrows choose among them.
    EXPECT_EQ(tabbingFrom(first),
              (QStringList{u"Left"_s, u"Right"_s, u"Field"_s, u"First"_s, u"Quit"_s, u"Strip"_s,
                           u"List"_s, u"Close"_s, u"Print"_s}));
}

} // namespace
