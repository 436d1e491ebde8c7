#pragma once

#include <QRect>
#include <QString>

class QIcon;
class QPushButton;
class QWidget;

// Every push button of the windows, with Enter's part in it said at each one. Space and
// the button's accelerator click it in any case.

// Whether Enter clicks the button while it has the focus (Qt's auto-default button), or
// leaves the key to the window, which may give it a meaning of its own.
enum class EnterKey { ClicksFocused, LeftToWindow };

// Whether the button is the window's default one, which Enter clicks while the focus is
// on a control that does not take the key itself.
enum class DefaultButton { No, Yes };

QPushButton* createPushButton(QWidget* parent, const QString& name, const QString& caption,
                              const QIcon& picture, const QRect& place, EnterKey enter,
                              DefaultButton isDefault);
