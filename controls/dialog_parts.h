#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class GradientBackground;
class QLabel;
class QWidget;
class ShadowLabel;

// What the program's small dialogs are built from, so that they look alike: the gradient
// behind their controls, their labels and their blue bold headings.

// The gradient over the dialog's whole width, `height` high, called SRGradient1.
GradientBackground* createDialogBackground(QWidget* dialog, int height);

// The gradient is the dialog's own, light on any desktop: `control`, standing on it, keeps
// the theme's text colour where that reads there, and gives way where it would not.
void readOnDialogBackground(QWidget* control, const GradientBackground& background);

// A label in `font`, its letters drawn narrower where the text would not fit its place.
ShadowLabel* createDialogLabel(QWidget* dialog, const QString& name, const QString& text,
                               const QRect& place, const QFont& font);
ShadowLabel* createDialogHeading(QWidget* dialog, const QString& name, const QString& text,
                                 const QRect& place);

// A plain text that wraps within `place`, from its top left corner: a window's sentences.
QLabel* createText(QWidget* dialog, const QString& name, const QRect& place);

// A plain label that names `buddy`: its accelerator moves the focus there, and it says
// what the buddy's tooltip says.
QLabel* createCaption(QWidget* dialog, const QString& name, const QString& caption,
                      const QRect& place, QWidget* buddy);
