#pragma once

#include <optional>
#include <QLocale>
#include <QString>

// A body temperature is kept in hundredths of a degree Celsius and shown and typed in the
// scale of the locale's measurement system: Fahrenheit where the US system is used.
enum class TemperatureScale { Celsius, Fahrenheit };

TemperatureScale temperatureScaleOf(const QLocale& locale);
// The step of a temperature chart's grid: a tenth of a degree Celsius, a fifth of a degree
// Fahrenheit, the grid the charts of the symptothermal methods are printed on.
double temperatureGridStep(TemperatureScale scale);
// "°C" or "°F".
QString temperatureUnit(TemperatureScale scale);
// The reading in `scale`, to the hundredth of a degree, as temperatureNumber writes it.
double temperatureValue(int hundredthsCelsius, TemperatureScale scale);
// The reading in `scale` with two decimals, in the locale's digits, without its unit.
QString temperatureNumber(int hundredthsCelsius, TemperatureScale scale, const QLocale& locale);
// With its unit: "36.45 °C", "97.61 °F".
QString temperatureText(int hundredthsCelsius, const QLocale& locale);
// A typed reading in `scale`, to the nearest hundredth of a degree Celsius; nothing for a
// text that is no number or lies outside JournalDay's range.
std::optional<int> temperatureFromText(const QString& text, TemperatureScale scale,
                                       const QLocale& locale);
