#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

// One text a window shows or gives assistive tools, with where it stands and, where the
// window's layout gives it a fixed room, whether it fits there in the control's font.
struct ShownText {
    QString window;  // the window's object name
    QString control; // the control's path in the window, by object names and classes
    QString role;    // "text", "tool tip", "accessible name", ...
    QString text;
    bool fits = true;
    QString room; // what the text needed and had, where it does not fit
};

// Every text of the visible controls of `window`, the window's title among them: captions
// and their accelerators, tool tips, status and what's-this texts, accessible names and
// descriptions, the items of lists, tables and combo boxes with their headers, a chart's
// titles, axes and series, and the hover text the status bar shows while the mouse rests on
// each control, which moves the mouse over them in turn.
QList<ShownText> shownTexts(QWidget& window);

// The text of one label of `window`, measured as shownTexts() measures it: for a label whose
// text changes with the window's state.
ShownText shownLabel(QWidget& window, const QLabel& label);

// The accelerator letters of the window's visible captions, each with the control's path:
// the letter after a single '&', in lower case.
QList<std::pair<QChar, QString>> accelerators(const QWidget& window);
