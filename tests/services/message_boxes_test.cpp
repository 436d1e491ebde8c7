#include "services/message_boxes.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Text from the settings file or a path, as a hostile one may read.
const QString Markup = u"Unable to write to /home/<u>me</u>/<img src=\"/usr/share/pixmaps/x.png\">"
                       "<a href=\"https://example.org\">Zindara</a>"_qs;

// What the shown box held, taken while it was open.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
};

// Shows a box through `show`, records what it holds and closes it.
ShownBox shownBy(const std::function<void(MessageBoxes&)>& show) {
    QtMessageBoxes boxes;
    ShownBox shown;
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.boxFormat = box->textFormat();
        if (const auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_qs)) {
            shown.labelFormat = label->textFormat();
            shown.labelText = label->text();
        }
        box->done(QMessageBox::Ok);
    });
    show(boxes);
    EXPECT_TRUE(seen) << "no box was shown";
    return shown;
}

TEST(QtMessageBoxesTest, EveryKindOfBoxShowsItsTextAsPlainText) {
    const struct {
        const char* kind;
        std::function<void(MessageBoxes&)> show;
        const char* title;
        QString text;
    } cases[] = {
        {"message", [](MessageBoxes& b) { b.showMessage(u"Zindara"_qs, Markup); }, "Zindara",
         Markup},
        {"question",
         [](MessageBoxes& b) {
             b.ask(u"<b>Set</b>"_qs, Markup, QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No);
         },
         "<b>Set</b>", Markup},
        {"error", [](MessageBoxes& b) { b.showError(u"Zindara"_qs, Markup); }, "Zindara",
         Markup + u'.'},
        {"printer error",
         [](MessageBoxes& b) {
             b.ask(u"Error"_qs, u"Error <i>Printing</i> text."_qs, QMessageBox::Critical,
                   QMessageBox::Ok);
         },
         "Error", u"Error <i>Printing</i> text."_qs},
    };
    for (const auto& c : cases) {
        const ShownBox shown = shownBy(c.show);
        EXPECT_EQ(shown.title, QString::fromUtf8(c.title)) << c.kind;
        EXPECT_EQ(shown.text, c.text) << c.kind;
        EXPECT_EQ(shown.boxFormat, Qt::PlainText) << c.kind;
        EXPECT_EQ(shown.labelFormat, Qt::PlainText) << c.kind;
        EXPECT_EQ(shown.labelText, c.text) << c.kind;
    }
}

} // namespace
