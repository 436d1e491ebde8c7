#include "widget_support/text_style.h"

#include <QColor>
#include <QWidget>

using namespace Qt::StringLiterals;

QFont designFont(const QString& family, int pixels, FontStyle style) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

void installFontSubstitutes() {
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Liberation Sans"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Comic Sans MS"_s, {u"Comic Neue"_s, u"DejaVu Sans"_s});
    QFont::insertSubstitutions(u"Courier New"_s, {u"Liberation Mono"_s, u"DejaVu Sans Mono"_s});
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    widget->setPalette(palette);
}
