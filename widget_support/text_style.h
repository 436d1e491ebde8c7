#pragma once

#include <QFont>

class QColor;
class QWidget;

// How the windows draw their texts: in the fonts of their design, which name faces this
// platform may not have, and in colours of their own.

enum class FontStyle { Regular, Bold, Italic, BoldItalic };

// A size given in points at the 96 dots per inch the windows were designed at, in pixels.
constexpr int pointsInPixels(int points) {
    return (points * 96 + 36) / 72;
}

// A font of the design, `pixels` high, whatever the screen's resolution.
QFont designFont(const QString& family, int pixels, FontStyle style = FontStyle::Regular);

// Free stand-ins for the faces the windows name, tried in order where a face is missing.
void installFontSubstitutes();

// The colour `widget` draws its text in; a label's and a button's text alike.
void setTextColor(QWidget* widget, const QColor& color);
