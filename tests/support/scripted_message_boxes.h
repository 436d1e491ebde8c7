#pragma once

#include "services/message_boxes.h"

#include <deque>
#include <functional>
#include <QList>

// Records every box the program shows and answers with the buttons a test queued; a box
// nobody scripted is answered by the test's answerer, or else with its first button.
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

    using Answerer = std::function<QMessageBox::StandardButton(const Box& box)>;

    void answerNext(QMessageBox::StandardButton button) { m_answers.push_back(button); }
    // Answers every box nobody queued an answer for; the box is recorded by then.
    void answerUnscriptedWith(Answerer answerer) { m_answerer = std::move(answerer); }

    const QList<Box>& shown() const { return m_shown; }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<Box> m_shown;
    std::deque<QMessageBox::StandardButton> m_answers;
    Answerer m_answerer;
};

// The buttons of a box, in the order of their values.
QList<QMessageBox::StandardButton> offeredButtons(QMessageBox::StandardButtons buttons);

// For readable failures in gtest.
void PrintTo(const ScriptedMessageBoxes::Box& box, std::ostream* os);
