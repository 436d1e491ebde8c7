#pragma once

#include <QColor>

// Legibility of text on a background, measured as the web's accessibility guidelines do:
// 1 for equal colours up to 21 for black on white.
namespace Contrast {

// The contrast text needs to stay readable for everyone.
constexpr double Readable = 4.5;

double relativeLuminance(const QColor& colour);
double ratio(const QColor& first, const QColor& second);

// `colour` where it reads on `background`, otherwise the colour blended towards black or
// white, whichever stands out more from the background, just far enough to read.
QColor readableOn(const QColor& colour, const QColor& background);

} // namespace Contrast
