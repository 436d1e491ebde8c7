#pragma once

#include "widget_support/contrast.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

// Presses Tab from wherever the focus is until it lands on `target`, as a keyboard user
// would; false when it never does.
inline bool tabTo(QWidget& target) {
    for (int press = 0; press < 40 && QApplication::focusWidget() != &target; ++press) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused)
            return false;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return target.hasFocus();
}

// A view's drawing without the focus and with it: with it, a frame of the highlight, two
// pixels wide, runs along each of the view's edges and stands out from what the view and
// the window behind it are filled with; without it, none of those pixels has that colour.
inline void expectFocusFrame(const QAbstractItemView& view, const QImage& unfocused,
                             const QImage& focused) {
    const QColor frame = view.palette().color(QPalette::Highlight);
    const QRect edge = focused.rect();
    ASSERT_EQ(unfocused.size(), focused.size());
    const int middleX = edge.center().x();
    const int middleY = edge.center().y();
    for (const int inset : {0, 1}) {
        for (const QPoint point :
             {QPoint(middleX, edge.top() + inset), QPoint(middleX, edge.bottom() - inset),
              QPoint(edge.left() + inset, middleY), QPoint(edge.right() - inset, middleY)}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(point.x(), point.y())));
            EXPECT_EQ(focused.pixelColor(point), frame);
            EXPECT_NE(unfocused.pixelColor(point), frame);
        }
    }
    for (const QPalette::ColorRole behind : {QPalette::Base, QPalette::Window}) {
        const QColor background = view.palette().color(behind);
        EXPECT_GE(Contrast::ratio(frame, background), 3.0)
            << frame.name().toStdString() << " on " << background.name().toStdString();
    }
}
