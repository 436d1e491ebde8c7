#pragma once

#include "journal/journal_day.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QString>

// The temperature rise of one cycle by the symptothermal methods' 3-over-6 rule: three
// consecutive readings each higher than all of the six readings before them, the third
// at least 0.2 °C above the highest of those six, the cover line. Two exceptions, never
// combined: when the third stays below the 0.2 °C, a fourth reading above the cover line
// confirms; and one of the three may fall to the cover line or below, when the next
// reading is higher again: it is not counted, and the third counted one must reach the
// 0.2 °C.
//
// Disturbed readings are left out: they are skipped and the readings on either side stay
// consecutive. A day without a reading is a gap: the readings a rise rests on, from the
// first of the six to the one that confirms, may not span one, since the missing reading
// could have been the higher or the lower one.
struct TemperatureRise {
    // How the rise was confirmed.
    enum class Rule { ThreeHigher, FourthReading, OneFellBack };
    // Why nothing is confirmed.
    enum class Unevaluable {
        TooFewReadings, // fewer than six low and three higher undisturbed readings
        Gap,            // a rise shows only across a day without a reading
        NoRise,         // no three readings over the six before them, or not yet
    };

    static constexpr int LowReadings = 6;
    static constexpr int HigherReadings = 3;
    static constexpr int RiseAboveCoverLine = 20; // hundredths of a degree Celsius

    std::optional<Unevaluable> unevaluable{}; // nothing when the rise is confirmed
    Rule rule = Rule::ThreeHigher;
    int coverLine = 0; // hundredths of a degree Celsius
    QList<QDate> lowReadings{};
    // The counted higher readings: three, or four with the fourth reading's exception.
    QList<QDate> higherReadings{};
    QDate fellBack{}; // the reading that fell back and is not counted
    // The day of the last higher reading: the rise is confirmed on its evening.
    QDate confirmed{};
    int readings = 0; // the cycle's undisturbed readings
    QDate gap{};      // the first day without a reading among those the rise would rest on

    bool isConfirmed() const { return !unevaluable; }
};

// The rise in the cycle from `firstDay` to `lastDay`, the day before the next first day or
// today: the first one the readings confirm. Days of `days` outside the cycle are ignored.
TemperatureRise temperatureRise(const QMap<QDate, JournalDay>& days, QDate firstDay, QDate lastDay);

// What the window says of it, with dates and temperatures as the locale writes them.
QString temperatureRiseText(const TemperatureRise& rise, const QLocale& locale);
