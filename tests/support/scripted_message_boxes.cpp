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
    if (m_answerer) {
        const Box box = m_shown.last();
        return m_answerer(box);
    }
    const QList<QMessageBox::StandardButton> offered = offeredButtons(buttons);
    return offered.isEmpty() ? QMessageBox::NoButton : offered.first();
}

QList<QMessageBox::StandardButton> offeredButtons(QMessageBox::StandardButtons buttons) {
    QList<QMessageBox::StandardButton> offered;
    for (int bit = 0; bit < 32; ++bit) {
        // Only a bit that is set names a button; the others are no value of the enum.
        if (buttons.toInt() & (1u << bit))
            offered.append(static_cast<QMessageBox::StandardButton>(1u << bit));
    }
    return offered;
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
