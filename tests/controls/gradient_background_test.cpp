#include "controls/gradient_background.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <QTest>

namespace {

QRgb pixelAt(QWidget& widget, int x, int y) {
    return widget.grab().toImage().pixel(x, y);
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Colours {
    QColor start;
    QColor end;

    // "From_ffffff_To_ff66ff"
    std::string name() const {
        return "From_" + start.name().mid(1).toStdString() + "_To_" +
               end.name().mid(1).toStdString();
    }
    friend void PrintTo(const Colours& c, std::ostream* os) {
        PrintTo(c.start, os);
        *os << " to ";
        PrintTo(c.end, os);
    }
};

class GradientColours : public ::testing::TestWithParam<Colours> {};

TEST_P(GradientColours, TopRowShowsStartColourAndBottomRowEndColour) {
    GradientBackground gradient;
    gradient.resize(555, 497);
    gradient.setStartColor(GetParam().start);
    gradient.setEndColor(GetParam().end);

    const QImage image = gradient.grab().toImage();
    for (int x : {0, 277, 554}) {
        EXPECT_EQ(image.pixel(x, 0), GetParam().start.rgb()) << "x " << x;
        EXPECT_EQ(image.pixel(x, 496), GetParam().end.rgb()) << "x " << x;
    }
}

TEST_P(GradientColours, MiddleRowLiesBetweenTheTwoColours) {
    GradientBackground gradient;
    gradient.resize(100, 201);
    gradient.setStartColor(GetParam().start);
    gradient.setEndColor(GetParam().end);

    const QColor middle = QColor::fromRgb(pixelAt(gradient, 50, 100));
    const QColor& start = GetParam().start;
    const QColor& end = GetParam().end;
    EXPECT_NEAR(middle.red(), (start.red() + end.red()) / 2, 2);
    EXPECT_NEAR(middle.green(), (start.green() + end.green()) / 2, 2);
    EXPECT_NEAR(middle.blue(), (start.blue() + end.blue()) / 2, 2);
}

// The main window's and the about box's colours.
INSTANTIATE_TEST_SUITE_P(WindowColours, GradientColours,
                         ::testing::Values(Colours{Qt::white, QColor(255, 102, 255)},
                                           Colours{Qt::white, QColor(255, 69, 0)},
                                           Colours{Qt::white, QColor(135, 206, 235)},
                                           Colours{QColor(10, 36, 106), QColor(255, 152, 0)}),
                         [](const auto& info) { return info.param.name(); });

TEST(GradientBackground, EachNewColourRepaintsTheShownGradient) {
    GradientBackground gradient;
    gradient.resize(50, 50);
    gradient.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gradient));
    QCoreApplication::processEvents();
    PaintCounter counter;
    gradient.installEventFilter(&counter);

    gradient.setEndColor(QColor(192, 192, 192));
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    EXPECT_EQ(gradient.endColor(), QColor(192, 192, 192));
    EXPECT_EQ(pixelAt(gradient, 25, 49), QColor(192, 192, 192).rgb());

    counter.paints = 0;
    gradient.setStartColor(QColor(255, 0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    EXPECT_EQ(gradient.startColor(), QColor(255, 0, 0));
    EXPECT_EQ(pixelAt(gradient, 25, 0), QColor(255, 0, 0).rgb());
}

} // namespace
