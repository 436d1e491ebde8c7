#include "resources/button_picture.h"
#include "resources/mascot_frames.h"
#include "resources/pictures.h"
#include "tests/controls/pixel_probe.h"
#include "tests/support/name_from_text.h"
#include "tests/support/palettes.h"
#include "tests/support/window_contrast.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

// The visible part of a picture: its pixels that are not fully transparent.
QRect opaqueBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

struct Picture {
    const char* path;
    QSize size;

    // ":/images/mascot/frame-1.svg": "mascot_frame_1"
    std::string name() const { return nameFromText(QString::fromLatin1(path).mid(9).chopped(4)); }
    friend void PrintTo(const Picture& p, std::ostream* os) { *os << p.path; }
};

class Pictures : public ::testing::TestWithParam<Picture> {};

TEST_P(Pictures, IsCompiledInAndDrawsAtItsOwnSize) {
    const QString path = QString::fromLatin1(GetParam().path);
    ASSERT_TRUE(QFile(path).exists()) << GetParam().path;

    QSvgRenderer renderer(path);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), GetParam().size);

    // The windows load them as plain pictures, unscaled.
    const QImage image(path);
    EXPECT_EQ(image.size(), GetParam().size);
    EXPECT_FALSE(opaqueBounds(image).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Artwork, Pictures,
                         ::testing::Values(Picture{":/images/zindara.svg", {64, 64}},
                                           Picture{":/images/about_photo.svg", {140, 300}},
                                           Picture{":/images/about_icon.svg", {32, 32}},
                                           Picture{":/images/mascot/frame-1.svg", {50, 41}}),
                         [](const auto& info) { return info.param.name(); });

TEST(Artwork, ProgramIconDrawsAtEverySize) {
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    for (int extent : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage image = icon.pixmap(extent).toImage();
        EXPECT_EQ(image.size(), QSize(extent, extent));
        // Filled to the edges, so it reads as a tile at every size.
        EXPECT_GE(opaqueBounds(image).width(), extent * 8 / 10) << extent;
    }
}

TEST(Artwork, AboutPhotoFillsItsWholeFrame) {
    const QImage photo(u":/images/about_photo.svg"_s);
    ASSERT_EQ(photo.size(), QSize(140, 300));
    int seeThrough = 0;
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            seeThrough += qAlpha(photo.pixel(x, y)) < 255 ? 1 : 0;
    }
    EXPECT_EQ(seeThrough, 0);
}

QList<QPixmap> mascotFrames(QSize size) {
    QList<QPixmap> frames;
    for (int index = 0; index < mascotFrameCount(); ++index)
        frames.append(mascotFrame(index, size));
    return frames;
}

// Each picture alone on a button, at the buttons' own size and at a size that shows its
// lines thick, so that no thin line hides among smoothed edges. On the light desktop the
// pictures keep the colours of their design.
TEST(ButtonPictures, StandOutFromTheButtonFaceInALightAndADarkPalette) {
    const QColor ink(60, 60, 90);
    const QColor accent(225, 80, 150);
    const struct {
        const char* name;
        ButtonPicture picture;
        QColor design; // a colour it shows on the light desktop
    } pictures[] = {
        {"settings", ButtonPicture::Settings, ink},
        {"list", ButtonPicture::List, ink},
        {"help", ButtonPicture::Help, QColor(90, 140, 230)},
        {"about", ButtonPicture::About, accent},
        {"quit", ButtonPicture::Quit, ink},
        {"close", ButtonPicture::Close, accent},
        {"print", ButtonPicture::Print, ink},
        {"ok", ButtonPicture::Ok, QColor(40, 150, 70)},
        {"more", ButtonPicture::More, accent},
    };
    for (const NamedPalette& named : lightAndDarkPalettes()) {
        const DesktopPalette desktop(named.palette);
        for (const auto& p : pictures) {
            for (const int size : {16, 48}) {
                SCOPED_TRACE(testing::Message()
                             << named.name << " palette, " << p.name << " at " << size);
                QWidget window;
                auto* button = new QPushButton(buttonPicture(p.picture), QString(), &window);
                button->setObjectName(QString::fromLatin1(p.name));
                button->setIconSize({size, size});
                button->setGeometry(0, 0, size + 16, size + 12);
                expectPicturesStandOut(window);
                if (named.palette == lightPalette() && size == 48) {
                    EXPECT_FALSE(pixelsOf(button->grab().toImage(), p.design).isEmpty());
                }
            }
        }
    }
}

TEST(MascotFrames, FlutterFromAnOpenRestingPose) {
    const QList<QPixmap> frames = mascotFrames({50, 41});
    ASSERT_GE(frames.size(), 6);

    QList<int> wingSpans;
    for (const QPixmap& frame : frames) {
        EXPECT_EQ(frame.deviceIndependentSize().toSize(), QSize(50, 41));
        const QImage image = frame.toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 40)), 0) << "the gradient shows around the mascot";
        wingSpans << opaqueBounds(image).width();
    }
    // Frame 1 has the wings spread; the wings close part way through and open again.
    EXPECT_EQ(wingSpans.first(), *std::max_element(wingSpans.begin(), wingSpans.end()));
    EXPECT_LT(*std::min_element(wingSpans.begin(), wingSpans.end()), wingSpans.first() / 2);
    EXPECT_GT(wingSpans.last(), wingSpans[frames.size() / 2]);
    for (int i = 1; i < frames.size(); ++i)
        EXPECT_NE(frames[i].toImage(), frames[i - 1].toImage()) << "frame " << i + 1;
}

TEST(MascotFrames, DrawAtTheAskedSize) {
    const QList<QPixmap> frames = mascotFrames({100, 82});
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.first().deviceIndependentSize().toSize(), QSize(100, 82));
    EXPECT_EQ(mascotFrames({50, 41}).size(), frames.size());
}

} // namespace
