#include "engine/error.h"
#include "engine/settings_file.h"
#include "services/message_boxes.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Text from the settings file or a path, as a hostile one may read.
const QString Markup = u"Unable to write to /home/<u>me</u>/<img src=\"/usr/share/pixmaps/x.png\">"
                       "<a href=\"https://example.org\">Zindara</a>"_s;

// What the shown box held, taken while it was open.
struct ShownBox {
    QString title;
    QString text;
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString labelText;
    QString accessibleText; // the label's, as a screen reader reads it
    bool shownWhole = false;
};

// Whether the label shows its whole text: each word fits its width, and the lines fit
// its height (or the one line its width).
bool shownWhole(const QLabel& label) {
    const QStringList words = label.text().split(u' ', Qt::SkipEmptyParts);
    const QRect room = label.contentsRect();
    const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return label.fontMetrics().horizontalAdvance(word) <= room.width();
    });
    return wordsFit && (label.wordWrap() ? label.heightForWidth(label.width()) <= label.height()
                                         : label.sizeHint().width() <= label.width());
}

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
        if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_s)) {
            shown.labelFormat = label->textFormat();
            shown.labelText = label->text();
            shown.accessibleText =
                QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            shown.shownWhole = shownWhole(*label);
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
        {"message", [](MessageBoxes& b) { b.showMessage(u"Zindara"_s, Markup); }, "Zindara",
         Markup},
        {"question",
         [](MessageBoxes& b) {
             b.ask(u"<b>Set</b>"_s, Markup, QMessageBox::Question,
                   QMessageBox::Yes | QMessageBox::No);
         },
         "<b>Set</b>", Markup},
        {"error", [](MessageBoxes& b) { b.showError(u"Zindara"_s, Markup); }, "Zindara",
         Markup + u'.'},
        {"printer error",
         [](MessageBoxes& b) {
             b.ask(u"Error"_s, u"Error <i>Printing</i> text."_s, QMessageBox::Critical,
                   QMessageBox::Ok);
         },
         "Error", u"Error <i>Printing</i> text."_s},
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

// The text of the error that a bad length in the settings file raises.
QString errorFor(const QString& value) {
    try {
        toInteger(value);
    } catch (const Error& error) {
        return error.text();
    }
    ADD_FAILURE() << "no error";
    return QString();
}

// A value quoted from the settings file shows whole in the error box, without a
// character that would not show, and its accessible text says the same.
TEST(QtMessageBoxesTest, AnErrorBoxShowsAQuotedValueWholeAndReadable) {
    const struct {
        const char* name;
        QString value;
    } cases[] = {
        {"Nul", u"3"_s + QChar(u'\0') + u"0"_s},
        {"OtherControls", u"3\x1b\x7f\u0085\u2028"_s},
        {"Longest", QString(ProfileText::MaxValueLength, u'9')},
    };
    for (const auto& c : cases) {
        const ShownBox shown =
            shownBy([&c](MessageBoxes& b) { b.showError(u"Zindara"_s, errorFor(c.value)); });
        const bool controlShown =
            std::any_of(shown.labelText.begin(), shown.labelText.end(), [](QChar ch) {
                return ch.category() == QChar::Other_Control ||
                       ch.category() == QChar::Separator_Line;
            });
        EXPECT_FALSE(controlShown) << c.name << ": " << shown.labelText.toStdString();
        EXPECT_EQ(shown.accessibleText, shown.labelText) << c.name;
        EXPECT_TRUE(shown.shownWhole) << c.name << ": the box cuts its text";
    }
}

} // namespace
