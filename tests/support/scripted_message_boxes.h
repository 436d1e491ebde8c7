#pragma once

#include "services/message_boxes.h"

#include <deque>
#include <QList>

// Records every box the program shows and answers with the buttons a test queued;
// a box nobody scripted is answered with its first button.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        friend bool operator==(const Box&, const Box&) = default;
    };

    QMessageBox::StandardButton ask(const QString& title, const QString& text,
                                    QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons) override;

    void answerNext(QMessageBox::StandardButton button) { m_answers.push_back(button); }

    const QList<Box>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<Box> m_shown;
    std::deque<QMessageBox::StandardButton> m_answers;
};

// The buttons of a box, in the order of their values.
QList<QMessageBox::StandardButton> offeredButtons(QMessageBox::StandardButtons buttons);

// For readable failures in gtest.
void PrintTo(const ScriptedMessageBoxes::Box& box, std::ostream* os);
