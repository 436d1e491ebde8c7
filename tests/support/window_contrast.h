#pragma once

#include "widget_support/contrast.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QWidget>

// How a window's button pictures stand out from the faces they stand on, measured on the
// window as drawn.

// Every button picture of `window` stands out from its button's face: the pixels the
// picture changes that stand out by Contrast::Visible span, across and down, at least
// half of what it changes (its smoothed edges and ends blend into the face). Measured by drawing
// each button with and without its picture.
inline void expectPicturesStandOut(QWidget& window) {
    int pictures = 0;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->icon().isNull() || !button->isVisibleTo(&window) || !button->isEnabled())
            continue;
        ++pictures;
        const QImage with = button->grab().toImage();
        const QIcon picture = button->icon();
        QPixmap nothing(button->iconSize());
        nothing.fill(Qt::transparent);
        button->setIcon(QIcon(nothing));
        const QImage without = button->grab().toImage();
        button->setIcon(picture);

        QRect changed;
        QRect visible;
        double strongest = 1;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                changed |= QRect(x, y, 1, 1);
                const double ratio =
                    Contrast::ratio(with.pixelColor(x, y), without.pixelColor(x, y));
                strongest = std::max(strongest, ratio);
                if (ratio >= Contrast::Visible)
                    visible |= QRect(x, y, 1, 1);
            }
        }
        const std::string name = button->objectName().toStdString();
        ASSERT_FALSE(changed.isEmpty()) << name << ": no picture drawn";
        EXPECT_GE(visible.width() * 2, changed.width())
            << name << ": " << visible.width() << " of " << changed.width()
            << " pixels across stand out; at most " << strongest << ":1";
        EXPECT_GE(visible.height() * 2, changed.height())
            << name << ": " << visible.height() << " of " << changed.height()
            << " pixels down stand out; at most " << strongest << ":1";
    }
    EXPECT_GT(pictures, 0) << "no button picture found";
}
