/*
 * Drives the running program's about box through its widgets, finding them by object name and
 * checking geometry, texts, clicks and keys. The fixture starts the program and then takes the box
 * from it, so each test works on a fresh start. Help requests are read back from a recording
 * viewer, and web and mail links go to openers that the tests install, so the tests compare lists
 * instead of opening anything. Modal behaviour is tested through a helper that queues its key
 * press before the box starts its own event loop.
 */
#include "controls/gradient_background.h"
#include "controls/link_label.h"
#include "help/about_frm.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Holds the started program and its about box for one test. GoogleTest builds a new fixture for
// each test, so focus, openers and recorded help calls do not carry over.
class AboutFrmTest : public ProgramTest {
protected:
    // Looks the control up by object name and type. A missing one is recorded as a failure and
    // comes back as null, because ASSERT macros cannot be used in a function that returns a value.
    template <typename Control> Control* control(const char* name) const {
        auto* found = about.findChild<Control*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Sends the click straight to the widget, which therefore need not be shown first.
    static void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Members are initialised in the order they are declared, so the program is started before its
    // about box is asked for. Keep `window` above `about`.
    TForm1& window = start();
    TAboutFrm& about = aboutBox();
};

TEST_F(AboutFrmTest, IsAFixedBoxWithoutTitleBarButtons) {
    EXPECT_EQ(about.windowTitle(), u"About this program"_s);
    EXPECT_EQ(about.size(), QSize(417, 297));
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(about.pos(), QPoint(387, 205));
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    // With CustomizeWindowHint set, Qt shows just the title bar parts that are asked for, so each
    // button's hint has to be absent on its own.
    for (Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
}

TEST_F(AboutFrmTest, PlacesEveryControlWithItsText) {
    struct Place {
        const char* name;
        QRect geometry;
        // A null text means that the text is not compared. The entry for SRLabel2 uses this, so
        // its text may change without breaking the test.
        QString text;
    };
    const Place places[] = {
        {"SRGradient1", {0, 0, 417, 297}, {}},
        {"Image1", {0, 0, 145, 297}, {}},
        {"SRLabel1", {168, 8, 182, 53}, u"Zindara "_s},
        {"SRLabel3", {168, 64, 210, 54}, u"Menstrual cycle  and  \nfertility Calendar"_s},
        {"SRLabel4", {168, 136, 92, 20}, u"Version 2.0"_s},
        {"SRLabel2", {168, 200, 215, 16}, {}},
        {"SRLabel5", {168, 224, 72, 21}, u"Homepage"_s},
        {"Image2", {224, 248, 33, 41}, {}},
        {"SRLabel6", {168, 256, 46, 21}, u"E-mail"_s},
        {"BitBtn2", {280, 256, 65, 25}, u" &More.."_s},
        {"BitBtn1", {352, 256, 51, 25}, u" &OK"_s},
    };
    // Geometry is compared before the box has been shown, so the places have to be set when it is
    // built.
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        QWidget* widget = control<QWidget>(place.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), place.geometry);
        if (!place.text.isNull()) {
            EXPECT_EQ(widget->property("text").toString(), place.text);
        }
    }
    // These checks must come before show(): the picture is expected to be missing until then, and
    // the pixmap sizes below hold only afterwards.
    EXPECT_EQ(control<GradientBackground>("SRGradient1")->endColor(), QColor(255, 152, 0));
    EXPECT_TRUE(control<QLabel>("Image1")->pixmap().isNull())
        << "nothing drawn before the box is seen";
    about.show();
    EXPECT_EQ(control<QLabel>("Image1")->pixmap().size(), QSize(140, 300));
    EXPECT_EQ(control<QLabel>("Image2")->pixmap().size(), QSize(32, 32));
    // Samples the middle of the picture, (70, 150) in 140 by 300. Alpha 255 there shows that
    // something was painted, where a pixmap of the right size left transparent would fail.
    EXPECT_EQ(control<QLabel>("Image1")->pixmap().toImage().pixelColor(70, 150).alpha(), 255)
        << "drawn";
    EXPECT_EQ(control<QLabel>("Image2")->pixmap().toImage().pixelColor(16, 16).alpha(), 255)
        << "drawn";
    // Sibling widgets are stacked in the order of the children list, the first at the bottom.
    // Index 0 therefore keeps the gradient from covering the other controls.
    EXPECT_EQ(
        about.children().indexOf(static_cast<QObject*>(control<GradientBackground>("SRGradient1"))),
        0)
        << "the gradient lies behind";
}

TEST_F(AboutFrmTest, LogoCreditAndMoreOpenTheirHelpTopics) {
    struct Request {
        const char* control;
        HelpTopicId topic;
    };
    for (const Request& request : {Request{"SRLabel1", HelpTopicId::QuickStart},
                                   Request{"BitBtn2", HelpTopicId::AboutProgram},
                                   Request{"SRLabel2", HelpTopicId::Disclaimer}}) {
        SCOPED_TRACE(request.control);
        // Clearing first lets the comparison demand exactly one request per click, so a second or
        // a leftover request would fail.
        helpRequests.calls.clear();
        click(control<QWidget>(request.control));
        EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{request.topic});
    }
    EXPECT_EQ(control<LinkLabel>("SRLabel1")->toolTip(), u"Even the Pope loves this program"_s);
    EXPECT_EQ(control<LinkLabel>("SRLabel2")->toolTip(), u"Click me for disclaimer."_s);
    EXPECT_FALSE(control<LinkLabel>("SRLabel1")->isLinkActive());
    EXPECT_FALSE(control<LinkLabel>("SRLabel2")->isLinkActive());
}

TEST_F(AboutFrmTest, LinkLabelsHandOverTheirAddresses) {
    struct Link {
        LinkLabel* label;
        QString tooltip;
        QUrl opened;
    };
    const Link links[] = {
        {control<LinkLabel>("SRLabel5"), u"https://zindara.example.org/"_s,
         QUrl(u"https://zindara.example.org/"_s)},
        {control<LinkLabel>("SRLabel6"), u"hello@zindara.example.org"_s,
         QUrl(u"mailto:hello@zindara.example.org"_s)},
    };
    // Replacing the opener keeps the click from reaching a browser or mail program. The tooltip
    // and the opened address are separate expectations because they differ for the mail link: the
    // tooltip is the bare address, while the opened URL has "mailto:" in front.
    for (const Link& link : links) {
        SCOPED_TRACE(link.label->objectName().toStdString());
        QList<QUrl> opened;
        link.label->setOpener([&opened](const QUrl& url) { opened.append(url); });

        click(link.label);

        EXPECT_EQ(opened, QList<QUrl>{link.opened});
        EXPECT_EQ(link.label->toolTip(), link.tooltip);
        EXPECT_EQ(link.label->hoverColor(), QColor(144, 48, 0));
    }
    // Checked after both clicks: a link must not ask for a help topic as well.
    EXPECT_TRUE(helpRequests.calls.isEmpty());
}

// Runs the box modally and presses `key` on the control that has the focus once it is
// open; gives whether the box was still open after the key.
bool openAfterKey(TAboutFrm& about, Qt::Key key, int& result) {
    bool open = false;
    // Queued before exec(), which does not return until the box closes. The zero timer fires
    // inside the box's own event loop, when it is already open. Capturing locals by reference
    // works because exec() keeps this function's frame alive meanwhile.
    QTimer::singleShot(0, &about, [&about, key, &open] {
        QWidget* focused = about.focusWidget();
        EXPECT_EQ(focused, about.findChild<QPushButton*>(u"BitBtn1"_s));
        // Without a focused control the key goes to the box itself, so the failed expectation
        // above does not turn into a null dereference.
        QTest::keyClick(focused ? focused : &about, key);
        open = about.isVisible();
        // A box that ignored the key has to be closed here, or exec() would not return. The result
        // -1 is neither Accepted (1) nor Rejected (0), so callers can tell this closing from one
        // the box did itself.
        if (open)
            about.done(-1);
    });
    result = about.exec();
    return open;
}

TEST_F(AboutFrmTest, EnterClosesTheBoxAndEscapeDoesNot) {
    int result = 0;
    EXPECT_FALSE(openAfterKey(about, Qt::Key_Return, result));
    EXPECT_EQ(result, QDialog::Accepted);

    // The result -1 confirms that Escape left the box open and that the helper closed it; a
    // rejected dialog would have given 0.
    EXPECT_TRUE(openAfterKey(about, Qt::Key_Escape, result));
    EXPECT_EQ(result, -1);

    // Moves the focus to the other button while the box is closed. The next showing has to put it
    // back on BitBtn1, otherwise Enter would press the button that asks for help. Key_Enter is the
    // keypad key, Key_Return the main one.
    control<QPushButton>("BitBtn2")->setFocus();
    EXPECT_FALSE(openAfterKey(about, Qt::Key_Enter, result)) << "every showing starts on OK";
    EXPECT_TRUE(helpRequests.calls.isEmpty());
}

TEST_F(AboutFrmTest, TabGoesFromOkToMore) {
    about.show();
    // Stops here if the start is wrong, since the Tab below is sent to BitBtn1 whether or not it
    // has the focus.
    ASSERT_EQ(about.focusWidget(), control<QPushButton>("BitBtn1"));

    QTest::keyClick(control<QPushButton>("BitBtn1"), Qt::Key_Tab);

    EXPECT_EQ(about.focusWidget(), control<QPushButton>("BitBtn2"));
}

TEST_F(AboutFrmTest, TabReachesTheCreditAndTheLinksAfterTheButtonsAndKeysActivateThem) {
    QList<QUrl> opened;
    // Both labels append to one list, so a key that activated the wrong link would show up as a
    // wrong address.
    for (const char* name : {"SRLabel5", "SRLabel6"})
        control<LinkLabel>(name)->setOpener([&opened](const QUrl& url) { opened.append(url); });
    about.show();
    about.activateWindow();
    // Focus moves are dependable only in an active window, and activation may arrive later, so the
    // test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    const struct {
        const char* focus; // after one more Tab
        Qt::Key key;       // pressed there, or none
        QList<HelpTopicId> topics;
        QList<QUrl> opened;
    } steps[] = {
        {"BitBtn2", Qt::Key_unknown, {}, {}},
        {"SRLabel2", Qt::Key_Return, {HelpTopicId::Disclaimer}, {}},
        {"SRLabel5", Qt::Key_Space, {}, {QUrl(u"https://zindara.example.org/"_s)}},
        {"SRLabel6", Qt::Key_Enter, {}, {QUrl(u"mailto:hello@zindara.example.org"_s)}},
        {"BitBtn1", Qt::Key_unknown, {}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focus);
        helpRequests.calls.clear();
        opened.clear();
        QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        // A wrong stop ends the test, because the later rows would start from the wrong control.
        ASSERT_EQ(about.focusWidget(), about.findChild<QWidget*>(QString::fromLatin1(step.focus)));
        if (step.key != Qt::Key_unknown)
            QTest::keyClick(about.focusWidget(), step.key);
        QList<HelpTopicId> topics;
        // Turns the recorded context numbers back into topics. The whole list is compared, so a
        // row with no topics also proves that no help was asked for.
        for (const RecordingHelpViewer::Call& call : helpRequests.calls)
            topics.append(static_cast<HelpTopicId>(call.data));
        EXPECT_EQ(topics, step.topics);
        EXPECT_EQ(opened, step.opened);
    }
}

} // namespace
