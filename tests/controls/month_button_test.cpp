/*
 * Draws the month button into an image and checks its pixels: where the caption stands, how the
 * face is shaded, and what hover and press change. The fixture gives the button one size, font and
 * palette, look() takes the picture, and send() or setDown() changes the state between two
 * pictures. Caption and window have plain, distinct colours, so a search for one exact colour
 * finds the text or a cut-away corner.
 */
#include "controls/month_button.h"
#include "tests/controls/pixel_probe.h"
#include "widget_support/text_style.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEnterEvent>

using namespace Qt::StringLiterals;

namespace {

const QColor Caption(48, 104, 255);
const QColor Ground(0, 200, 0);

// The month button as the main window makes it, on a plain green window.
class MonthButtonTest : public ::testing::Test {
protected:
    MonthButtonTest() {
        button.setText(u"March, 2024"_s);
        button.setFont(crispFont(16));
        QPalette palette = button.palette();
        palette.setColor(QPalette::ButtonText, Caption);
        palette.setColor(QPalette::Window, Ground);
        palette.setColor(QPalette::Button, Ground);
        button.setPalette(palette);
        // Pixels run from 0 to 150 across and from 0 to 24 down; the tests mirror their
        // coordinates about these limits.
        button.resize(151, 25);
    }

    void send(QEvent::Type type) {
        if (type == QEvent::Enter) {
            // QWidget handles an Enter event as a QEnterEvent, so a plain QEvent of that type
            // would not do.
            QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(&button, &event);
        } else {
            QEvent event(type);
            QCoreApplication::sendEvent(&button, &event);
        }
    }

    QImage look() { return button.grab().toImage(); }

    MonthButton button;
};

int lightness(const QImage& image, int x, int y) {
    return image.pixelColor(x, y).lightness();
}

TEST_F(MonthButtonTest, CaptionIsCentredInTheButtonTextColour) {
    const QRect caption = boundsOf(look(), isColour(Caption));

    ASSERT_FALSE(caption.isEmpty());
    // Equal margins: a caption from 30 to 120 leaves 30 pixels on the left and 150 - 120 = 30 on
    // the right.
    EXPECT_NEAR(caption.left(), 150 - caption.right(), 1);
    EXPECT_NEAR(caption.top(), 24 - caption.bottom(), 3);

    button.setText(QString());
    EXPECT_TRUE(boundsOf(look(), isColour(Caption)).isEmpty());
}

TEST_F(MonthButtonTest, CaptionTakesItsTextColour) {
    setTextColor(&button, QColor(200, 0, 100));

    EXPECT_FALSE(boundsOf(look(), isColour(QColor(200, 0, 100))).isEmpty());
    EXPECT_TRUE(boundsOf(look(), isColour(Caption)).isEmpty());
}

TEST_F(MonthButtonTest, FaceIsASoftVerticalGradientInsideRoundedCorners) {
    const QImage image = look();

    EXPECT_GT(lightness(image, 8, 3), lightness(image, 8, 21));
    // 142 is 150 - 8, the mirrored column: the shade changes down the face, not across it.
    EXPECT_EQ(image.pixelColor(8, 3).rgb(), image.pixelColor(142, 3).rgb());
    // The corners are cut away: the window shows there, but not along the edges.
    EXPECT_EQ(image.pixelColor(0, 0).rgb(), Ground.rgb());
    EXPECT_EQ(image.pixelColor(150, 24).rgb(), Ground.rgb());
    EXPECT_NE(image.pixelColor(75, 0).rgb(), Ground.rgb());
    EXPECT_NE(image.pixelColor(0, 12).rgb(), Ground.rgb());
}

TEST_F(MonthButtonTest, HoverLightsTheFaceUntilTheMouseLeaves) {
    const QImage normal = look();

    send(QEvent::Enter);
    const QImage hovered = look();
    EXPECT_GT(lightness(hovered, 8, 21), lightness(normal, 8, 21));

    send(QEvent::Leave);
    EXPECT_EQ(look(), normal);
}

TEST_F(MonthButtonTest, PressedFaceSinksAndTheCaptionMovesDownRight) {
    const QImage normal = look();

    button.setDown(true);
    const QImage pressed = look();

    // The gradient is turned over: at rest the top is the lighter end.
    EXPECT_LT(lightness(pressed, 8, 3), lightness(pressed, 8, 21));
    EXPECT_EQ(boundsOf(pressed, isColour(Caption)),
              boundsOf(normal, isColour(Caption)).translated(1, 1));
}

} // namespace
