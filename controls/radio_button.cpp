#include "controls/radio_button.h"

#include "widget_support/error_guard.h"

RadioButton::RadioButton(const QString& text, const ErrorGuard& guard, QWidget* parent)
    : QRadioButton(text, parent)
    , m_guard(guard) {}

void RadioButton::check(bool checked) {
    const bool becomesChecked = checked && !isChecked();
    setChecked(checked);
    if (becomesChecked && OnClick)
        OnClick();
}

void RadioButton::nextCheckState() {
    const bool wasChecked = isChecked();
    QRadioButton::nextCheckState();
    if (!wasChecked && isChecked() && OnClick)
        m_guard.run(OnClick);
}
