#pragma once

#include <initializer_list>
#include <QDialog>
#include <QSize>
#include <QString>
#include <utility>

class ErrorGuard;
class QLabel;

// The skeleton of the program's fixed dialogs: a title bar with only the close box, modal
// to the main window alone, a fixed size, and a status bar at the foot that shows the
// explanation of the control under the mouse. A dialog builds its controls, then calls
// createStatusBar(), then wires its explanations with watchHover().
class ProgramDialog : public QDialog {
    Q_OBJECT

public:
    // The status text until the mouse meets a control that explains itself.
    static QString generalHelp();

protected:
    ProgramDialog(const ErrorGuard& guard, const QString& name, const QString& title, QSize size,
                  QWidget* parent);

    // The status bar over the whole width at the dialog's foot, called StatusBar, with its
    // text StatusText; made after the controls, so that it comes last among them.
    void createStatusBar();
    // Moving the mouse over `control` shows `text` in the status bar, where it stays until
    // another control replaces it; `text` is the control's accessible description too.
    void watchHover(QWidget* control, const QString& text);
    // The same for each control of `texts` with its text.
    void watchHover(std::initializer_list<std::pair<QWidget*, QString>> texts);
    void setStatusText(const QString& text);

private:
    const ErrorGuard& m_guard;
    QLabel* m_statusText = nullptr;
};
