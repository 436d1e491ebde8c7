#include "controls/push_button.h"

#include <QIcon>
#include <QPushButton>

QPushButton* createPushButton(QWidget* parent, const QString& name, const QString& caption,
                              const QIcon& picture, const QRect& place, EnterKey enter,
                              DefaultButton isDefault) {
    auto* button = new QPushButton(picture, caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(enter == EnterKey::ClicksFocused);
    if (isDefault == DefaultButton::Yes)
        button->setDefault(true);
    return button;
}
