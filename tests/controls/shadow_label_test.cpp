/*
 * Renders labels into images and checks the pixels: where the shadow falls, what covers it and how
 * much room it takes. dress gives a ShadowLabel and a plain QLabel the same font, colours and
 * caption size, so what still differs between their images comes from the shadow. Text, shadow and
 * ground are found by colour alone. The shadow is set before adjustSize runs, because the label's
 * size includes the offset.
 */
#include "controls/shadow_label.h"
#include "tests/controls/pixel_probe.h"
#include "tests/support/qt_printers.h"
#include "widget_support/text_style.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

using namespace Qt::StringLiterals;

namespace {

// The three colours must stay distinct, since the probes have nothing else to tell text from
// shadow.
const QColor Text(0, 0, 0);
const QColor Shadow(255, 0, 0);
const QColor Ground(255, 255, 255);

// A label as the windows make them: own font, coloured text, sized to its caption.
void dress(QLabel& label) {
    label.setFont(crispFont(30));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Text);
    palette.setColor(QPalette::Window, Ground);
    label.setPalette(palette);
    // Comes after setFont, because the size is worked out from the font in use.
    label.adjustSize();
}

class ShadowOffsets : public ::testing::TestWithParam<QPoint> {};

// "Right2Down2", "Left2Up3"
std::string offsetName(QPoint offset) {
    // GoogleTest allows only letters, digits and underscores in a parameter's name, so the sign
    // becomes a word; zero counts as Right or Down.
    return (offset.x() < 0 ? "Left" : "Right") + std::to_string(std::abs(offset.x())) +
           (offset.y() < 0 ? "Up" : "Down") + std::to_string(std::abs(offset.y()));
}

TEST_P(ShadowOffsets, ShadowLiesAtItsOffsetUnderTheTextAndInsideTheLabel) {
    const QPoint offset = GetParam();
    ShadowLabel label(u"Zindara "_s);
    label.setShadow(offset, Shadow);
    dress(label);

    const QImage image = label.grab().toImage();
    const QRect text = boundsOf(image, isColour(Text));
    const QRect shadow = boundsOf(image, isColour(Shadow));
    ASSERT_FALSE(text.isEmpty());
    // The text hides part of the shadow, so this holds only while some shadow pixel shows at each
    // edge of its bounds.
    EXPECT_EQ(shadow, text.translated(offset));
    EXPECT_TRUE(image.rect().contains(text | shadow));

    // Under the text: every pixel the plain text draws keeps the text's colour. The text
    // moves aside only for a shadow up or to the left.
    QLabel plain(u"Zindara "_s);
    dress(plain);
    // (-2, -3) moves the text by (2, 3) to make room; (2, 2) leaves it at (0, 0).
    const QPoint aside(std::max(0, -offset.x()), std::max(0, -offset.y()));
    QList<QPoint> expected = pixelsOf(plain.grab().toImage(), Text);
    for (QPoint& pixel : expected)
        pixel += aside;
    EXPECT_EQ(pixelsOf(image, Text), expected);
}

// The main window's and the about box's shadow, and one up and to the left.
INSTANTIATE_TEST_SUITE_P(Offsets, ShadowOffsets,
                         ::testing::Values(QPoint(2, 2), QPoint(3, 1), QPoint(-2, -3)),
                         [](const auto& info) { return offsetName(info.param); });

TEST(ShadowLabel, ShadowedTextTakesItsTextColour) {
    ShadowLabel label(u"Zindara "_s);
    label.setShadow(QPoint(2, 2), Shadow);
    dress(label);
    setTextColor(&label, QColor(255, 104, 0));

    const QImage image = label.grab().toImage();
    EXPECT_FALSE(pixelsOf(image, QColor(255, 104, 0)).isEmpty());
    // The colour changes after the palette was set, so a label still drawing with the old black
    // fails here.
    EXPECT_TRUE(pixelsOf(image, Text).isEmpty());
    EXPECT_FALSE(pixelsOf(image, Shadow).isEmpty());
}

TEST(ShadowLabel, AdjustSizeMakesRoomForTheShadow) {
    QLabel plain(u"Zindara "_s);
    dress(plain);
    for (const QPoint offset : {QPoint(2, 2), QPoint(-2, 3), QPoint(0, 0)}) {
        ShadowLabel label(u"Zindara "_s);
        label.setShadow(offset, Shadow);
        dress(label);
        // Only the distance counts, not the direction: (-2, 3) makes the label 2 wider and 3
        // taller.
        EXPECT_EQ(label.size(), plain.size() + QSize(std::abs(offset.x()), std::abs(offset.y())))
            << offset.x() << "," << offset.y();
    }
}

TEST(ShadowLabel, WithoutShadowDrawsOnlyTheText) {
    ShadowLabel label(u"Zindara "_s);
    label.setShadow(QPoint(0, 0), Shadow);
    dress(label);
    QLabel plain(u"Zindara "_s);
    dress(plain);

    const QImage image = label.grab().toImage();
    EXPECT_TRUE(boundsOf(image, isColour(Shadow)).isEmpty());
    // Comparing whole images also covers the size, so a zero offset must add no margin.
    EXPECT_EQ(image, plain.grab().toImage());
}

TEST(ShadowLabel, ParentShowsThroughAroundTheText) {
    QWidget parent;
    parent.resize(300, 100);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(0, 200, 0));
    parent.setPalette(palette);
    ShadowLabel label(u"Zindara "_s, &parent);
    label.setFont(crispFont(30));
    label.setShadow(QPoint(2, 2), Shadow);
    label.adjustSize();
    label.move(10, 10);

    const QImage image = parent.grab().toImage();
    // The label sits at (10, 10), so this is its own pixel (1, 1), near the corner and clear of
    // the letters.
    EXPECT_EQ(image.pixelColor(11, 11).rgb(), QColor(0, 200, 0).rgb());
    EXPECT_FALSE(boundsOf(image, isColour(Shadow)).isEmpty());
}

TEST(ShadowLabel, CarriageReturnLineFeedStartsANewLine) {
    const auto shadowed = [](const QString& text) {
        ShadowLabel label(text);
        label.setShadow(QPoint(1, 1), Shadow);
        dress(label);
        return label.grab().toImage();
    };
    const QImage twoLines = shadowed(u"low fertility\r\nSmall chance to conceive a girl."_s);
    const QImage firstLine = shadowed(u"low fertility"_s);

    EXPECT_EQ(twoLines, shadowed(u"low fertility\nSmall chance to conceive a girl."_s));
    const int lineSpacing = QFontMetrics(crispFont(30)).lineSpacing();
    const QRect text = boundsOf(twoLines, isColour(Text));
    const QRect first = boundsOf(firstLine, isColour(Text));
    // Both lines have tall and descending letters, so one line more adds about one line spacing; 2
    // pixels allow for the different glyphs.
    EXPECT_NEAR(text.height(), first.height() + lineSpacing, 2);
}

} // namespace
