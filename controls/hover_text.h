#pragma once

#include <functional>
#include <QObject>
#include <QString>

class ErrorGuard;
class QWidget;

// A control's explanation: the window shows it while the mouse moves over the control,
// and the control's accessible description says the same, so that keyboard and
// screen-reader users hear what the mouse shows. A text that follows the program's state
// is asked for anew each time; the description follows it whenever the control is drawn
// or takes the focus. A list's viewport explains the list.
class HoverText : public QObject {
    Q_OBJECT

public:
    using Text = std::function<QString()>;
    using Show = std::function<void(const QString& text)>;

    static void explain(QWidget* control, const ErrorGuard& guard, Text text, Show show);
    static void explain(QWidget* control, const ErrorGuard& guard, const QString& text, Show show);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoverText(QWidget* control, const ErrorGuard& guard, Text text, Show show);
    void describe();

    QWidget* m_described;
    Text m_text;
};
