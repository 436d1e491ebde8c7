#include "tests/support/scripted_message_boxes.h"

#include <ostream>

QMessageBox::StandardButton ScriptedMessageBoxes::ask(const QString& title, const QString& text,
                                                      QMessageBox::Icon icon,
                                                      QMessageBox::StandardButtons buttons) {
    m_shown.append(Box{title, text, icon, buttons});
    if (!m_answers.empty()) {
        const QMessageBox::StandardButton answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    for (int bit = 0; bit < 32; ++bit) {
        const auto button = static_cast<QMessageBox::StandardButton>(1u << bit);
        if (buttons.testFlag(button))
            return button;
    }
    return QMessageBox::NoButton;
}

QStringList ScriptedMessageBoxes::texts() const {
    QStringList result;
    for (const Box& box : m_shown)
        result.append(box.text);
    return result;
}

void PrintTo(const ScriptedMessageBoxes::Box& box, std::ostream* os) {
    *os << "{title \"" << box.title.toStdString() << "\", text \"" << box.text.toStdString()
        << "\", icon " << box.icon << ", buttons 0x" << std::hex << box.buttons.toInt() << std::dec
        << "}";
}
