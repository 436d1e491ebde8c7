#include "services/visible_width.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcut>
#include <QWidget>

VisibleWidth::VisibleWidth(QWidget* window)
    : QObject(window)
    , m_window(window) {
    window->installEventFilter(this);
    apply();
}

void VisibleWidth::follow(QWidget* window) {
    new VisibleWidth(window);
}

bool VisibleWidth::eventFilter(QObject* watched, QEvent* event) {
    // Containers that place their parts by hand do so when they are first shown, which
    // comes after the window's first resize.
    if (watched == m_window && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

void VisibleWidth::apply() {
    QList<QPointer<QWidget>> beyond;
    collectBeyond(m_window, m_window->width(), beyond);
    for (const QPointer<QWidget>& control : std::as_const(m_hidden)) {
        if (control && !beyond.contains(control))
            control->show();
    }
    m_accelerators.removeIf([](const Accelerator& kept) { return !kept.button || !kept.shortcut; });
    for (const Accelerator& kept : std::as_const(m_accelerators))
        kept.shortcut->setEnabled(false);
    for (const QPointer<QWidget>& control : std::as_const(beyond)) {
        control->hide();
        keepAccelerators(control);
    }
    m_hidden = beyond;
}

void VisibleWidth::keepAccelerators(QWidget* hidden) {
    QList<QAbstractButton*> buttons;
    if (auto* button = qobject_cast<QAbstractButton*>(hidden))
        buttons.append(button);
    // Not those the window hides inside it for reasons of its own.
    for (QAbstractButton* button : hidden->findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(hidden))
            buttons.append(button);
    }
    for (QAbstractButton* button : std::as_const(buttons)) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        if (key.isEmpty())
            continue;
        QShortcut* accelerator = acceleratorOf(button);
        accelerator->setKey(key);
        accelerator->setEnabled(true);
    }
}

QShortcut* VisibleWidth::acceleratorOf(QAbstractButton* button) {
    for (const Accelerator& kept : std::as_const(m_accelerators)) {
        if (kept.button == button)
            return kept.shortcut;
    }
    auto* accelerator = new QShortcut(m_window);
    // Held down, a button's accelerator clicks once.
    accelerator->setAutoRepeat(false);
    connect(accelerator, &QShortcut::activated, button, &QAbstractButton::click);
    connect(button, &QObject::destroyed, accelerator, &QObject::deleteLater);
    m_accelerators.append({button, accelerator});
    return accelerator;
}

void VisibleWidth::collectBeyond(QWidget* parent, int edge,
                                 QList<QPointer<QWidget>>& beyond) const {
    for (QObject* child : parent->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        // Hidden by the window itself.
        if (control->isHidden() && !m_hidden.contains(control))
            continue;
        const int left = control->mapTo(m_window, QPoint(0, 0)).x();
        if (left >= edge)
            beyond.append(control);
        else if (left + control->width() > edge)
            // Cut by the edge: what lies inside it beyond the edge goes.
            collectBeyond(control, edge, beyond);
    }
}
