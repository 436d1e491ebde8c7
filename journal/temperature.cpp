#include "journal/temperature.h"

#include "journal/journal_day.h"

#include <cmath>

using namespace Qt::StringLiterals;

TemperatureScale temperatureScaleOf(const QLocale& locale) {
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? TemperatureScale::Fahrenheit
                                                                   : TemperatureScale::Celsius;
}

double temperatureGridStep(TemperatureScale scale) {
    return scale == TemperatureScale::Fahrenheit ? 0.2 : 0.1;
}

QString temperatureUnit(TemperatureScale scale) {
    return scale == TemperatureScale::Fahrenheit ? u"°F"_s : u"°C"_s;
}

double temperatureValue(int hundredthsCelsius, TemperatureScale scale) {
    // Integer arithmetic, so that a reading shows the same digits whatever the rounding of
    // doubles: hundredths of a degree Fahrenheit, half a hundredth rounded up.
    const int hundredths = scale == TemperatureScale::Fahrenheit
                               ? (hundredthsCelsius * 18 + 5) / 10 + 3200
                               : hundredthsCelsius;
    return hundredths / 100.0;
}

QString temperatureNumber(int hundredthsCelsius, TemperatureScale scale, const QLocale& locale) {
    return locale.toString(temperatureValue(hundredthsCelsius, scale), 'f', 2);
}

QString temperatureText(int hundredthsCelsius, const QLocale& locale) {
    const TemperatureScale scale = temperatureScaleOf(locale);
    return temperatureNumber(hundredthsCelsius, scale, locale) + u' ' + temperatureUnit(scale);
}

std::optional<int> temperatureFromText(const QString& text, TemperatureScale scale,
                                       const QLocale& locale) {
    QString number = text.trimmed();
    // The unit may be typed after the number, as the reading is shown.
    if (number.endsWith(temperatureUnit(scale), Qt::CaseInsensitive))
        number = number.chopped(temperatureUnit(scale).size()).trimmed();
    bool ok = false;
    double value = locale.toDouble(number, &ok);
    // A point is a decimal point to everybody, even where the locale writes a comma.
    if (!ok)
        value = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double celsius = scale == TemperatureScale::Fahrenheit ? (value - 32) * 5 / 9 : value;
    const double hundredths = std::round(celsius * 100);
    if (hundredths < JournalDay::LowestTemperature || hundredths > JournalDay::HighestTemperature)
        return std::nullopt;
    return int(hundredths);
}
