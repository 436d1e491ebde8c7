#pragma once

#include <functional>
#include <QListWidget>

class ErrorGuard;

// A single-selection list of text lines that tells the user's line choices, by mouse or
// keyboard, apart from the selection the program sets.
class ListBox : public QListWidget {
    Q_OBJECT

public:
    ListBox(const ErrorGuard& guard, QWidget* parent = nullptr);

    // Selects `row` and scrolls it into view without running OnClick; a row the list
    // does not have leaves no line selected.
    void selectRowFromCode(int row);

    QStringList lines() const;

    // The user clicked a line or moved the selection with the keyboard.
    std::function<void()> OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void userChoseLine();

    const ErrorGuard& m_guard;
    bool m_keyPressed = false;
    bool m_selectingFromCode = false;
};
