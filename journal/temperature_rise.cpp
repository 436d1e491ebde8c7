#include "journal/temperature_rise.h"

#include "engine/date_text.h"
#include "journal/journal_text.h"
#include "journal/temperature.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Reading {
    QDate date;
    int temperature = 0;
    int stretch = 0; // readings without a day missing between them share their stretch
    QDate gapBefore; // the first day without a reading since the one before
};

std::vector<Reading> readingsOf(const QMap<QDate, JournalDay>& days, QDate firstDay,
                                QDate lastDay) {
    std::vector<Reading> readings;
    QDate lastTaken; // the last day with a reading, disturbed or not
    QDate gap;
    int stretch = 0;
    for (auto day = days.lowerBound(firstDay); day != days.cend() && day.key() <= lastDay; ++day) {
        if (!day->temperature)
            continue;
        if (lastTaken.isValid() && day.key() != lastTaken.addDays(1) && !gap.isValid())
            gap = lastTaken.addDays(1);
        lastTaken = day.key();
        // A disturbed reading is left out without parting the readings around it.
        if (day->disturbance)
            continue;
        if (gap.isValid())
            ++stretch;
        readings.push_back({day.key(), *day->temperature, stretch, gap});
        gap = QDate();
    }
    return readings;
}

// The first rise the readings confirm from the first higher reading `first` on, or
// nothing. Across gaps only when `acrossGaps`, to tell whether a gap hid one.
std::optional<TemperatureRise> riseFrom(const std::vector<Reading>& readings, size_t first,
                                        bool acrossGaps) {
    const auto together = [&](size_t a, size_t b) {
        return acrossGaps || readings[a].stretch == readings[b].stretch;
    };
    const size_t lowest = first - TemperatureRise::LowReadings;
    if (!together(lowest, first))
        return std::nullopt;
    int coverLine = readings[lowest].temperature;
    for (size_t i = lowest + 1; i < first; ++i)
        coverLine = std::max(coverLine, readings[i].temperature);
    if (readings[first].temperature <= coverLine)
        return std::nullopt;

    TemperatureRise rise;
    rise.coverLine = coverLine;
    for (size_t i = lowest; i < first; ++i)
        rise.lowReadings.append(readings[i].date);
    rise.higherReadings.append(readings[first].date);
    const auto confirm = [&](TemperatureRise::Rule rule, size_t last) {
        rise.rule = rule;
        rise.confirmed = readings[last].date;
        return rise;
    };
    for (size_t i = first + 1; i < readings.size() && together(first, i); ++i) {
        if (readings[i].temperature <= coverLine) {
            // Only one reading may fall back.
            if (rise.fellBack.isValid())
                return std::nullopt;
            rise.fellBack = readings[i].date;
            continue;
        }
        rise.higherReadings.append(readings[i].date);
        if (rise.higherReadings.size() < TemperatureRise::HigherReadings)
            continue;
        if (readings[i].temperature >= coverLine + TemperatureRise::RiseAboveCoverLine)
            return confirm(rise.fellBack.isValid() ? TemperatureRise::Rule::OneFellBack
                                                   : TemperatureRise::Rule::ThreeHigher,
                           i);
        // The exceptions never combine: after a reading fell back the third must reach
        // the full rise.
        const size_t fourth = i + 1;
        if (rise.fellBack.isValid() || fourth >= readings.size() || !together(first, fourth) ||
            readings[fourth].temperature <= coverLine)
            return std::nullopt;
        rise.higherReadings.append(readings[fourth].date);
        return confirm(TemperatureRise::Rule::FourthReading, fourth);
    }
    return std::nullopt;
}

std::optional<TemperatureRise> firstRise(const std::vector<Reading>& readings, bool acrossGaps) {
    for (size_t first = TemperatureRise::LowReadings; first < readings.size(); ++first)
        if (std::optional<TemperatureRise> rise = riseFrom(readings, first, acrossGaps))
            return rise;
    return std::nullopt;
}

// The first gap among the readings from the first low one to the one that confirms.
QDate gapWithin(const std::vector<Reading>& readings, const TemperatureRise& rise) {
    for (const Reading& reading : readings)
        if (reading.date > rise.lowReadings.first() && reading.date <= rise.confirmed &&
            reading.gapBefore.isValid())
            return reading.gapBefore;
    return QDate();
}

} // namespace

TemperatureRise temperatureRise(const QMap<QDate, JournalDay>& days, QDate firstDay,
                                QDate lastDay) {
    const std::vector<Reading> readings = readingsOf(days, firstDay, lastDay);
    const int count = int(readings.size());
    if (std::optional<TemperatureRise> rise = firstRise(readings, false)) {
        rise->readings = count;
        return *rise;
    }
    TemperatureRise none;
    none.readings = count;
    if (count < TemperatureRise::LowReadings + TemperatureRise::HigherReadings) {
        none.unevaluable = TemperatureRise::Unevaluable::TooFewReadings;
    } else if (const std::optional<TemperatureRise> hidden = firstRise(readings, true)) {
        none.unevaluable = TemperatureRise::Unevaluable::Gap;
        none.gap = gapWithin(readings, *hidden);
    } else {
        none.unevaluable = TemperatureRise::Unevaluable::NoRise;
    }
    return none;
}

QString temperatureRiseText(const TemperatureRise& rise, const QLocale& locale) {
    //: %1 is a temperature, such as 36.55 °C.
    const QString coverLine =
        JournalText::tr("The cover line, the highest of the six readings before it, is at %1.")
            .arg(temperatureText(rise.coverLine, locale));
    if (rise.isConfirmed()) {
        const QString date = shortDateText(rise.confirmed, locale);
        switch (rise.rule) {
        case TemperatureRise::Rule::ThreeHigher:
            return JournalText::tr(
                       "Temperature rise confirmed on %1: evening of the third higher reading.")
                       .arg(date) +
                   u' ' + coverLine;
        case TemperatureRise::Rule::FourthReading:
            //: %1 is a date, %2 a temperature.
            return JournalText::tr("Temperature rise confirmed on %1: evening of the fourth "
                                   "higher reading, as the third stayed below %2.")
                       .arg(date,
                            temperatureText(rise.coverLine + TemperatureRise::RiseAboveCoverLine,
                                            locale)) +
                   u' ' + coverLine;
        case TemperatureRise::Rule::OneFellBack:
            //: %1 and %2 are dates.
            return JournalText::tr("Temperature rise confirmed on %1: evening of the third higher "
                                   "reading; the reading of %2 fell back to the cover line and is "
                                   "not counted.")
                       .arg(date, shortDateText(rise.fellBack, locale)) +
                   u' ' + coverLine;
        }
    }
    switch (*rise.unevaluable) {
    case TemperatureRise::Unevaluable::TooFewReadings:
        //: %1 is the number of undisturbed readings the cycle has.
        return JournalText::tr("The temperature rise cannot be evaluated yet: it needs nine "
                               "undisturbed readings, six low and three higher, and this cycle "
                               "has %1.")
            .arg(locale.toString(rise.readings));
    case TemperatureRise::Unevaluable::Gap:
        return JournalText::tr("The temperature rise cannot be evaluated: no temperature is "
                               "recorded on %1, among the readings it would rest on.")
            .arg(shortDateText(rise.gap, locale));
    case TemperatureRise::Unevaluable::NoRise:
        break;
    }
    return JournalText::tr("No temperature rise in this cycle so far: no three readings are "
                           "higher than the six before them.");
}
