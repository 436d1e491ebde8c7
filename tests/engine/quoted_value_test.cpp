// How an error text quotes a value from the file: whole on one line, every character
// that would not show written as an escape, a long value cut in its middle.
#include "engine/error.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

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
const QString Smile = u"\U0001F600"_s; // a pair of surrogates
const QString Head(32, u'a');
const QString Tail(31, u'z');

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotedValueTest,
    ::testing::Values(
        QuoteCase{"Plain", u"30"_s, u"'30'"_s}, QuoteCase{"Empty", QString(), u"''"_s},
        QuoteCase{"Nul", u"3"_s + Nul + u"0"_s, u"'3\\00'"_s},
        QuoteCase{"LineEndings", u"a\r\nb\nc\rd"_s, u"'a\\r\\nb\\nc\\rd'"_s},
        QuoteCase{"Tab", u"a\tb"_s, u"'a\\tb'"_s},
        QuoteCase{"OtherC0AndDelete", u"\x01\x1b\x1f\x7f"_s, u"'\\x01\\x1B\\x1F\\x7F'"_s},
        QuoteCase{"C1", u"\u0085\u009f"_s, u"'\\u0085\\u009F'"_s},
        QuoteCase{"LineAndParagraphSeparators", u"a\u2028b\u2029"_s, u"'a\\u2028b\\u2029'"_s},
        // What shows stays as it stands: a backslash, accents, a right-to-left mark (which
        // dates of right-to-left locales carry) and characters beyond the basic plane.
        QuoteCase{"VisibleCharactersStay", u"C:\\x \u00e9\u200f"_s + Smile,
                  u"'C:\\x \u00e9\u200f"_s + Smile + u"'"_s},
        QuoteCase{"LongestKeptWhole", QString(64, u'9'), u"'"_s + QString(64, u'9') + u"'"_s},
        QuoteCase{"LongerCutInTheMiddle", Head + u"bb"_s + Tail,
                  u"'"_s + Head + u"\u2026"_s + Tail + u"'"_s},
        QuoteCase{"Longest2047", QString(2047, u'9'),
                  u"'"_s + QString(32, u'9') + u"\u2026"_s + QString(31, u'9') + u"'"_s},
        // Escapes are made after the cut, so none is cut in half.
        QuoteCase{"EscapesOfTheKeptParts", Nul + QString(100, u'x') + Nul,
                  u"'\\0"_s + QString(31, u'x') + u"\u2026"_s + QString(30, u'x') + u"\\0'"_s},
        QuoteCase{"CutBeforeAPairAtTheStart", QString(31, u'a') + Smile + QString(40, u'z'),
                  u"'"_s + QString(31, u'a') + u"\u2026"_s + Tail + u"'"_s},
        QuoteCase{"CutBeforeAPairAtTheEnd", QString(40, u'a') + Smile + QString(30, u'z'),
                  u"'"_s + Head + u"\u2026"_s + Smile + QString(30, u'z') + u"'"_s}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
