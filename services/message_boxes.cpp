#include "services/message_boxes.h"

#include "widget_support/frame_watch.h"

#include <algorithm>
#include <QLabel>
#include <QScreen>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

// QMessageBox breaks its text at blanks only and cuts a longer run at its edge, as a
// value that an error quotes may be: a word wider than the wrapped text would be gets
// room of its own, within three quarters of the screen.
void makeRoomForTheWidestWord(QLabel& label, const QScreen& screen) {
    int widest = 0;
    for (const QString& word : label.text().split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(word));
    const QMargins margins = label.contentsMargins();
    const int needed = std::min(widest + margins.left() + margins.right(),
                                screen.availableGeometry().width() * 3 / 4);
    const bool wrapping = label.wordWrap();
    label.setWordWrap(true);
    const int wrapped = label.minimumSizeHint().width();
    label.setWordWrap(wrapping);
    if (needed > wrapped)
        label.setMinimumWidth(needed);
}

class CentredMessageBox final : public QMessageBox {
public:
    CentredMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, title, text, buttons) {
        new FrameWatch(this, [this] { centre(); });
    }

protected:
    void showEvent(QShowEvent* event) override {
        if (auto* label = findChild<QLabel*>(u"qt_msgbox_label"_s))
            makeRoomForTheWidestWord(*label, *screen());
        // The box takes its final size here; while the window manager takes the box in,
        // the size it reports may be a passing one.
        QMessageBox::showEvent(event);
        m_size = size();
        centre();
    }

private:
    void centre() {
        const QMargins frame = windowHandle()->frameMargins();
        QRect outer = QRect({}, m_size).marginsAdded(frame);
        outer.moveCenter(screen()->availableGeometry().center());
        setGeometry(outer.marginsRemoved(frame));
    }

    QSize m_size;
};

} // namespace

void MessageBoxes::showMessage(const QString& title, const QString& text) {
    ask(title, text, QMessageBox::NoIcon, QMessageBox::Ok);
}

void MessageBoxes::showError(const QString& title, const QString& text) {
    ask(title, errorBoxText(text), QMessageBox::Critical, QMessageBox::Ok);
}

QString errorBoxText(const QString& text) {
    if (!text.isEmpty() && text.back() <= u'.')
        return text;
    return text + u'.';
}

QMessageBox::StandardButton QtMessageBoxes::ask(const QString& title, const QString& text,
                                                QMessageBox::Icon icon,
                                                QMessageBox::StandardButtons buttons) {
    CentredMessageBox box(icon, title, text, buttons);
    // The texts carry dates and paths from the settings file: never markup.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
