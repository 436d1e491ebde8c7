#pragma once

#include <QMessageBox>

// The boxes the program shows. The real one is QMessageBox; tests script the answers.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A box with its own title, text, icon and buttons; gives the button chosen.
    virtual QMessageBox::StandardButton ask(const QString& title, const QString& text,
                                            QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons) = 0;

    // A plain message: the title, the text and OK, no icon.
    void showMessage(const QString& title, const QString& text);

    // The program's error box: an error icon, OK, and the text ending in a full stop.
    void showError(const QString& title, const QString& text);
};

// The error text as the error box shows it: a full stop is added unless the text ends
// in a character that sorts at or before it, such as "." "!" or ")".
QString errorBoxText(const QString& text);

// Boxes without an owner, centred on the screen, their text shown as it stands.
class QtMessageBoxes final : public MessageBoxes {
public:
    QMessageBox::StandardButton ask(const QString& title, const QString& text,
                                    QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override;
};
