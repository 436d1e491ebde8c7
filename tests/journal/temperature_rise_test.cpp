// The temperature rise by the 3-over-6 rule, and its sentences. The cycles follow the
// rule examples of the symptothermal method's published rules (Sensiplan / Arbeitsgruppe
// NFP): the basic rule, its two exceptions, disturbed readings left out, and the cases
// where the readings do not allow an evaluation.
#include "journal/temperature.h"
#include "journal/temperature_rise.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

const QDate FirstDay(2025, 3, 3);
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

using Rule = TemperatureRise::Rule;
using Unevaluable = TemperatureRise::Unevaluable;
constexpr auto C = TemperatureScale::Celsius;
constexpr auto F = TemperatureScale::Fahrenheit;

// One cycle's days from FirstDay on, separated by spaces: a reading as typed in `scale`,
// '*' before it when disturbed, '.' a day without a row, 'b' a day with bleeding and no
// reading. The days just before and after the cycle hold readings of their own, which
// belong to the cycles around it.
QMap<QDate, JournalDay> cycleDays(std::string_view text, TemperatureScale scale, QDate* last) {
    const QLocale& locale = scale == F ? American : QLocale::c();
    QMap<QDate, JournalDay> days;
    QDate date = FirstDay;
    for (const QString& token : QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts)) {
        JournalDay day;
        if (token == u"b"_s) {
            day.bleeding = JournalDay::Bleeding::Medium;
        } else if (token != u"."_s) {
            const bool disturbed = token.startsWith(u'*');
            day.temperature = temperatureFromText(disturbed ? token.mid(1) : token, scale, locale);
            if (!day.temperature)
                ADD_FAILURE() << "no reading: " << token.toStdString();
            if (disturbed)
                day.disturbance = JournalDay::Disturbance::ShortSleep;
        }
        if (!day.isEmpty())
            days.insert(date, day);
        date = date.addDays(1);
    }
    *last = date.addDays(-1);
    JournalDay before;
    before.temperature = 3690;
    days.insert(FirstDay.addDays(-1), before);
    JournalDay after;
    after.temperature = 3630;
    days.insert(date, after);
    return days;
}

QList<QDate> cycleDates(const QList<int>& cycleDays) {
    QList<QDate> dates;
    for (const int day : cycleDays)
        dates.append(FirstDay.addDays(day - 1));
    return dates;
}

QDate cycleDate(int cycleDay) {
    return cycleDay == 0 ? QDate() : FirstDay.addDays(cycleDay - 1);
}

// Days are cycle days, the first day 1; 0 is none.
struct RiseCase {
    const char* name;
    std::string_view readings;
    TemperatureScale scale = C;
    int confirmed = 0;
    Rule rule = Rule::ThreeHigher;
    std::optional<Unevaluable> unevaluable{};
    int coverLine = 0;
    QList<int> lows{};
    QList<int> higher{};
    int fellBack = 0;
    int gap = 0;
    int count = -1; // the undisturbed readings; -1: not checked

    friend void PrintTo(const RiseCase& c, std::ostream* os) { *os << c.name; }
};

class TemperatureRiseTest : public ::testing::TestWithParam<RiseCase> {};

TEST_P(TemperatureRiseTest, ThreeHigherOverSix) {
    const RiseCase& c = GetParam();
    QDate last;
    const QMap<QDate, JournalDay> days = cycleDays(c.readings, c.scale, &last);
    const TemperatureRise rise = temperatureRise(days, FirstDay, last);
    EXPECT_EQ(rise.unevaluable, c.unevaluable);
    EXPECT_EQ(rise.confirmed, cycleDate(c.confirmed));
    if (c.confirmed != 0) {
        EXPECT_EQ(rise.rule, c.rule);
    }
    EXPECT_EQ(rise.coverLine, c.coverLine);
    EXPECT_EQ(rise.lowReadings, cycleDates(c.lows));
    EXPECT_EQ(rise.higherReadings, cycleDates(c.higher));
    EXPECT_EQ(rise.fellBack, cycleDate(c.fellBack));
    EXPECT_EQ(rise.gap, cycleDate(c.gap));
    if (c.count >= 0) {
        EXPECT_EQ(rise.readings, c.count);
    }
}

const QList<int> FirstSix{1, 2, 3, 4, 5, 6};

INSTANTIATE_TEST_SUITE_P(
    Cycles, TemperatureRiseTest,
    ::testing::Values(
        // The basic rule's example: the six readings before the first higher one, not
        // the higher readings of the menstruation, give the cover line.
        RiseCase{.name = "ThreeHigherOverSix",
                 .readings = "36.80 36.60 36.50 36.40 36.45 36.35 36.50 36.40 36.45 "
                             "36.75 36.80 36.85",
                 .confirmed = 12,
                 .coverLine = 3650,
                 .lows = {4, 5, 6, 7, 8, 9},
                 .higher = {10, 11, 12}},
        // The third reading exactly 0.2 °C above the cover line is enough.
        RiseCase{.name = "ThirdExactlyTwoTenthsAbove",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.60 36.55 36.70",
                 .confirmed = 9,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 8, 9}},
        // A lone higher reading that falls back twice is no rise, but it stays among the
        // six before the real one and raises its cover line.
        RiseCase{.name = "AFalseStartRaisesTheCoverLine",
                 .readings = "36.40 36.45 36.35 36.40 36.45 36.40 36.60 36.40 36.35 36.45 "
                             "36.50 36.65 36.70 36.85",
                 .confirmed = 14,
                 .coverLine = 3660,
                 .lows = {6, 7, 8, 9, 10, 11},
                 .higher = {12, 13, 14}},
        // The first exception's example: the third stays below the 0.2 °C, a fourth
        // reading above the cover line confirms.
        RiseCase{.name = "TheFourthReadingConfirms",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.60 36.65 36.65 36.55",
                 .confirmed = 10,
                 .rule = Rule::FourthReading,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 8, 9, 10}},
        // A fourth reading on the cover line does not.
        RiseCase{.name = "TheFourthReadingOnTheCoverLine",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.60 36.65 36.65 36.50",
                 .unevaluable = Unevaluable::NoRise},
        // The second exception's example: one of the three falls below the cover line,
        // is not counted, and the third counted one reaches the 0.2 °C.
        RiseCase{.name = "OneFallsBelowTheCoverLine",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.65 36.45 36.70 36.75",
                 .confirmed = 10,
                 .rule = Rule::OneFellBack,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 9, 10},
                 .fellBack = 8},
        RiseCase{.name = "OneFallsOntoTheCoverLine",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.60 36.70 36.50 36.72",
                 .confirmed = 10,
                 .rule = Rule::OneFellBack,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 8, 10},
                 .fellBack = 9},
        // The exceptions never combine: after a reading fell back, a third below the
        // 0.2 °C is not made good by a fourth above the cover line.
        RiseCase{.name = "TheExceptionsNeverCombine",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.65 36.45 36.60 36.65 "
                             "36.60",
                 .unevaluable = Unevaluable::NoRise},
        RiseCase{.name = "OnlyOneMayFallBack",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.65 36.45 36.70 36.40 "
                             "36.80",
                 .unevaluable = Unevaluable::NoRise},
        // A disturbed reading is left out: the six are counted back past it, and it is
        // no gap.
        RiseCase{.name = "ADisturbedReadingInsideTheSix",
                 .readings = "36.40 36.45 36.35 *36.90 36.50 36.40 36.45 36.75 36.80 36.85",
                 .confirmed = 10,
                 .coverLine = 3650,
                 .lows = {1, 2, 3, 5, 6, 7},
                 .higher = {8, 9, 10},
                 .count = 9},
        // Counted, it would be the third higher reading.
        RiseCase{.name = "ADisturbedReadingInsideTheThree",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.60 *36.90 36.75 36.72",
                 .confirmed = 10,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 9, 10}},
        // A missing reading could have been the highest of the six, or a fall among the
        // three: the rise across it cannot be evaluated.
        RiseCase{.name = "AGapInsideTheSix",
                 .readings = "36.40 36.45 . 36.35 36.50 36.40 36.45 36.75 36.80 36.85",
                 .unevaluable = Unevaluable::Gap,
                 .gap = 3},
        RiseCase{.name = "AGapInsideTheThree",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.75 b 36.80 36.85",
                 .unevaluable = Unevaluable::Gap,
                 .gap = 8},
        // Before the six a gap does not matter.
        RiseCase{.name = "AGapBeforeTheSix",
                 .readings = "36.70 . 36.40 36.45 36.35 36.50 36.40 36.45 36.75 36.80 36.85",
                 .confirmed = 11,
                 .coverLine = 3650,
                 .lows = {3, 4, 5, 6, 7, 8},
                 .higher = {9, 10, 11}},
        // Six low and three higher readings are the least the rule needs.
        RiseCase{.name = "EightReadings",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.75 36.80",
                 .unevaluable = Unevaluable::TooFewReadings,
                 .count = 8},
        RiseCase{.name = "DisturbedReadingsDoNotCount",
                 .readings = "36.40 36.45 *36.35 36.50 36.40 36.45 36.75 *36.80 36.85 36.90",
                 .unevaluable = Unevaluable::TooFewReadings,
                 .count = 8},
        RiseCase{.name = "NoReadings",
                 .readings = "b b b . .",
                 .unevaluable = Unevaluable::TooFewReadings,
                 .count = 0},
        RiseCase{.name = "NoRise",
                 .readings = "36.40 36.45 36.50 36.40 36.45 36.50 36.40 36.45 36.50 36.45 "
                             "36.40 36.50",
                 .unevaluable = Unevaluable::NoRise},
        // Today's cycle with two higher readings so far: the rise is not confirmed yet.
        RiseCase{.name = "NotYet",
                 .readings = "36.40 36.45 36.35 36.50 36.40 36.45 36.40 36.75 36.80",
                 .unevaluable = Unevaluable::NoRise},
        // Typed in °F: 97.70 °F is the cover line of 36.50 °C, 98.06 °F its 0.2 °C above.
        RiseCase{.name = "TypedInFahrenheit",
                 .readings = "97.52 97.61 97.43 97.70 97.52 97.61 98.00 98.10 98.06",
                 .scale = F,
                 .confirmed = 9,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 8, 9}},
        // 98.04 °F is 36.69 °C: a fourth reading just above the cover line confirms.
        RiseCase{.name = "TypedInFahrenheitJustShort",
                 .readings = "97.52 97.61 97.43 97.70 97.52 97.61 98.00 98.10 98.04 97.72",
                 .scale = F,
                 .confirmed = 10,
                 .rule = Rule::FourthReading,
                 .coverLine = 3650,
                 .lows = FirstSix,
                 .higher = {7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    TemperatureRise rise;
    QLocale locale;
    QString text;

    friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class TemperatureRiseTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(TemperatureRiseTextTest, SaysWhenAndWhy) {
    const TextCase& c = GetParam();
    EXPECT_EQ(temperatureRiseText(c.rise, c.locale), c.text);
}

const TemperatureRise ThreeHigher{
    .coverLine = 3650, .confirmed = QDate(2025, 3, 14), .readings = 12};
const TemperatureRise FourthReading{.rule = Rule::FourthReading,
                                    .coverLine = 3650,
                                    .confirmed = QDate(2025, 3, 15),
                                    .readings = 12};
const TemperatureRise FellBack{.rule = Rule::OneFellBack,
                               .coverLine = 3650,
                               .fellBack = QDate(2025, 3, 12),
                               .confirmed = QDate(2025, 3, 14),
                               .readings = 12};

INSTANTIATE_TEST_SUITE_P(
    Sentences, TemperatureRiseTextTest,
    ::testing::Values(
        TextCase{"ThreeHigherInFahrenheit", ThreeHigher, American,
                 u"Temperature rise confirmed on 3/14/2025: evening of the third higher "
                 u"reading. The cover line, the highest of the six readings before it, is at "
                 u"97.70 °F."_s},
        TextCase{"ThreeHigherWithADecimalComma", ThreeHigher, German,
                 u"Temperature rise confirmed on 14.03.2025: evening of the third higher "
                 u"reading. The cover line, the highest of the six readings before it, is at "
                 u"36,50 °C."_s},
        TextCase{"TheFourthReading", FourthReading, German,
                 u"Temperature rise confirmed on 15.03.2025: evening of the fourth higher "
                 u"reading, as the third stayed below 36,70 °C. The cover line, the highest "
                 u"of the six readings before it, is at 36,50 °C."_s},
        TextCase{"TheFourthReadingInFahrenheit", FourthReading, American,
                 u"Temperature rise confirmed on 3/15/2025: evening of the fourth higher "
                 u"reading, as the third stayed below 98.06 °F. The cover line, the highest "
                 u"of the six readings before it, is at 97.70 °F."_s},
        TextCase{"OneFellBack", FellBack, American,
                 u"Temperature rise confirmed on 3/14/2025: evening of the third higher "
                 u"reading; the reading of 3/12/2025 fell back to the cover line and is not "
                 u"counted. The cover line, the highest of the six readings before it, is at "
                 u"97.70 °F."_s},
        TextCase{"TooFewReadings",
                 {.unevaluable = Unevaluable::TooFewReadings, .readings = 5},
                 German,
                 u"The temperature rise cannot be evaluated yet: it needs nine undisturbed "
                 u"readings, six low and three higher, and this cycle has 5."_s},
        TextCase{"AGap",
                 {.unevaluable = Unevaluable::Gap, .readings = 12, .gap = QDate(2025, 3, 10)},
                 American,
                 u"The temperature rise cannot be evaluated: no temperature is recorded on "
                 u"3/10/2025, among the readings it would rest on."_s},
        TextCase{"NoRise",
                 {.unevaluable = Unevaluable::NoRise, .readings = 12},
                 German,
                 u"No temperature rise in this cycle so far: no three readings are higher than "
                 u"the six before them."_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
