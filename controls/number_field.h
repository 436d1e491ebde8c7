#pragma once

#include <functional>
#include <QLineEdit>

class ErrorGuard;
class QToolButton;

// A whole number typed in or stepped with the up and down buttons or keys. A typed
// value may lie outside the range until the focus leaves the field.
class NumberField : public QLineEdit {
    Q_OBJECT

public:
    // Holding a step button repeats the step, first after RepeatDelay, then every
    // RepeatInterval milliseconds.
    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatInterval = 100;

    explicit NumberField(const ErrorGuard& guard, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    void setRange(int minimum, int maximum);

    // The text read as a whole number; any other text, an empty one included, reads as
    // the minimum. The text itself is left alone.
    int value() const;
    // Shows a value outside the range as the nearest bound.
    void setValue(int value);

    // What leaving the field does: a whole number outside the range, however long,
    // becomes the nearest bound, and a text that is no whole number brings back the last
    // value in range the field showed. An empty field stays empty.
    void checkValue();
    // What the field stores: checkValue(), then the value it reads as, shown. An empty
    // field shows its minimum.
    int shownValue();

    // Names the step buttons after what the field holds, "Increase cycle length" and
    // "Decrease cycle length", for those who cannot see their arrows.
    void setStepNames(const QString& quantity);

    // Runs whenever the text changes, from typing, stepping or code.
    std::function<void()> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* createStepButton(Qt::ArrowType arrow, const QString& name, int step);
    void stepBy(int step);
    int bounded(qint64 value) const;
    void rememberValidValue();
    static bool isAccepted(QChar c);

    const ErrorGuard& m_guard;
    QToolButton* m_upButton;
    QToolButton* m_downButton;
    int m_minimum = 0;
    int m_maximum = 99;
    int m_lastValid = 0;
    bool m_settingText = false;
};
