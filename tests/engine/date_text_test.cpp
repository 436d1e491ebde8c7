/*
 * Checks how dates are written as short text and read back, and how a month heading is put
 * together. The functions take a locale argument or fall back on the default one, so most tests
 * put a ScopedLocale in place first and then call them without a locale. Reading also takes
 * today's date, because a two-digit year is resolved relative to it; the tests pass a fixed day
 * and so do not depend on the clock. The round trips join both directions, first for three locales
 * and then for those Qt knows.
 */
#include "engine/date_text.h"
#include "tests/support/name_from_text.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Britain(QLocale::English, QLocale::UnitedKingdom);
const QLocale Germany(QLocale::German, QLocale::Germany);
// Serves as today in most cases. Its year is what counts: it sets the hundred years into which a
// two-digit year is placed.
const QDate In2010(2010, 3, 15);

struct FormatCase {
    QLocale locale;
    QString format;
    QString written; // 2010-03-01

    friend void PrintTo(const FormatCase& c, std::ostream* os) {
        *os << c.locale.name().toStdString();
    }
};

class ShortDateFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ShortDateFormatTest, WritesTheLocaleFormatWithAFourDigitYear) {
    // The guard needs a name. An unnamed temporary would be destroyed at the end of this
    // statement, before the expectations run.
    const ScopedLocale locale(GetParam().locale);
    EXPECT_EQ(shortDateFormat(), GetParam().format);
    EXPECT_EQ(shortDateText(QDate(2010, 3, 1)), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Locales, ShortDateFormatTest,
                         ::testing::Values(FormatCase{UnitedStates, u"M/d/yyyy"_s, u"3/1/2010"_s},
                                           FormatCase{Britain, u"dd/MM/yyyy"_s, u"01/03/2010"_s},
                                           FormatCase{Germany, u"dd.MM.yyyy"_s, u"01.03.2010"_s}),
                         [](const auto& info) { return info.param.locale.name().toStdString(); });

TEST(ShortDateLocaleTest, AGivenLocaleWinsOverTheDefault) {
    // A default that differs from the locales passed below, so a function that ignored its
    // argument would write 3/1/2010 and fail.
    const ScopedLocale locale(UnitedStates);
    const QDate date(2010, 3, 1);
    EXPECT_EQ(shortDateFormat(Germany), u"dd.MM.yyyy"_s);
    EXPECT_EQ(shortDateText(date, Germany), u"01.03.2010"_s);
    EXPECT_EQ(readShortDate(u"01.03.2010"_s, In2010, Germany).value_or(QDate()), date);
    EXPECT_EQ(readShortDate(u"01/03/10"_s, In2010, Britain).value_or(QDate()), date);
    // Month, day and slashes would suit the default locale, but the German format wants dots, and
    // there must be no second attempt with the default.
    EXPECT_FALSE(readShortDate(u"3/1/2010"_s, In2010, Germany).has_value());
}

struct ReadCase {
    QLocale locale;
    // Moves the range of two-digit years, which starts 50 years before this year and ends 49 years
    // after it.
    QDate today;
    QString text;
    QDate expected; // invalid: the text does not read as a date

    friend void PrintTo(const ReadCase& c, std::ostream* os) {
        *os << c.locale.name().toStdString() << " \"" << c.text.toStdString() << '"';
    }
    // "en_US_3_1_10_In2010"
    std::string name() const {
        // The year of today is part of the name because the same text occurs with two of them:
        // 2/29/00 is read in 2010 and in 2090. Without it gtest would get two equal names, which
        // it refuses.
        return locale.name().toStdString() + '_' + nameFromText(text) + "_In" +
               std::to_string(today.year());
    }
};

class ReadShortDateTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadShortDateTest, ReadsFourAndTwoDigitYears) {
    const ReadCase& c = GetParam();
    const ScopedLocale locale(c.locale);
    // An empty result turns into the invalid QDate, so one comparison covers both the texts that
    // read as a date and those that must be refused.
    EXPECT_EQ(readShortDate(c.text, c.today).value_or(QDate()), c.expected);
}

// In 2090 the range runs from 2040 to 2139: 40 becomes 2040 and 39 becomes 2139. The text 2/29/00
// then means 2100 and is refused, while in 2010 it means 2000, a leap year.
const QDate In2090(2090, 1, 1);

// With today in 2010 two-digit years run from 1960 to 2059.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadShortDateTest,
    ::testing::Values(ReadCase{UnitedStates, In2010, u"3/1/2010"_s, QDate(2010, 3, 1)},
                      ReadCase{UnitedStates, In2010, u"03/01/2010"_s, QDate(2010, 3, 1)},
                      ReadCase{UnitedStates, In2010, u"7/4/1905"_s, QDate(1905, 7, 4)},
                      ReadCase{UnitedStates, In2010, u"3/1/10"_s, QDate(2010, 3, 1)},
                      ReadCase{UnitedStates, In2010, u"1/1/60"_s, QDate(1960, 1, 1)},
                      ReadCase{UnitedStates, In2010, u"12/31/59"_s, QDate(2059, 12, 31)},
                      ReadCase{UnitedStates, In2010, u"2/29/00"_s, QDate(2000, 2, 29)},
                      ReadCase{UnitedStates, In2010, u"2/29/04"_s, QDate(2004, 2, 29)},
                      ReadCase{UnitedStates, In2090, u"1/1/40"_s, QDate(2040, 1, 1)},
                      ReadCase{UnitedStates, In2090, u"1/1/39"_s, QDate(2139, 1, 1)},
                      // 2100 is no leap year.
                      ReadCase{UnitedStates, In2090, u"2/29/00"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"2/29/01"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"2/30/2010"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"13/1/2010"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"3/1/010"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"3/1"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"2010-03-01"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"01.03.2010"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u""_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"1/1/0001"_s, QDate(1, 1, 1)},
                      ReadCase{UnitedStates, In2010, u"12/31/9999"_s, QDate(9999, 12, 31)},
                      // Years before 1 are written differently by different locales.
                      ReadCase{UnitedStates, In2010, u"12/31/-0001"_s, QDate()},
                      ReadCase{UnitedStates, In2010, u"1/1/-9999"_s, QDate()},
                      ReadCase{Britain, In2010, u"01/03/2010"_s, QDate(2010, 3, 1)},
                      ReadCase{Britain, In2010, u"01/03/10"_s, QDate(2010, 3, 1)},
                      ReadCase{Britain, In2010, u"3/1/2010"_s, QDate()},
                      ReadCase{Germany, In2010, u"01.03.2010"_s, QDate(2010, 3, 1)},
                      ReadCase{Germany, In2010, u"31.12.59"_s, QDate(2059, 12, 31)},
                      ReadCase{Germany, In2010, u"3/1/2010"_s, QDate()}),
    [](const auto& info) { return info.param.name(); });

// Includes years outside 1960 to 2059, the reach of two digits in 2010. July 4, 1905 would come
// back as 2005 if the text carried just 05, so this holds through the four-digit year alone.
TEST(ShortDateRoundTripTest, EveryWrittenDateReadsBackAsTheSameDay) {
    for (const QLocale& each : {UnitedStates, Britain, Germany}) {
        const ScopedLocale locale(each);
        for (const QDate date : {QDate(1905, 7, 4), QDate(1960, 1, 1), QDate(2000, 2, 29),
                                 QDate(2010, 12, 31), QDate(2099, 6, 9), QDate(2161, 1, 1)}) {
            EXPECT_EQ(readShortDate(shortDateText(date), In2010).value_or(QDate()), date)
                << each.name().toStdString() << ' ' << shortDateText(date).toStdString();
        }
    }
}

TEST(ShortDateRoundTripTest, EveryLocaleReadsItsOwnDates) {
    // Asks for any language, script and territory, which yields the locales the Qt in use has data
    // for. The check that follows makes sure the hard ones are among them: a digit beyond the
    // Basic Multilingual Plane takes two QChars, so code that counts one QChar per digit would
    // fail on it.
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Among them those whose digits lie outside the Basic Multilingual Plane.
    for (const QLocale& digitsBeyondTheBmp :
         {QLocale(u"ccp_BD"_s), QLocale(QLocale::Fulah, QLocale::AdlamScript, QLocale::Senegal)})
        EXPECT_TRUE(locales.contains(digitsBeyondTheBmp))
            << digitsBeyondTheBmp.name().toStdString();

    // The program's own text of any day, and the locale's short text (perhaps with a
    // two-digit year) of days near today.
    const QDate anyDay[] = {QDate(1, 1, 1),     QDate(99, 10, 10),   QDate(1905, 7, 4),
                            QDate(2010, 3, 1),  QDate(2024, 12, 31), QDate(2000, 2, 29),
                            QDate(9999, 12, 31)};
    // These lie between 1960 and 2059, since the locale's own short format may drop the century:
    // 11/22/60 must be read as 1960, the first year of the range.
    const QDate nearToday[] = {QDate(2010, 3, 1), QDate(2024, 12, 31), QDate(1960, 11, 22)};
    for (const QLocale& locale : locales) {
        for (const QDate date : anyDay) {
            // Years 1 and 99 need their leading zeros in this text. A bare 99 would be read as a
            // two-digit year and become 1999.
            const QString text = shortDateText(date, locale);
            EXPECT_EQ(readShortDate(text, In2010, locale).value_or(QDate()), date)
                << locale.name().toStdString() << " \"" << text.toStdString() << '"';
        }
        for (const QDate date : nearToday) {
            // Comes from Qt's short format directly, not from shortDateText, so the reader also
            // has to accept the form a user of that locale would know.
            const QString text = locale.toString(date, QLocale::ShortFormat);
            EXPECT_EQ(readShortDate(text, In2010, locale).value_or(QDate()), date)
                << locale.name().toStdString() << " \"" << text.toStdString() << '"';
        }
    }
}

// The first three expectations run before a ScopedLocale is set and need a default locale with
// English month names. Year 999 shows that the heading does not pad the year, unlike the short
// date.
TEST(MonthYearTextTest, LongMonthNameCommaAndYear) {
    EXPECT_EQ(MonthYearText(QDate(2010, 3, 15)), u"March, 2010"_s);
    EXPECT_EQ(MonthYearText(QDate(2010, 12, 31)), u"December, 2010"_s);
    EXPECT_EQ(MonthYearText(QDate(999, 1, 1)), u"January, 999"_s);
    const ScopedLocale locale(Germany);
    EXPECT_EQ(MonthYearText(QDate(2010, 3, 1)), u"M\u00e4rz, 2010"_s);
}

} // namespace
