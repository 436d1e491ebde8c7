#pragma once

class QAbstractItemView;
class QPainter;
class QPalette;
class QRect;

// A focused control's frame, the calendar's and the item views' alike: two pixels of the
// highlight just inside `area`.
void paintFocusFrame(QPainter& painter, const QRect& area, const QPalette& palette);

// What a view's lines do when the keyboard focus arrives on it.
enum class FocusLine {
    // The selected line becomes the current one; with none selected, none is chosen.
    KeepSelection,
    // The current line is the selected one: the selected line, else the current one,
    // else the first.
    SelectCurrent,
};

// Draws the calendar's focus frame round `view` while it has the focus, so that a keyboard
// user sees where the keys go, and gives it a current line where the focus frame of the
// style is drawn. What the view shows without the focus stays as it was.
void showFocusFrame(QAbstractItemView& view, FocusLine line);
