#pragma once

#include <functional>
#include <QRadioButton>

class ErrorGuard;

// A radio button whose click handler runs whenever it becomes checked, by the user or
// from code, and never when the checked one is clicked again.
class RadioButton : public QRadioButton {
    Q_OBJECT

public:
    RadioButton(const QString& text, const ErrorGuard& guard, QWidget* parent = nullptr);

    // Checking an unchecked button runs OnClick right here, so its errors reach the
    // caller; unchecking runs nothing.
    void check(bool checked);

    std::function<void()> OnClick;

protected:
    void nextCheckState() override;

private:
    const ErrorGuard& m_guard;
};
