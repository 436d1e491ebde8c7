// Under a window manager, where a window's frame is known only after it is shown.
#include "main_window_fixture.h"
#include "services/message_boxes.h"

#include <functional>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// Waits until the window manager has framed `window`.
bool framed(QWidget* window) {
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitFor([window] {
               return window->windowHandle()->frameMargins() != QMargins();
           });
}

} // namespace

TEST_F(MainWindowTest, TheOuterWidthHoldsFromTheFirstShowingOn) {
    TForm1& window = start();
    ASSERT_TRUE(framed(&window)) << "the window manager gave the window no frame";

    const auto outerWidth = [&] { return window.frameGeometry().width(); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return outerWidth() == TForm1::NarrowWidth; }))
        << "outer width " << outerWidth();
    for (const int width : {TForm1::WideWidth, TForm1::NarrowWidth}) {
        QTest::mouseClick(&button("ListBtn"), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return outerWidth() == width; }))
            << "outer width " << outerWidth() << " instead of " << width;
    }
}

// A start-up whose load fails leaves the window as it was made: its client area, not its
// frame, is the wide width.
TEST_F(MainWindowTest, AFailedStartUpLoadKeepsTheClientAreaOfTheWideWindow) {
    writeSettings("[CYCLE]\nperiod=twenty\n");
    TForm1& window = start();
    ASSERT_EQ(boxes.shown().size(), 1);
    ASSERT_TRUE(framed(&window)) << "the window manager gave the window no frame";

    const auto framedWidth = [&] {
        const QMargins frame = window.windowHandle()->frameMargins();
        return window.frameGeometry().width() == window.width() + frame.left() + frame.right();
    };
    EXPECT_TRUE(QTest::qWaitFor(framedWidth));
    // The frame's arrival must not take its width from the client area.
    EXPECT_FALSE(QTest::qWaitFor([&] { return window.width() != TForm1::WideWidth; }, 1000))
        << "client width " << window.width();
    EXPECT_EQ(window.width(), TForm1::WideWidth);
    EXPECT_FALSE(window.listCollapsed());
}

TEST(WindowManagerBoxesTest, EveryKindOfBoxIsCentredOnTheScreen) {
    const struct {
        const char* kind;
        std::function<void(MessageBoxes&)> show;
    } cases[] = {
        {"message",
         [](MessageBoxes& b) {
             b.showMessage(u"Zindara"_s, u"A menstruation date cannot be set in the future"_s);
         }},
        {"question",
         [](MessageBoxes& b) {
             b.ask(u"Set first day of menstrual cycle"_s,
                   u"Are you sure to set the selected date as the new menstruation date?"_s,
                   QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
         }},
        {"error", [](MessageBoxes& b) { b.showError(u"Zindara"_s, u"Unable to write to x"_s); }},
    };
    for (const auto& c : cases) {
        QtMessageBoxes boxes;
        QRect frame;
        QPoint screenCentre;
        bool centred = false;
        QTimer::singleShot(0, qApp, [&] {
            QWidget* box = nullptr;
            EXPECT_TRUE(QTest::qWaitFor([&] { return box = QApplication::activeModalWidget(); }));
            if (!box)
                return;
            EXPECT_TRUE(framed(box)) << c.kind;
            screenCentre = box->screen()->availableGeometry().center();
            centred = QTest::qWaitFor([&] { return box->frameGeometry().center() == screenCentre; },
                                      1000);
            frame = box->frameGeometry();
            box->close();
        });
        c.show(boxes);
        ASSERT_TRUE(frame.isValid()) << c.kind;
        EXPECT_TRUE(centred) << c.kind << ": frame centre " << frame.center().x() << ","
                             << frame.center().y() << ", screen centre " << screenCentre.x() << ","
                             << screenCentre.y();
    }
}
