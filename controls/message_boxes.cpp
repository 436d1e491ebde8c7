#include "controls/message_boxes.h"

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
    QMessageBox box(icon, title, text, buttons);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
