// How an error text quotes a value from the file: whole on one line, every character
// that would not show written as an escape, a long value cut in its middle.
#include "engine/error.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

struct QuoteCase {
    const char* name;
    QString value;
    QString quoted;

    friend void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }
};

class QuotedValueTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedValueTest, ShowsEveryCharacterOnOneLine) {
    EXPECT_EQ(quotedValue(GetParam().value), GetParam().quoted);
}

const QString Nul(QChar(u'\0'));
const QString Smile = u"\U0001F600"_qs; // a pair of surrogates
const QString Head(32, u'a');
const QString Tail(31, u'z');

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedValueTest,
    ::testing::Values(
        QuoteCase{"Plain", u"30"_qs, u"'30'"_qs}, QuoteCase{"Empty", QString(), u"''"_qs},
        QuoteCase{"Nul", u"3"_qs + Nul + u"0"_qs, u"'3\\00'"_qs},
        QuoteCase{"LineEndings", u"a\r\nb\nc\rd"_qs, u"'a\\r\\nb\\nc\\rd'"_qs},
        QuoteCase{"Tab", u"a\tb"_qs, u"'a\\tb'"_qs},
        QuoteCase{"OtherC0AndDelete", u"\x01\x1b\x1f\x7f"_qs, u"'\\x01\\x1B\\x1F\\x7F'"_qs},
        QuoteCase{"C1", u"\u0085\u009f"_qs, u"'\\u0085\\u009F'"_qs},
        QuoteCase{"LineAndParagraphSeparators", u"a\u2028b\u2029"_qs, u"'a\\u2028b\\u2029'"_qs},
        // What shows stays as it stands: a backslash, accents, a right-to-left mark (which
        // dates of right-to-left locales carry) and characters beyond the basic plane.
        QuoteCase{"VisibleCharactersStay", u"C:\\x \u00e9\u200f"_qs + Smile,
                  u"'C:\\x \u00e9\u200f"_qs + Smile + u"'"_qs},
        QuoteCase{"LongestKeptWhole", QString(64, u'9'), u"'"_qs + QString(64, u'9') + u"'"_qs},
        QuoteCase{"LongerCutInTheMiddle", Head + u"bb"_qs + Tail,
                  u"'"_qs + Head + u"\u2026"_qs + Tail + u"'"_qs},
        QuoteCase{"Longest2047", QString(2047, u'9'),
                  u"'"_qs + QString(32, u'9') + u"\u2026"_qs + QString(31, u'9') + u"'"_qs},
        // Escapes are made after the cut, so none is cut in half.
        QuoteCase{"EscapesOfTheKeptParts", Nul + QString(100, u'x') + Nul,
                  u"'\\0"_qs + QString(31, u'x') + u"\u2026"_qs + QString(30, u'x') + u"\\0'"_qs},
        QuoteCase{"CutBeforeAPairAtTheStart", QString(31, u'a') + Smile + QString(40, u'z'),
                  u"'"_qs + QString(31, u'a') + u"\u2026"_qs + Tail + u"'"_qs},
        QuoteCase{"CutBeforeAPairAtTheEnd", QString(40, u'a') + Smile + QString(30, u'z'),
                  u"'"_qs + Head + u"\u2026"_qs + Smile + QString(30, u'z') + u"'"_qs}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
