#include "controls/dialog_parts.h"

#include "controls/gradient_background.h"
#include "controls/shadow_label.h"
#include "engine/design_colours.h"
#include "widget_support/contrast.h"
#include "widget_support/text_style.h"

#include <QFontMetrics>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

// The free stand-ins for the dialogs' fonts run wider than the originals: a text keeps
// the place the layout made for it by drawing its letters narrower.
QFont narrowedToFit(QFont font, const QString& text, int width) {
    constexpr int NarrowestStretch = 70;
    for (int stretch = 100; stretch > NarrowestStretch; stretch -= 2) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

GradientBackground* createDialogBackground(QWidget* dialog, int height) {
    auto* background = new GradientBackground(dialog);
    background->setObjectName(u"SRGradient1"_s);
    background->setGeometry(0, 0, dialog->width(), height);
    background->setStartColor(QColor::fromRgb(design_colours::DialogGradientStart));
    background->setEndColor(QColor::fromRgb(design_colours::DialogGradientEnd));
    return background;
}

void readOnDialogBackground(QWidget* control, const GradientBackground& background) {
    setTextColor(control,
                 Contrast::readableOn(control->palette().color(QPalette::WindowText),
                                      background.colorAt(control->geometry().center().y())));
}

ShadowLabel* createDialogLabel(QWidget* dialog, const QString& name, const QString& text,
                               const QRect& place, const QFont& font) {
    auto* label = new ShadowLabel(text, dialog);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(narrowedToFit(font, text, place.width()));
    return label;
}

ShadowLabel* createDialogHeading(QWidget* dialog, const QString& name, const QString& text,
                                 const QRect& place) {
    ShadowLabel* label =
        createDialogLabel(dialog, name, text, place,
                          designFont(u"MS Sans Serif"_s, pointsInPixels(10), FontStyle::Bold));
    setTextColor(label, QColor::fromRgb(design_colours::Emphasis));
    return label;
}

QLabel* createText(QWidget* dialog, const QString& name, const QRect& place) {
    auto* label = new QLabel(dialog);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* createCaption(QWidget* dialog, const QString& name, const QString& caption,
                      const QRect& place, QWidget* buddy) {
    auto* label = new QLabel(caption, dialog);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setBuddy(buddy);
    label->setToolTip(buddy->toolTip());
    return label;
}
