#include "widget_support/contrast.h"

#include <algorithm>
#include <cmath>

namespace Contrast {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor blended(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(static_cast<float>(mix(from.redF(), to.redF())),
                            static_cast<float>(mix(from.greenF(), to.greenF())),
                            static_cast<float>(mix(from.blueF(), to.blueF())));
}

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double ratio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QColor readableOn(const QColor& colour, const QColor& background, double needed) {
    if (ratio(colour, background) >= needed)
        return colour;
    const QColor extreme =
        ratio(Qt::black, background) >= ratio(Qt::white, background) ? Qt::black : Qt::white;
    constexpr int Steps = 64;
    for (int step = 1; step < Steps; ++step) {
        // Compared as the 8-bit colour the screen gets.
        const QColor candidate(blended(colour, extreme, double(step) / Steps).rgb());
        if (ratio(candidate, background) >= needed)
            return candidate;
    }
    return extreme;
}

} // namespace Contrast
