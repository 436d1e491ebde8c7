#include "controls/animated_picture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimerEvent>

namespace {

const QList<QColor> Colours{Qt::red, Qt::green, Qt::blue, Qt::yellow};

QPixmap solidFrame(const QColor& colour) {
    QPixmap frame(50, 41);
    frame.fill(colour);
    return frame;
}

class AnimatedPictureTest : public ::testing::Test {
protected:
    AnimatedPictureTest() {
        picture.setFrames(
            static_cast<int>(Colours.size()),
            [this](int index) {
                drawn.append(index);
                return solidFrame(Colours.at(index));
            },
            100);
        picture.resize(picture.sizeHint());
    }

    // One beat of the frame timer, as the event loop would deliver it.
    void tick() {
        auto* timer = picture.findChild<QTimer*>();
        ASSERT_NE(timer, nullptr);
        ASSERT_TRUE(timer->isActive());
        QTimerEvent beat(timer->timerId());
        QCoreApplication::sendEvent(timer, &beat);
    }

    QColor shown() { return picture.grab().toImage().pixelColor(25, 20); }

    QList<int> drawn; // the frames asked of the source, in order
    AnimatedPicture picture;
};

TEST_F(AnimatedPictureTest, StartsStillOnTheFirstFrame) {
    EXPECT_FALSE(picture.animate());
    EXPECT_EQ(picture.frameCount(), 4);
    EXPECT_EQ(picture.currentFrame(), 0);
    EXPECT_EQ(picture.sizeHint(), QSize(50, 41));
    EXPECT_EQ(shown(), Colours[0]);
    EXPECT_EQ(drawn, QList<int>{0}) << "later frames are drawn when first shown";
}

TEST_F(AnimatedPictureTest, PlaysTheFramesInTurnWhileOn) {
    picture.setAnimate(true);
    EXPECT_TRUE(picture.animate());
    EXPECT_EQ(picture.findChild<QTimer*>()->interval(), 100);

    for (int frame : {1, 2, 3, 0, 1}) {
        tick();
        EXPECT_EQ(picture.currentFrame(), frame);
        EXPECT_EQ(shown(), Colours[frame]);
    }
    EXPECT_EQ(drawn, (QList<int>{0, 1, 2, 3})) << "each frame is drawn once";
}

TEST_F(AnimatedPictureTest, SwitchedOffKeepsItsFrameAndGoesOnFromThereWhenOn) {
    picture.setAnimate(true);
    tick();
    tick();

    picture.setAnimate(false);
    EXPECT_FALSE(picture.animate());
    EXPECT_FALSE(picture.findChild<QTimer*>()->isActive());
    EXPECT_EQ(picture.currentFrame(), 2);
    EXPECT_EQ(shown(), Colours[2]);

    picture.setAnimate(true);
    tick();
    EXPECT_EQ(picture.currentFrame(), 3);
}

TEST_F(AnimatedPictureTest, NewFramesShowTheirFirstFrameAtTheirPace) {
    picture.setAnimate(true);
    tick();
    QList<QColor> reversed = Colours;
    std::reverse(reversed.begin(), reversed.end());

    picture.setFrames(
        static_cast<int>(reversed.size()),
        [reversed](int index) { return solidFrame(reversed.at(index)); }, 80);

    EXPECT_EQ(picture.currentFrame(), 0);
    EXPECT_EQ(shown(), Colours[3]);
    EXPECT_EQ(picture.findChild<QTimer*>()->interval(), 80);
    EXPECT_TRUE(picture.animate());
}

} // namespace
