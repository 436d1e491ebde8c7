#include "controls/hover_text.h"

#include "controls/mouse_hook.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

namespace {

// The control a screen reader meets: a scroll area for its viewport.
QWidget* describedControl(QWidget* control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(control->parentWidget());
    return area && area->viewport() == control ? area : control;
}

} // namespace

HoverText::HoverText(QWidget* control, const ErrorGuard& guard, Text text, Show show)
    : QObject(control)
    , m_described(describedControl(control))
    , m_text(std::move(text)) {
    MouseHook::onMove(control, guard, [this, show = std::move(show)] { show(m_text()); });
    control->installEventFilter(this);
    if (m_described != control)
        m_described->installEventFilter(this);
    describe();
}

void HoverText::explain(QWidget* control, const ErrorGuard& guard, Text text, Show show) {
    new HoverText(control, guard, std::move(text), std::move(show));
}

void HoverText::explain(QWidget* control, const ErrorGuard& guard, const QString& text, Show show) {
    explain(
        control, guard, [text] { return text; }, std::move(show));
}

bool HoverText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint || event->type() == QEvent::FocusIn)
        describe();
    return QObject::eventFilter(watched, event);
}

void HoverText::describe() {
    const QString text = m_text();
    if (m_described->accessibleDescription() != text)
        m_described->setAccessibleDescription(text);
}
