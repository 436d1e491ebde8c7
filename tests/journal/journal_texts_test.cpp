// A day in words, and temperatures shown and typed in the scale of the locale.
#include "journal/journal_words.h"
#include "journal/temperature.h"
#include "tests/journal/every_part.h"
#include "tests/journal/journal_printers.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// The four locales differ in what matters to the texts: British writes Celsius with a decimal
// point, American writes Fahrenheit, German uses a decimal comma, and Egyptian has its own digits
// and decimal mark.
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale American(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale Egyptian(QLocale::Arabic, QLocale::Egypt);

struct ShownCase {
    const char* name;
    // Hundredths of a degree Celsius, whatever scale the text is in: 3645 is 36.45 °C and, as
    // 36.45 × 1.8 + 32, also 97.61 °F.
    int hundredths;
    QLocale locale;
    QString text;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }
};

class TemperatureShownTest : public ::testing::TestWithParam<ShownCase> {};

TEST_P(TemperatureShownTest, InTheScaleAndTheDigitsOfTheLocale) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(temperatureText(c.hundredths, c.locale), c.text);
}

// Both decimals stay when they are zeros, so 3700 gives 37.00 and 98.60. The lowest and highest
// readings, 3400 and 4200, fall on exact tenths in Fahrenheit, 93.2 and 107.6.
INSTANTIATE_TEST_SUITE_P(
    Readings, TemperatureShownTest,
    ::testing::Values(ShownCase{"CelsiusInBritain", 3645, British, u"36.45 °C"_s},
                      ShownCase{"FahrenheitInTheUnitedStates", 3645, American, u"97.61 °F"_s},
                      ShownCase{"WholeDegreesWithTwoDecimals", 3700, British, u"37.00 °C"_s},
                      ShownCase{"WholeFahrenheit", 3700, American, u"98.60 °F"_s},
                      // 93.218 °F, to the nearest hundredth.
                      ShownCase{"FahrenheitRounded", 3401, American, u"93.22 °F"_s},
                      ShownCase{"LowestInFahrenheit", 3400, American, u"93.20 °F"_s},
                      ShownCase{"HighestInFahrenheit", 4200, American, u"107.60 °F"_s},
                      ShownCase{"DecimalComma", 3645, German, u"36,45 °C"_s},
                      ShownCase{"ArabicDigits", 3645, Egyptian, u"٣٦٫٤٥ °C"_s}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypedCase {
    const char* name;
    // UTF-8, since the degree sign and the Arabic digits are not ASCII; the test converts it with
    // fromUtf8.
    const char* text;
    // Given apart from the locale: the scale says what the number means, the locale how its digits
    // and decimal mark are written.
    TemperatureScale scale;
    QLocale locale;
    // Hundredths of a degree Celsius for either scale, or empty where the text must be refused;
    // the rows write that as {}.
    std::optional<int> hundredths;

    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class TemperatureTypedTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TemperatureTypedTest, IsTakenToTheNearestHundredthCelsiusWithinTheRange) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(temperatureFromText(QString::fromUtf8(c.text), c.scale, c.locale), c.hundredths);
}

constexpr auto C = TemperatureScale::Celsius;
constexpr auto F = TemperatureScale::Fahrenheit;

// A typed Fahrenheit value is converted and then rounded: 97.61 gives (97.61 - 32) × 5 / 9 =
// 36.45, so 3645. A point is taken even where the locale writes a comma, but a comma is not taken
// where it writes a point. 36.5 typed as Fahrenheit is 2.5 °C and falls below the range. The nan
// case matters because NaN compares false with both limits, so a check that only asks whether a
// value is too low or too high would let it through.
INSTANTIATE_TEST_SUITE_P(
    Texts, TemperatureTypedTest,
    ::testing::Values(TypedCase{"Celsius", "36.45", C, British, 3645},
                      TypedCase{"CelsiusWithItsUnit", " 36.45 °C ", C, British, 3645},
                      TypedCase{"CelsiusWithItsUnitClose", "36.45°C", C, British, 3645},
                      TypedCase{"OneDecimal", "36.5", C, British, 3650},
                      TypedCase{"RoundedDown", "36.454", C, British, 3645},
                      TypedCase{"RoundedUp", "36.456", C, British, 3646},
                      TypedCase{"Fahrenheit", "97.61", F, American, 3645},
                      TypedCase{"FahrenheitWithItsUnit", "97.61 °F", F, American, 3645},
                      TypedCase{"WholeFahrenheit", "98.6", F, American, 3700},
                      // 37.777... °C
                      TypedCase{"FahrenheitRounded", "100", F, American, 3778},
                      TypedCase{"DecimalComma", "36,45", C, German, 3645},
                      TypedCase{"PointWhereTheLocaleWritesAComma", "36.45", C, German, 3645},
                      TypedCase{"CommaWhereTheLocaleWritesAPoint", "36,45", C, British, {}},
                      TypedCase{"ArabicDigits", "٣٦٫٤٥", C, Egyptian, 3645},
                      TypedCase{"Lowest", "34.00", C, British, 3400},
                      TypedCase{"BelowTheLowest", "33.99", C, British, {}},
                      TypedCase{"Highest", "42", C, British, 4200},
                      TypedCase{"AboveTheHighest", "42.01", C, British, {}},
                      TypedCase{"LowestInFahrenheit", "93.20", F, American, 3400},
                      // 33.994 °C
                      TypedCase{"BelowTheLowestInFahrenheit", "93.19", F, American, {}},
                      TypedCase{"HighestInFahrenheit", "107.60", F, American, 4200},
                      // 42.006 °C
                      TypedCase{"AboveTheHighestInFahrenheit", "107.61", F, American, {}},
                      TypedCase{"CelsiusTypedAsFahrenheit", "36.5", F, American, {}},
                      TypedCase{"TheOtherScalesUnit", "36.5 °F", C, British, {}},
                      TypedCase{"Negative", "-36.5", C, British, {}},
                      TypedCase{"NoNumber", "warm", C, British, {}},
                      TypedCase{"Nothing", "", C, British, {}},
                      TypedCase{"Infinite", "inf", C, British, {}},
                      TypedCase{"NotANumber", "nan", C, British, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every reading of the range comes back as itself when its text is typed again: the
// hundredth of a degree Fahrenheit is finer than the hundredth Celsius it stands for.
TEST(TemperatureRoundTripTest, EveryShownReadingIsTypedBackAsItself) {
    // Three locales, two scales and the 801 readings from 3400 to 4200 make 4806 texts. The scale
    // is set apart from the locale, so Fahrenheit is also tried with the comma and the Arabic
    // digits.
    for (const QLocale& locale : {British, German, Egyptian}) {
        for (const TemperatureScale scale : {C, F}) {
            for (int hundredths = JournalDay::LowestTemperature;
                 hundredths <= JournalDay::HighestTemperature; ++hundredths) {
                // Rounding to a hundredth Fahrenheit moves a reading by at most 0.005 °F, about
                // 0.003 °C, which is less than the half hundredth that would reach its neighbour.
                // 3401 is shown as 93.22, which is 34.011 °C, and returns as 3401.
                const QString text = temperatureNumber(hundredths, scale, locale);
                // An ASSERT, so that a broken conversion stops at the first reading instead of
                // reporting thousands.
                ASSERT_EQ(temperatureFromText(text, scale, locale), hundredths)
                    << text.toStdString() << " in " << locale.name().toStdString();
            }
        }
    }
}

TEST(TemperatureScaleTest, FahrenheitOnlyWhereTheUnitedStatesSystemIsUsed) {
    EXPECT_EQ(temperatureScaleOf(American), F);
    EXPECT_EQ(temperatureUnit(F), u"°F"_s);
    // Britain measures some things in imperial units, but not temperatures.
    for (const QLocale& locale : {British, German, Egyptian})
        EXPECT_EQ(temperatureScaleOf(locale), C) << locale.name().toStdString();
    EXPECT_EQ(temperatureUnit(C), u"°C"_s);
}

// Each value of a part has a word of its own.
TEST(JournalWordsTest, EveryValueHasAWordOfItsOwn) {
    // Asks for the words of the values 0 to count - 1 and returns how many differ. Two values that
    // share a word collapse in the set, and the result falls below the count.
    const auto distinct = [](int count, const std::function<QString(int)>& word) {
        std::set<QString> words;
        for (int i = 0; i < count; ++i) {
            // Checked on its own because a single empty word would still count as different from
            // the rest.
            EXPECT_FALSE(word(i).isEmpty()) << i;
            words.insert(word(i));
        }
        return int(words.size());
    };
    // The counts are written by hand, so a value added at the end of an enum is tested only once
    // its number here is raised. The casts rely on the values being numbered from 0 without gaps.
    EXPECT_EQ(distinct(5, [](int i) { return bleedingText(JournalDay::Bleeding(i)); }), 5);
    EXPECT_EQ(distinct(4, [](int i) { return disturbanceText(JournalDay::Disturbance(i)); }), 4);
    EXPECT_EQ(distinct(5, [](int i) { return mucusText(JournalDay::Mucus(i)); }), 5);
    EXPECT_EQ(distinct(4, [](int i) { return painText(JournalDay::Pain(i)); }), 4);
    // Pain places are flags that can be combined, so the values are the bits 1, 2, 4 and 8 rather
    // than 0 to 3.
    EXPECT_EQ(distinct(4, [](int i) { return painPlaceText(JournalDay::PainPlace(1 << i)); }), 4);
    EXPECT_EQ(distinct(6, [](int i) { return moodText(JournalDay::Mood(i)); }), 6);
    EXPECT_EQ(distinct(3, [](int i) { return sexText(JournalDay::Sex(i)); }), 3);
}

struct SummaryCase {
    const char* name;
    // Fills in a day that starts empty, so a case states just the parts it is about and everything
    // else counts as not recorded.
    std::function<void(JournalDay&)> record;
    QLocale locale;
    QString summary;

    friend void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.name; }
};

class JournalSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

// The order is the summary's own: bleeding, temperature with its time, disturbance, mucus, pain
// with its places, mood, sex, note.
TEST_P(JournalSummaryTest, NamesEachRecordedPartInItsOrder) {
    const SummaryCase& c = GetParam();
    JournalDay day;
    c.record(day);
    EXPECT_EQ(journalSummary(day, c.locale), c.summary);
}

// A part recorded as None is spoken, as "no bleeding" or "no pain", while a part not recorded
// leaves no trace, and an empty day gives an empty text. A time joins its reading as "at 06:05"
// but stands alone as "taken at 06:05". Of a note only its presence is told: the text "private"
// must not appear in the summary.
INSTANTIATE_TEST_SUITE_P(
    Days, JournalSummaryTest,
    ::testing::Values(
        SummaryCase{"EmptyDay", [](JournalDay&) {}, British, u""_s},
        SummaryCase{"BleedingAndTemperature",
                    [](JournalDay& d) {
                        d.bleeding = JournalDay::Bleeding::Light;
                        d.temperature = 3645;
                    },
                    British, u"light bleeding, 36.45 °C"_s},
        SummaryCase{"TemperatureInFahrenheit", [](JournalDay& d) { d.temperature = 3645; },
                    American, u"97.61 °F"_s},
        SummaryCase{"TemperatureAndItsTime",
                    [](JournalDay& d) {
                        d.temperature = 3645;
                        d.temperatureTime = QTime(6, 5);
                    },
                    British, u"36.45 °C at 06:05"_s},
        SummaryCase{"TimeWithoutItsReading", [](JournalDay& d) { d.temperatureTime = QTime(6, 5); },
                    British, u"taken at 06:05"_s},
        SummaryCase{"NoBleeding", [](JournalDay& d) { d.bleeding = JournalDay::Bleeding::None; },
                    British, u"no bleeding"_s},
        SummaryCase{"Spotting", [](JournalDay& d) { d.bleeding = JournalDay::Bleeding::Spotting; },
                    British, u"spotting"_s},
        SummaryCase{"NoPain", [](JournalDay& d) { d.pain = JournalDay::Pain::None; }, British,
                    u"no pain"_s},
        SummaryCase{"PlacesWithoutAStrength",
                    [](JournalDay& d) {
                        // Set with the breasts first and expected with the headache first:
                        // combined flags keep no order, so the order of the words must come from
                        // the summary.
                        d.painPlaces =
                            JournalDay::PainPlace::Breasts | JournalDay::PainPlace::Headache;
                    },
                    British, u"pain (headache, breasts)"_s},
        SummaryCase{"NoSex", [](JournalDay& d) { d.sex = JournalDay::Sex::None; }, British,
                    u"no sex"_s},
        SummaryCase{"NoteNamedNotQuoted", [](JournalDay& d) { d.note = u"private"_s; }, British,
                    u"note"_s},
        SummaryCase{"Everything", [](JournalDay& d) { d = everyPart(); }, British,
                    u"heavy bleeding, 36.45 °C at 06:05, disturbed: short or broken sleep, "
                    u"mucus: clear and stretchy, moderate pain (cramps, back), mood: anxious, "
                    u"unprotected sex, note"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the two questions a day answers about itself, first on a fresh day and then with one part
// changed at a time.
TEST(JournalDayTest, EmptyAndBleedingAtLeastLightly) {
    JournalDay day;
    EXPECT_TRUE(day.isEmpty());
    EXPECT_FALSE(day.bleedsAtLeastLightly());
    // Places count as an entry even without a strength of pain.
    day.painPlaces = JournalDay::PainPlace::Back;
    EXPECT_FALSE(day.isEmpty());
    // Reset so that the note is the only part left to make the day non-empty.
    day = JournalDay();
    // A single space is enough: the note is not trimmed before the day is judged empty.
    day.note = u" "_s;
    EXPECT_FALSE(day.isEmpty());
    // None and Spotting are recorded values, yet they stay below the threshold, as does a day with
    // no bleeding recorded at all. The threshold lies between Spotting and Light.
    for (const auto bleeding : {JournalDay::Bleeding::None, JournalDay::Bleeding::Spotting}) {
        day.bleeding = bleeding;
        EXPECT_FALSE(day.bleedsAtLeastLightly());
    }
    for (const auto bleeding :
         {JournalDay::Bleeding::Light, JournalDay::Bleeding::Medium, JournalDay::Bleeding::Heavy}) {
        day.bleeding = bleeding;
        EXPECT_TRUE(day.bleedsAtLeastLightly());
    }
}

} // namespace
