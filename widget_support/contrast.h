#pragma once

#include <QColor>

// Legibility of text on a background, measured as the web's accessibility guidelines do:
// 1 for equal colours up to 21 for black on white.
namespace Contrast {

// The contrast text needs to stay readable for everyone.
constexpr double Readable = 4.5;
// The contrast a picture's lines and shapes need to be made out.
constexpr double Visible = 3.0;

double relativeLuminance(const QColor& colour);
double ratio(const QColor& first, const QColor& second);

// `colour` where it reads on `background`, otherwise the colour blended towards black or
// white, whichever stands out more from the background, just far enough to reach `needed`.
QColor readableOn(const QColor& colour, const QColor& background, double needed = Readable);

} // namespace Contrast
