#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QShortcut;
class QWidget;

// Keeps a window's controls in step with the width it shows: a control that lies wholly
// beyond the window's right edge is hidden, so that neither Tab nor assistive tools
// reach what nobody can see, and shown again once the window is wide enough. A button
// hidden so keeps its accelerator: Alt and the underlined letter click it in either
// width. Controls the window hides for reasons of its own stay as they are. Works on
// every resize and when the window shows, for controls added later too.
class VisibleWidth : public QObject {
    Q_OBJECT

public:
    static void follow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit VisibleWidth(QWidget* window);
    void apply();
    void collectBeyond(QWidget* parent, int edge, QList<QPointer<QWidget>>& beyond) const;
    void keepAccelerators(QWidget* hidden);
    QShortcut* acceleratorOf(QAbstractButton* button);

    // Qt fires no accelerator of a hidden button; a shortcut of the window stands in for
    // it, enabled only while the button is hidden beyond the edge.
    struct Accelerator {
        QPointer<QAbstractButton> button;
        QPointer<QShortcut> shortcut;
    };

    QWidget* m_window;
    QList<QPointer<QWidget>> m_hidden;
    QList<Accelerator> m_accelerators;
};
