#pragma once

#include <QPushButton>

// The flat, rounded caption button between the month arrows. Its face is a soft
// vertical gradient that lights up under the mouse and sinks while pressed; the
// caption is centred in the button's font and its palette's button text colour.
class MonthButton : public QPushButton {
    Q_OBJECT

public:
    explicit MonthButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovered = false;
};
