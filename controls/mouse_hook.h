#pragma once

#include <functional>
#include <QObject>

class ErrorGuard;
class QWidget;

// Runs a program handler on a widget's mouse movements or left clicks, through the
// guard. Movement needs mouse tracking, which the hook switches on.
class MouseHook : public QObject {
    Q_OBJECT

public:
    static void onMove(QWidget* widget, const ErrorGuard& guard, std::function<void()> handler);
    static void onClick(QWidget* widget, const ErrorGuard& guard, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Move, Click };
    MouseHook(QWidget* widget, Kind kind, const ErrorGuard& guard, std::function<void()> handler);

    Kind m_kind;
    const ErrorGuard& m_guard;
    std::function<void()> m_handler;
};
