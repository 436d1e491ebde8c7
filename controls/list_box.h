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

    // The selected line, or -1; the current (focus) line may differ while a choice is made.
    int selectedRow() const;

    QStringList lines() const;

    // The user clicked a line or moved the selection with the keyboard.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void userChoseLine();

    const ErrorGuard& m_guard;
    bool m_userInput = false;
    bool m_choseDuringPress = false;
    bool m_selectingFromCode = false;
};
