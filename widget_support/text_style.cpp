#include "widget_support/text_style.h"

#include <QColor>
#include <QWidget>

QFont designFont(const QString& family, int pixels, FontStyle style) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

void installFontSubstitutes() {
    QFont::insertSubstitutions(u"MS Sans Serif"_qs, {u"Liberation Sans"_qs, u"DejaVu Sans"_qs});
    QFont::insertSubstitutions(u"Comic Sans MS"_qs, {u"Comic Neue"_qs, u"DejaVu Sans"_qs});
    QFont::insertSubstitutions(u"Courier New"_qs, {u"Liberation Mono"_qs, u"DejaVu Sans Mono"_qs});
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}
