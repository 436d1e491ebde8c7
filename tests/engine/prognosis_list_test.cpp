/*
 * Checks the texts of the prognosis, from padding and day code suffixes up to the list with one
 * line per day. The list tests rebuild a CycleTimeline from a last menstruation date and pass it
 * to BuildPrognosisList, whose row 0 is that date. dayWords is compared with the same lines, so
 * the two must change together. Dates are expected in English from the default locale, except
 * where a test sets another.
 */
#include "engine/cycle_settings.h"
#include "engine/prognosis_list.h"
#include "tests/engine/day_code_names.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Braces refuse to narrow a variable int, hence the casts. With the defaults ovulation falls on
// row 28 - 14 = 14, counted from 0 at mdate.
CycleTimeline rebuilt(QDate mdate, int cycle = 28, int luteal = 14, bool goalConceive = true) {
    CycleTimeline timeline;
    timeline.rebuild({DateValue::fromDate(mdate), static_cast<quint16>(cycle),
                      static_cast<quint16>(luteal), 1, goalConceive});
    return timeline;
}

struct PadCase {
    QString text;
    QChar fill;
    int width;
    QString padded;

    // "Text5_Width2_Zeros"
    std::string name() const {
        // GoogleTest takes only letters, digits and underscores in these names and wants them
        // unique: "7" to width -3 with '0' becomes Text7_WidthMinus3_Zeros.
        return (text.isEmpty() ? std::string("NoText") : "Text" + text.toStdString()) + "_Width" +
               (width < 0 ? "Minus" : "") + std::to_string(std::abs(width)) +
               (fill == u'0' ? "_Zeros" : "_Stars");
    }
    friend void PrintTo(const PadCase& c, std::ostream* os) {
        *os << '"' << c.text.toStdString() << "\" to width " << c.width << " with '"
            << QString(c.fill).toStdString() << '\'';
    }
};

class ZeroPadTest : public ::testing::TestWithParam<PadCase> {};

// The width is a minimum: "5" to 2 gains one zero, "123" to 2 stays whole, and a width of 0 or
// below adds nothing.
TEST_P(ZeroPadTest, FillsInFrontAndNeverCuts) {
    const PadCase& c = GetParam();
    EXPECT_EQ(ZeroPad(c.text, c.fill, c.width), c.padded);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ZeroPadTest,
    ::testing::Values(PadCase{u"5"_s, u'0', 2, u"05"_s}, PadCase{u"12"_s, u'0', 2, u"12"_s},
                      PadCase{u"123"_s, u'0', 2, u"123"_s}, PadCase{u""_s, u'0', 2, u"00"_s},
                      PadCase{u"7"_s, u'*', 4, u"***7"_s}, PadCase{u"7"_s, u'0', 0, u"7"_s},
                      PadCase{u"7"_s, u'0', -3, u"7"_s}),
    [](const auto& info) { return info.param.name(); });

struct SuffixCase {
    DayCode code;
    QString suffix;

    friend void PrintTo(const SuffixCase& c, std::ostream* os) { *os << dayCodeName(c.code); }
};

class DayCodeSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(DayCodeSuffixTest, EachCodeHasItsSuffix) {
    EXPECT_EQ(dayCodeSuffix(GetParam().code), GetParam().suffix);
}

// A suffix brings its own leading blank, so it can follow the date directly; the empty one of
// NoCode leaves a bare date.
INSTANTIATE_TEST_SUITE_P(
    Codes, DayCodeSuffixTest,
    ::testing::Values(SuffixCase{DayCode::LastMenstruation, u" last menstruation"_s},
                      SuffixCase{DayCode::Menstruation, u" menstruation"_s},
                      SuffixCase{DayCode::MenstruationDue, u" menstruation is due"_s},
                      SuffixCase{DayCode::LowFertilityGirl, u" low fertility (girl)"_s},
                      SuffixCase{DayCode::FertileDayGirl, u" fertile day (girl)"_s},
                      SuffixCase{DayCode::OvulationDue, u" ovulation due (boy)"_s},
                      SuffixCase{DayCode::FertileDayBoy, u" fertile day (boy)"_s},
                      SuffixCase{DayCode::LowFertilityBoy, u" low fertility (boy)"_s},
                      SuffixCase{DayCode::NoCode, u""_s}),
    [](const auto& info) { return std::string(dayCodeName(info.param.code)); });

TEST(PrognosisListTest, OneLinePerDayFromTheLastMenstruation) {
    const CycleTimeline timeline = rebuilt(QDate(2010, 3, 1));
    const QStringList lines = BuildPrognosisList(timeline);

    // March to May give 92 days and June 5. Asserted, because the rows read below must exist.
    ASSERT_EQ(lines.size(), 97);
    EXPECT_EQ(lines.at(0), u"Mon 01 Mar last menstruation"_s);
    EXPECT_EQ(lines.at(1), u"Tue 02 Mar"_s);
    EXPECT_EQ(lines.at(9), u"Wed 10 Mar"_s);
    EXPECT_EQ(lines.at(10), u"Thu 11 Mar fertile day (girl)"_s);
    EXPECT_EQ(lines.at(14), u"Mon 15 Mar ovulation due (boy)"_s);
    EXPECT_EQ(lines.at(15), u"Tue 16 Mar fertile day (boy)"_s);
    EXPECT_EQ(lines.at(28), u"Mon 29 Mar menstruation is due"_s);
    EXPECT_EQ(lines.at(31), u"Thu 01 Apr"_s);
    // 96 - 3 * 28 = 12 days into the fourth cycle, between rows 10 and 14 of the first.
    EXPECT_EQ(lines.at(96), u"Sat 05 Jun fertile day (girl)"_s);
}

TEST(PrognosisListTest, DayWordsAreTheLineAfterItsDate) {
    const CycleTimeline timeline = rebuilt(QDate(2010, 3, 1));
    const QStringList lines = BuildPrognosisList(timeline);
    for (int row = 0; row < lines.size(); ++row) {
        const QDate date = timeline.dateOfRow(row);
        const QString words = dayWords(timeline, date);
        SCOPED_TRACE(lines.at(row).toStdString());
        // "Mon 01 Mar" and a blank come before the words.
        if (lines.at(row).size() == 10)
            EXPECT_EQ(words, u"no prognosis"_s);
        else
            EXPECT_EQ(lines.at(row).mid(11), words);
    }
    // The loop only compares two functions with each other; fixed words also catch an error common
    // to both.
    EXPECT_EQ(dayWords(timeline, QDate(2010, 3, 11)), u"fertile day (girl)"_s);
    EXPECT_EQ(dayWords(timeline, QDate(2010, 3, 15)), u"ovulation due (boy)"_s);
    // Before the last menstruation, after the window, and the same day a year later.
    for (const QDate outside : {QDate(2010, 2, 28), QDate(2010, 6, 6), QDate(2011, 3, 11)})
        EXPECT_EQ(dayWords(timeline, outside), u"no prognosis"_s);
}

TEST(PrognosisListTest, LinesFollowTheWindowLength) {
    // The lines run from 10 March to 5 June, from 31 May to 31 July and from 31 August to 30
    // October, both ends included.
    for (const auto& [mdate, count] :
         {std::pair(QDate(2010, 3, 10), 88), std::pair(QDate(2010, 5, 31), 62),
          std::pair(QDate(2010, 8, 31), 61)}) {
        const CycleTimeline timeline = rebuilt(mdate);
        const QStringList lines = BuildPrognosisList(timeline);
        ASSERT_EQ(lines.size(), count) << mdate.toString().toStdString();
        EXPECT_TRUE(lines.front().endsWith(u" last menstruation"));
        // Only the start is compared, since a day code's words may follow the date.
        EXPECT_TRUE(lines.back().startsWith(
            QLocale().toString(timeline.DayDates[CycleTimeline::LastIndex], u"ddd dd MMM"_s)));
    }
}

TEST(PrognosisListTest, LinesCrossTheYearWithoutASeparator) {
    const QStringList lines = BuildPrognosisList(rebuilt(QDate(2010, 12, 20)));
    // 12 days of December, 31 of January, 28 of February and 5 of March; a separator would add a
    // line and shift 1 January off row 12.
    ASSERT_EQ(lines.size(), 76);
    EXPECT_EQ(lines.at(0), u"Mon 20 Dec last menstruation"_s);
    EXPECT_EQ(lines.at(11), u"Fri 31 Dec fertile day (girl)"_s);
    EXPECT_EQ(lines.at(12), u"Sat 01 Jan fertile day (girl)"_s);
    EXPECT_EQ(lines.at(75), u"Sat 05 Mar"_s);
}

TEST(PrognosisListTest, LaterCodeOnTheFirstDayReplacesLastMenstruation) {
    // Ovulation is on row 19 - 14 = 5, so the low fertility day five days earlier meets the last
    // menstruation on row 0. The goal must be false: with true, the day five before ovulation is a
    // bare date, as on row 9 of the 28-day cycle.
    const QStringList lines = BuildPrognosisList(rebuilt(QDate(2010, 3, 1), 19, 14, false));
    EXPECT_EQ(lines.at(0), u"Mon 01 Mar low fertility (girl)"_s);
    EXPECT_EQ(lines.at(7), u"Mon 08 Mar low fertility (boy)"_s);
}

TEST(PrognosisListTest, NamesComeFromTheLocale) {
    const ScopedLocale locale(QLocale(QLocale::German, QLocale::Germany));
    const QStringList lines = BuildPrognosisList(rebuilt(QDate(2010, 3, 1)));
    // Only the names of day and month change; the words after them stay English.
    EXPECT_EQ(lines.front(), u"Mo 01 M\u00e4r last menstruation"_s);
    EXPECT_EQ(lines.back(), u"Sa 05 Jun fertile day (girl)"_s);
}

} // namespace
