// Whole settings files as hand editing, other editors and damage leave them, through
// LoadSettings: what is loaded, or which error is raised and what survives it.
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/engine/file_system_entries.h"
#include "tests/engine/loaded_settings.h"
#include "tests/engine/occupants.h"
#include "tests/engine/plain_date_writes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/settings_load.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The date on the fixture's clock, and so the one expected whenever a file has no MDate to give.
// It lies two weeks after March1, so a date taken from the clock can't pass for one read from the
// file.
const QDate Today(2010, 3, 15);
// What MDate=3/1/2010 stands for when read month first. Read day first, the same text would be 3
// January.
const QDate March1(2010, 3, 1);
// Neither the good file's date nor the clock's, so finding it after a load proves that the date
// field was left alone.
const QDate PreviousDate(2000, 1, 2);

// Unlike the defaults and the good file in every field but the goal, which a load can
// only leave alone (true) or set from the file (false below).
const Loaded Previous{PreviousDate, 7, 8, 9, true};
// A missing key sets its field to the value here and does not keep the one in `Previous`: without
// its line, period goes from 7 to 28, not back to 7. The date has no constant default; it comes
// from the clock.
const Loaded Defaults{Today, 28, 14, 1, true};

// Each line occurs once and ends in "\n", the last one too. goodWith() looks for a line together
// with that "\n", and withLineEnding() swaps it for another ending. After an edit here, the calls
// of goodWith() that name the edited line must follow, and so must `FromGood` and `Written`.
const QByteArray Good = "[LAST_MENSTRUATION]\n"
                        "MDate=3/1/2010\n"
                        "[CYCLE]\n"
                        "menses=4\n"
                        "period=30\n"
                        "luteal_phase=12\n"
                        "[GOAL]\n"
                        "pregnant=false\n";
// The order is date, period, luteal phase, menses, goal, which is not the order of the lines in
// `Good`: there menses=4 comes before period=30 and luteal_phase=12. The numbers all differ, so
// two swapped fields would show.
const Loaded FromGood{March1, 30, 12, 4, false};

// The bytes of a literal, embedded NULs included.
template <std::size_t N> QByteArray raw(const char (&text)[N]) {
    // N counts the terminating NUL that the compiler adds, hence N - 1. The length has to be
    // passed, because a QByteArray made from a bare pointer ends at the first NUL. For "[CYCLE]\0"
    // N is 9 and the result has 8 bytes, the last of them the embedded NUL.
    return QByteArray(text, N - 1);
}

// The good file with one of its lines replaced; an empty replacement removes the line.
QByteArray goodWith(const QByteArray& line, const QByteArray& replacement) {
    // With the line end included, a removed line takes its "\n" along and leaves no blank line
    // behind. It also keeps a mere beginning of a line from matching: "period=3" is not found,
    // since "0" follows it in the good file and not "\n".
    const QByteArray from = line + '\n';
    // Without this check a mistyped line would return the good file unchanged, and the case would
    // then test something other than its name says.
    if (!Good.contains(from))
        throw std::invalid_argument("no such line in the good file: " + line.toStdString());
    // QByteArray::replace() works in place, so it is given a copy and `Good` stays as it is for
    // the other cases. The replacement may hold several lines, as "period=30\nPERIOD=31\nperiod=x"
    // does; only its last "\n" is added here.
    return QByteArray(Good).replace(from,
                                    replacement.isEmpty() ? QByteArray() : replacement + '\n');
}

// Expects text whose lines end in a bare "\n", as `Good` and `Written` do. Text that already had
// "\r\n" would come out with "\r\r\n". Apply it before utf16(), not after: in UTF-16 a line end
// takes two bytes, and adding single ones would shift the units that follow.
QByteArray withLineEnding(const QByteArray& bytes, const char* eol) {
    // The replacement is not searched again, so an ending that itself contains "\n", such as
    // "\r\n" or "\n\r", is put in once per line.
    return QByteArray(bytes).replace("\n", eol);
}

// The cases that splice hand-written units into the result of utf16() rely on its default, Little:
// those units are spelled low byte first, like "\xe9\0" for U+00E9.
enum class Endian { Little, Big };

// The same text as UTF-16 with its byte order mark, as some editors save.
QByteArray utf16(const QByteArray& ascii, Endian endian = Endian::Little) {
    // The mark is always part of the result. Where only the units are wanted, to search for one
    // character or to join two texts, the caller drops it with sliced(2); otherwise a second mark
    // would land in the middle of the file.
    QByteArray bytes = endian == Endian::Little ? "\xff\xfe" : "\xfe\xff";
    // Takes ASCII only, because each byte becomes one unit whose other half is zero. A UTF-8
    // sequence would turn into several wrong characters. Cases that need another character write
    // an "@" and afterwards replace its two bytes, or put four bytes there for a surrogate pair:
    // 3D D8 00 DE is D83D DE00, which is U+1F600.
    for (const char c : ascii) {
        // For "M", 0x4D, this gives 4D 00 in little endian and 00 4D in big endian.
        const char unit[] = {endian == Endian::Little ? c : '\0',
                             endian == Endian::Little ? '\0' : c};
        // The length is needed because one of the two bytes is NUL: appended as a C string, "M"
        // would lose its zero byte in little endian and add nothing at all in big endian.
        bytes.append(unit, 2);
    }
    return bytes;
}

// A UTF-16 little endian unit that is half a character: no character at all.
const QByteArray LoneSurrogate("\x00\xd8", 2);

// Expected for text that is no decimal number, and for numbers outside the signed 32-bit range. A
// number that fits 32 bits but not 16 raises nothing: 70000 loads as 70000 - 65536 = 4464, and -1
// as 65535, while 2147483648 is an error.
QString integerError(const QString& text) {
    // Joined with + and not with arg(), so a value such as %1%2 appears in the expected text just
    // as it stands in the file.
    return u"'"_s + text + u"' is not a valid integer value"_s;
}

// The quoted text is the value after outer blanks and one matching pair of quotes are gone.
// Mismatched quotes remain part of it: MDate='3/1/2010" is reported with both of its quote
// characters.
QString dateError(const QString& text) {
    return u"'"_s + text + u"' is not a valid date"_s;
}

// What stands at the settings path before the load: a file with the case's content, a directory of
// that name, or nothing.
enum class Place { File, Directory, Nothing };

struct BadFileCase {
    // Also the last part of the test's name, so googletest needs it to be unique within the suite
    // and made of letters and digits, without blanks or punctuation.
    const char* name;
    // Written to disk byte for byte, and only for Place::File. In a literal, a hex escape takes in
    // every hex digit that follows it, which is why "period=3\xff" and "0" are separate pieces:
    // joined, they would be read as the single escape \xff0. Content with embedded NULs has to go
    // through raw().
    QByteArray content;
    // Compared as a whole, so these cases also pin the exact wording of the message.
    std::optional<QString> error; // the load's error text; empty: the load succeeds
    // The fields load in the order period, luteal phase, menses, goal, date, and the first bad
    // value ends the load. Fields before it have their new values, those after it still the
    // previous ones. A bad luteal_phase therefore gives {PreviousDate, 30, 8, 9, true}, while a
    // bad MDate, being last, leaves only the date unchanged.
    Loaded after;                 // every field after loading over `Previous`
    // Last and with a default, so that only the cases without a regular file have to name it.
    Place place = Place::File;

    // googletest finds this by argument-dependent lookup when it prints a parameter. Printing the
    // name alone keeps the contents, up to a million characters long, out of the test output.
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

// Not a googletest class itself: the suites below combine it with TestWithParam, which supplies
// the test base. googletest builds a new fixture object for each test, so the members here are set
// up afresh for each case and no file carries over to the next.
class BadFileFixture {
protected:
    // Where dir.write() and dir.read() put and find the file when given the same FileName, so the
    // tests and SettingsFile work on one and the same entry.
    QString path() const { return dir.filePath(SettingsFile::FileName); }

    // Dates in the cases are written month first, as in US English. Fixing the locale keeps
    // 3/1/2010 from depending on the settings of the machine that runs the tests.
    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    TemporaryDirectory dir;
    // Makes the default date a fixed one, whatever the day of the run. Only the date matters to
    // the expected values; `Loaded` holds no time.
    FixedClock clock{QDateTime(Today, QTime(10, 30))};
};

class BadSettingsFileTest : public BadFileFixture, public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadSettingsFileTest, LoadsTheExpectedValuesOrFailsAndWritesNothing) {
    const BadFileCase& c = GetParam();
    // Place::Nothing matches neither branch, so the path stays empty and the load meets a missing
    // file.
    if (c.place == Place::File) {
        dir.write(SettingsFile::FileName, c.content);
    } else if (c.place == Place::Directory) {
        // An assertion and not an expectation: without the directory the rest of the test would
        // check the missing-file case under the wrong name.
        ASSERT_TRUE(QDir(dir.path()).mkdir(SettingsFile::FileName));
    }

    // Starting from values that neither the file nor the defaults contain lets the final
    // comparison tell a field that was loaded or defaulted from one that was never reached.
    CycleSettings settings = toSettings(Previous);
    // Stays empty unless an Error is caught, so "no error" and "an error with an empty text"
    // remain different results.
    std::optional<QString> error;
    try {
        // The settings are filled in place, so whatever was loaded before a throw can still be
        // seen afterwards. Only Error is expected here; an exception of another type leaves the
        // test body, and googletest reports it as a failure.
        loadSettings(SettingsFile(path(), clock), settings);
    } catch (const Error& e) {
        error = e.text();
    }

    EXPECT_EQ(error, c.error);
    // Checked after a failed load too, since a load that throws is expected to keep the fields it
    // had already set.
    EXPECT_EQ(loaded(settings), c.after);
    // A load must not write, not even to repair a damaged file: its bytes have to be the same as
    // before. Without a file, a directory must still be one, and a missing entry must not have
    // become one.
    if (c.place == Place::File)
        EXPECT_EQ(dir.read(SettingsFile::FileName), c.content);
    else
        EXPECT_EQ(QFileInfo(path()).isDir(), c.place == Place::Directory);
}

// With "30" after them these make 2047 characters, the longest value read in full, which loads as
// 30. One more zero in front makes 2048; the last digit is cut off and the value loads as 3. The
// limit counts UTF-16 units, not bytes: 2046 letters and one U+00E9 still fit, although that
// character takes two bytes in the file.
const QByteArray Zeros2045(2045, '0');
// Exactly at the limit. With a further 9 in front the cut leaves the same 2047 digits, so both
// cases, and the one with a million digits, expect the same message. It quotes 32 + 1 + 31 = 64
// characters, the one in the middle being the ellipsis.
const QByteArray Nines2047(2047, '9');
// A long value as the error quotes it: its first 32 characters and its last 31.
const QString NinesElided = QString(32, u'9') + u"\u2026"_s + QString(31, u'9');

// A value loses its outer blanks first, then one pair of quotes, and is converted last. So "
// '30'\t" becomes '30' and then 30, while blanks inside the quotes survive both steps and make the
// number invalid. The goal is the exception among the keys: an empty value, mismatched quotes, or
// a stray byte after "true" raises no error here but loads as false. When adding a case, work out
// its fields from the loading order given at `after`, not from the order of the lines.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFileTest,
    ::testing::Values(
        BadFileCase{"GoodFile", Good, std::nullopt, FromGood},

        // Missing keys, sections and files: their defaults, and nothing else changes.
        BadFileCase{
            "NoMDate", goodWith("MDate=3/1/2010", ""), std::nullopt, {Today, 30, 12, 4, false}},
        BadFileCase{
            "NoPeriod", goodWith("period=30", ""), std::nullopt, {March1, 28, 12, 4, false}},
        BadFileCase{"NoLutealPhase",
                    goodWith("luteal_phase=12", ""),
                    std::nullopt,
                    {March1, 30, 14, 4, false}},
        BadFileCase{"NoMenses", goodWith("menses=4", ""), std::nullopt, {March1, 30, 12, 1, false}},
        BadFileCase{
            "NoPregnant", goodWith("pregnant=false", ""), std::nullopt, {March1, 30, 12, 4, true}},
        BadFileCase{"NoCycleSection",
                    "[LAST_MENSTRUATION]\nMDate=3/1/2010\n[GOAL]\npregnant=false\n",
                    std::nullopt,
                    {March1, 28, 14, 1, false}},
        BadFileCase{"SectionsWithoutKeys", "[LAST_MENSTRUATION]\n[CYCLE]\n[GOAL]\n", std::nullopt,
                    Defaults},
        BadFileCase{"OnlyAComment", "; nothing here\n", std::nullopt, Defaults},
        BadFileCase{"EmptyFile", "", std::nullopt, Defaults},
        BadFileCase{"NoFile", "", std::nullopt, Defaults, Place::Nothing},
        BadFileCase{"DirectoryInsteadOfAFile", "", std::nullopt, Defaults, Place::Directory},

        // Empty values are read as empty texts, not as the defaults.
        BadFileCase{"EmptyMDate",
                    goodWith("MDate=3/1/2010", "MDate="),
                    dateError(u""_s),
                    {PreviousDate, 30, 12, 4, false}},
        BadFileCase{"EmptyPeriod", goodWith("period=30", "period="), integerError(u""_s), Previous},
        BadFileCase{"EmptyLutealPhase",
                    goodWith("luteal_phase=12", "luteal_phase="),
                    integerError(u""_s),
                    {PreviousDate, 30, 8, 9, true}},
        BadFileCase{"EmptyMenses",
                    goodWith("menses=4", "menses="),
                    integerError(u""_s),
                    {PreviousDate, 30, 12, 9, true}},
        BadFileCase{"EmptyPregnant",
                    goodWith("pregnant=false", "pregnant="),
                    std::nullopt,
                    {March1, 30, 12, 4, false}},
        BadFileCase{"BlankOnlyPeriod", goodWith("period=30", "period= \t "), integerError(u""_s),
                    Previous},

        // Blanks around names and values go; blanks inside a value stay.
        BadFileCase{"BlankPaddedValues",
                    "[LAST_MENSTRUATION]\nMDate= \t3/1/2010\t \n[CYCLE]\nmenses=4   \n"
                    "period=\t30\nluteal_phase=  12 \t\n[GOAL]\npregnant= true\t\n",
                    std::nullopt,
                    {March1, 30, 12, 4, true}},
        BadFileCase{"BlankPaddedNamesAndSections",
                    " \t[ LAST_MENSTRUATION ]\t\n\tMDate \t= 3/1/2010\n  [\tCYCLE\t]  \n"
                    "  menses  =4\n period\t=30\nluteal_phase =12\n[GOAL] \npregnant =false\n",
                    std::nullopt, FromGood},
        BadFileCase{"NoBreakSpacesAreBlanksToo", goodWith("period=30", "period=\u00a030"),
                    std::nullopt, FromGood},
        BadFileCase{"BlankInsideANumber",
                    goodWith("menses=4", "menses=4 4"),
                    integerError(u"4 4"_s),
                    {PreviousDate, 30, 12, 9, true}},

        // Quotes: one matching pair around the whole value goes, nothing else.
        BadFileCase{"DoubleQuotedValues",
                    "[LAST_MENSTRUATION]\nMDate=\"3/1/2010\"\n[CYCLE]\nmenses=\"4\"\n"
                    "period=\"30\"\nluteal_phase=\"12\"\n[GOAL]\npregnant=\"true\"\n",
                    std::nullopt,
                    {March1, 30, 12, 4, true}},
        BadFileCase{"SingleQuotedValues",
                    "[LAST_MENSTRUATION]\nMDate='3/1/2010'\n[CYCLE]\nmenses='4'\n"
                    "period='30'\nluteal_phase='12'\n[GOAL]\npregnant='true'\n",
                    std::nullopt,
                    {March1, 30, 12, 4, true}},
        BadFileCase{"QuotesAfterTheBlanksGo", goodWith("period=30", "period=  '30'\t"),
                    std::nullopt, FromGood},
        BadFileCase{"BlanksInsideQuotesStay", goodWith("period=30", "period=\" 30 \""),
                    integerError(u" 30 "_s), Previous},
        BadFileCase{"MismatchedQuotes", goodWith("period=30", "period=\"30'"),
                    integerError(u"\"30'"_s), Previous},
        BadFileCase{"OpeningQuoteOnly",
                    goodWith("luteal_phase=12", "luteal_phase='12"),
                    integerError(u"'12"_s),
                    {PreviousDate, 30, 8, 9, true}},
        BadFileCase{"ClosingQuoteOnly",
                    goodWith("menses=4", "menses=4\""),
                    integerError(u"4\""_s),
                    {PreviousDate, 30, 12, 9, true}},
        BadFileCase{"LoneQuote", goodWith("period=30", "period=\""), integerError(u"\""_s),
                    Previous},
        BadFileCase{"EmptyQuotes", goodWith("period=30", "period=''"), integerError(u""_s),
                    Previous},
        BadFileCase{"DoubledQuotesLoseOnePair", goodWith("period=30", "period=\"\"30\"\""),
                    integerError(u"\"30\""_s), Previous},
        BadFileCase{"MismatchedQuotesAroundTheDate",
                    goodWith("MDate=3/1/2010", "MDate='3/1/2010\""),
                    dateError(u"'3/1/2010\""_s),
                    {PreviousDate, 30, 12, 4, false}},
        BadFileCase{"MismatchedQuotesAroundTheGoal",
                    goodWith("pregnant=false", "pregnant=\"true'"),
                    std::nullopt,
                    {March1, 30, 12, 4, false}},

        // Not a number.
        BadFileCase{"Word", goodWith("period=30", "period=thirty"), integerError(u"thirty"_s),
                    Previous},
        BadFileCase{"CommentAfterTheValueBelongsToIt", goodWith("period=30", "period=30 ; days"),
                    integerError(u"30 ; days"_s), Previous},
        BadFileCase{"HexNumber", goodWith("period=30", "period=0x1E"), integerError(u"0x1E"_s),
                    Previous},
        BadFileCase{"Fraction",
                    goodWith("luteal_phase=12", "luteal_phase=12.0"),
                    integerError(u"12.0"_s),
                    {PreviousDate, 30, 8, 9, true}},
        BadFileCase{"SignOnly",
                    goodWith("menses=4", "menses=-"),
                    integerError(u"-"_s),
                    {PreviousDate, 30, 12, 9, true}},
        BadFileCase{"SecondEqualsSignBelongsToTheValue", goodWith("period=30", "period==30"),
                    integerError(u"=30"_s), Previous},
        BadFileCase{"PlaceholdersInTheValueStayAsTheyAre", goodWith("period=30", "period=%1%2"),
                    integerError(u"%1%2"_s), Previous},
        BadFileCase{"DateInAnotherFormat",
                    goodWith("MDate=3/1/2010", "MDate=2010-03-01"),
                    dateError(u"2010-03-01"_s),
                    {PreviousDate, 30, 12, 4, false}},

        // Signs and sizes: within 32 bits a number is kept as its low 16 bits.
        BadFileCase{"NegativeNumbers",
                    "[CYCLE]\nperiod=-1\nluteal_phase=-65536\nmenses=-65537\n",
                    std::nullopt,
                    {Today, 65535, 0, 65535, true}},
        BadFileCase{"PlusSignAndLeadingZeros",
                    "[CYCLE]\nperiod=+30\nluteal_phase=-0\nmenses=007\n",
                    std::nullopt,
                    {Today, 30, 0, 7, true}},
        BadFileCase{"Beyond16Bits",
                    "[CYCLE]\nperiod=65536\nluteal_phase=65537\nmenses=70000\n",
                    std::nullopt,
                    {Today, 0, 1, 4464, true}},
        BadFileCase{"Limits32Bits",
                    "[CYCLE]\nperiod=2147483647\nluteal_phase=-2147483648\nmenses=65535\n",
                    std::nullopt,
                    {Today, 65535, 0, 65535, true}},
        BadFileCase{"Beyond32BitsPositive", goodWith("period=30", "period=2147483648"),
                    integerError(u"2147483648"_s), Previous},
        BadFileCase{"Beyond32BitsNegative", goodWith("period=30", "period=-2147483649"),
                    integerError(u"-2147483649"_s), Previous},
        BadFileCase{"Beyond32BitsEleven9s",
                    goodWith("menses=4", "menses=99999999999"),
                    integerError(u"99999999999"_s),
                    {PreviousDate, 30, 12, 9, true}},
        BadFileCase{"TwoTo32PlusOneDoesNotWrapTo1",
                    goodWith("luteal_phase=12", "luteal_phase=4294967297"),
                    integerError(u"4294967297"_s),
                    {PreviousDate, 30, 8, 9, true}},

        // At most 2047 characters of a value are read, after the blanks and quotes go
        // (the reader's own cases show the cut); the error shows the value's two ends.
        BadFileCase{"Number2047CharactersLong", goodWith("period=30", "period=" + Zeros2045 + "30"),
                    std::nullopt, FromGood},
        BadFileCase{"Number2048CharactersLongLosesItsLastDigit",
                    goodWith("period=30", "period=0" + Zeros2045 + "30"),
                    std::nullopt,
                    {March1, 3, 12, 4, false}},
        BadFileCase{"Nines2047", goodWith("period=30", "period=" + Nines2047),
                    integerError(NinesElided), Previous},
        BadFileCase{"Nines2048", goodWith("period=30", "period=9" + Nines2047),
                    integerError(NinesElided), Previous},
        BadFileCase{"MillionDigits", goodWith("period=30", "period=" + QByteArray(1'000'000, '9')),
                    integerError(NinesElided), Previous},
        BadFileCase{"QuotedNumber2047CharactersLong",
                    goodWith("period=30", "period=\"" + Zeros2045 + "30\""), std::nullopt,
                    FromGood},
        BadFileCase{"CutLeavesInnerBlanks",
                    goodWith("menses=4", "menses=4" + QByteArray(2046, ' ') + "x"),
                    integerError(u"4"_s + QString(31, u' ') + u"\u2026"_s + QString(31, u' ')),
                    {PreviousDate, 30, 12, 9, true}},
        BadFileCase{"CharactersAreUtf16Units",
                    goodWith("MDate=3/1/2010", "MDate=" + QByteArray(2046, 'x') + "\xc3\xa9!"),
                    dateError(QString(32, u'x') + u"\u2026"_s + QString(30, u'x') + u"\u00e9"_s),
                    {PreviousDate, 30, 12, 4, false}},
        BadFileCase{
            "CutNeverSplitsAPair",
            goodWith("MDate=3/1/2010", "MDate=" + QByteArray(2046, 'x') + "\xf0\x9f\x98\x80"),
            dateError(QString(32, u'x') + u"\u2026"_s + QString(31, u'x')),
            {PreviousDate, 30, 12, 4, false}},

        // Invalid UTF-8 reads as U+FFFD, one for each byte that is not part of a character,
        // and never takes an ASCII byte with it.
        BadFileCase{"InvalidByteInANumber",
                    goodWith("period=30", "period=3\xff"
                                          "0"),
                    integerError(u"3\ufffd0"_s), Previous},
        BadFileCase{"OverlongZero", goodWith("period=30", "period=3\xc0\xb0"),
                    integerError(u"3\ufffd\ufffd"_s), Previous},
        BadFileCase{"EncodedSurrogate", goodWith("period=30", "period=\xed\xa0\x80"),
                    integerError(u"\ufffd\ufffd\ufffd"_s), Previous},
        BadFileCase{"TruncatedCharacterBeforeTheLineEnd",
                    goodWith("MDate=3/1/2010", "MDate=3/1/2010\xe2\x82"),
                    dateError(u"3/1/2010\ufffd\ufffd"_s),
                    {PreviousDate, 30, 12, 4, false}},
        BadFileCase{"InvalidByteInTheGoal",
                    goodWith("pregnant=false", "pregnant=true\xff"),
                    std::nullopt,
                    {March1, 30, 12, 4, false}},
        BadFileCase{"InvalidByteInAKeyName",
                    goodWith("period=30", "per\xffiod=31"),
                    std::nullopt,
                    {March1, 28, 12, 4, false}},
        BadFileCase{"InvalidByteInASectionName",
                    goodWith("[CYCLE]", "[CYC\xffLE]"),
                    std::nullopt,
                    {March1, 28, 14, 1, false}},
        BadFileCase{"InvalidBytesAfterASectionName", goodWith("[CYCLE]", "[CYCLE]\xe2\x82"),
                    std::nullopt, FromGood},
        // Not at the very start, where FE FF would be UTF-16's byte order mark.
        BadFileCase{"InvalidBytesOnALineOfTheirOwn", "\xc3\xfe\xff\n" + Good, std::nullopt,
                    FromGood},

        // Line endings: LF, CRLF and a lone CR each end a line, in any mix.
        BadFileCase{"CrLf", withLineEnding(Good, "\r\n"), std::nullopt, FromGood},
        BadFileCase{"CrOnly", withLineEnding(Good, "\r"), std::nullopt, FromGood},
        BadFileCase{"LfCr", withLineEnding(Good, "\n\r"), std::nullopt, FromGood},
        BadFileCase{"MixedEndings",
                    "[LAST_MENSTRUATION]\r\nMDate=3/1/2010\n[CYCLE]\rmenses=4\r\n\r"
                    "period=30\n\r\nluteal_phase=12\r[GOAL]\n\rpregnant=false",
                    std::nullopt, FromGood},
        BadFileCase{"CrLfWithoutAFinalLineEnd", withLineEnding(Good, "\r\n").chopped(2),
                    std::nullopt, FromGood},

        // A byte order mark is not content: the first section after it is found.
        BadFileCase{"Utf8ByteOrderMark", "\xef\xbb\xbf" + Good, std::nullopt, FromGood},
        BadFileCase{"Utf8ByteOrderMarkWithCrLf", "\xef\xbb\xbf" + withLineEnding(Good, "\r\n"),
                    std::nullopt, FromGood},
        BadFileCase{"Utf8ByteOrderMarkBeforeBlanks", "\xef\xbb\xbf  \n" + Good, std::nullopt,
                    FromGood},
        BadFileCase{"Utf8ByteOrderMarkOnly", "\xef\xbb\xbf", std::nullopt, Defaults},
        BadFileCase{"Utf8ByteOrderMarkOfAFileAppendedToAnother",
                    goodWith("[GOAL]", "\xef\xbb\xbf[GOAL]"), std::nullopt, FromGood},
        BadFileCase{"Utf8ByteOrderMarkBeforeAKeyAndAValue",
                    goodWith("period=30", "\ufeffperiod=\ufeff30"), std::nullopt, FromGood},
        BadFileCase{"Utf8ByteOrderMarkInsideANumber", goodWith("period=30", "period=3\ufeff0"),
                    integerError(u"3\ufeff0"_s), Previous},

        // UTF-16 with its byte order mark is read as UTF-16; its line endings as ever.
        BadFileCase{"Utf16LittleEndian", utf16(Good), std::nullopt, FromGood},
        BadFileCase{"Utf16BigEndian", utf16(Good, Endian::Big), std::nullopt, FromGood},
        BadFileCase{"Utf16LittleEndianCrLf", utf16(withLineEnding(Good, "\r\n")), std::nullopt,
                    FromGood},
        BadFileCase{"Utf16BigEndianCr", utf16(withLineEnding(Good, "\r"), Endian::Big),
                    std::nullopt, FromGood},
        BadFileCase{"Utf16WithABrokenCharacterInAComment",
                    utf16("; @\n" + Good).replace(utf16("@").sliced(2), LoneSurrogate),
                    std::nullopt, FromGood},
        BadFileCase{"Utf16ValueBeyondTheBasicPlane",
                    utf16(goodWith("period=30", "period=@"))
                        .replace(utf16("@").sliced(2), QByteArray("\x3d\xd8\x00\xde", 4)),
                    integerError(u"\U0001F600"_s), Previous},
        // UTF-32 is not read; its marks begin like UTF-16's.
        BadFileCase{"Utf32FileHoldsNoKeys", QByteArray("\xff\xfe\0\0", 4) + utf16(Good).sliced(2),
                    std::nullopt, Defaults},

        // Duplicates: the first section of a name and the first key in it win.
        BadFileCase{"DuplicateKeys", goodWith("period=30", "period=30\nPERIOD=31\nperiod=x"),
                    std::nullopt, FromGood},
        BadFileCase{"DuplicateKeyFirstEmpty", goodWith("period=30", "period=\nperiod=30"),
                    integerError(u""_s), Previous},
        BadFileCase{"DuplicateSections",
                    Good + "[cycle]\nmenses=5\nperiod=31\nluteal_phase=11\n[GOAL]\npregnant=true\n",
                    std::nullopt, FromGood},
        BadFileCase{"KeyOnlyInTheSecondOfTwoSections",
                    goodWith("menses=4", "") + "[CYCLE]\nmenses=5\n",
                    std::nullopt,
                    {March1, 30, 12, 1, false}},
        BadFileCase{"SecondSectionDoesNotCarryOnTheFirst",
                    "[CYCLE]\nperiod=30\n[GOAL]\npregnant=false\n[CYCLE]\nmenses=5\n",
                    std::nullopt,
                    {Today, 30, 14, 1, false}},

        // Lines that are neither sections nor keys of a section are passed over.
        BadFileCase{"KeyBeforeAnySection",
                    "period=25\n" + goodWith("period=30", ""),
                    std::nullopt,
                    {March1, 28, 12, 4, false}},
        BadFileCase{"SpaceInsideASectionName",
                    goodWith("[CYCLE]", "[CY CLE]"),
                    std::nullopt,
                    {March1, 28, 14, 1, false}},
        BadFileCase{"SpaceInsteadOfUnderscore",
                    goodWith("[LAST_MENSTRUATION]", "[LAST MENSTRUATION]"),
                    std::nullopt,
                    {Today, 30, 12, 4, false}},
        BadFileCase{"TextAfterTheClosingBracket", goodWith("[CYCLE]", "[CYCLE] ; lengths ]"),
                    std::nullopt, FromGood},
        BadFileCase{"UnclosedSectionNameBelongsToTheSectionBefore",
                    goodWith("[CYCLE]", "[CYCLE"),
                    std::nullopt,
                    {March1, 28, 14, 1, false}},
        BadFileCase{"GarbageLines",
                    "garbage\n=\n==30\n[\n]\n[]\n\x01\x02\x7f\n" +
                        goodWith("period=30", "period 31\n;period=1\n#period=2\n=period\nperiod\n"
                                              "period=30\nwhat?\n"),
                    std::nullopt, FromGood},
        BadFileCase{"NulInAValue",
                    goodWith("period=30", raw("period=3\0"
                                              "0")),
                    integerError(u"3\\00"_s), Previous},
        BadFileCase{"NulInTheGoal",
                    goodWith("pregnant=false", raw("pregnant=true\0")),
                    std::nullopt,
                    {March1, 30, 12, 4, false}},
        BadFileCase{"NulLineAndNulAfterASection",
                    raw("\0\0\0\n") + goodWith("[CYCLE]", raw("[CYCLE]\0")), std::nullopt,
                    FromGood},
        BadFileCase{"NulInAKeyName",
                    goodWith("period=30", raw("per\0iod=30")),
                    std::nullopt,
                    {March1, 28, 12, 4, false}},
        BadFileCase{"MillionCharacterComment", "; " + QByteArray(1'000'000, 'x') + "\n" + Good,
                    std::nullopt, FromGood},
        BadFileCase{"MillionCharacterKeyName",
                    goodWith("period=30", QByteArray(1'000'000, 'k') + "=1\nperiod=30"),
                    std::nullopt, FromGood}),
    [](const auto& info) { return std::string(info.param.name); });

// Anything but a regular file in the file's place is never opened: it reads as a file that
// cannot be read, with every default, at once (a FIFO would wait for a writer for ever, an
// endless device fill the memory).
class SpecialSettingsFileTest : public BadFileFixture, public ::testing::TestWithParam<Occupant> {};

// Uses the same `Previous` and `Defaults` as the cases above, so an occupant that can't be read
// has to give the same result as a missing file.
TEST_P(SpecialSettingsFileTest, LoadsTheDefaultsAndTouchesNothing) {
    // Returns an empty text on success, otherwise the reason why this occupant could not be put in
    // place.
    const QString failure = placeOccupant(GetParam(), dir.path(), path());
    // Not every system or account can create every kind of entry. Such a case is skipped with its
    // reason, because a load without the occupant would prove nothing about it.
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    // Taken after the occupant is in place, so that the comparison at the end covers the occupant
    // as well.
    const std::string before = describeEntries(dir.path());

    CycleSettings settings = toSettings(Previous);
    // Has no try block, since no error is expected: an exception would fail the test.
    loadSettings(SettingsFile(path(), clock), settings);

    EXPECT_EQ(loaded(settings), Defaults);
    // Shows that the load neither replaced or removed the occupant nor left another file beside
    // it.
    EXPECT_EQ(describeEntries(dir.path()), before);
}

// Runs over the shared list of occupants, so one added to that list is tested here as well;
// occupantName() must give it a name that googletest accepts and no other occupant has.
INSTANTIATE_TEST_SUITE_P(Occupants, SpecialSettingsFileTest, ::testing::ValuesIn(EveryOccupant),
                         [](const auto& info) { return std::string(occupantName(info.param)); });

// Writing into such files changes the five keys and nothing else, and they read back.
struct BadFileWriteCase {
    const char* name;
    // The damaged or oddly formatted file as it stands before the two writes.
    QByteArray before;
    // The exact bytes expected after both writes, including the damage that has to survive them.
    QByteArray after;

    friend void PrintTo(const BadFileWriteCase& c, std::ostream* os) { *os << c.name; }
};

class BadSettingsFileWriteTest : public BadFileFixture,
                                 public ::testing::TestWithParam<BadFileWriteCase> {};

// Makes both writes on one file and checks them twice: byte by byte, to show that the rest of the
// file is kept, and through a load, to show that the new values are the ones found again.
TEST_P(BadSettingsFileWriteTest, WritersChangeOnlyTheirKeysAndTheValuesReadBack) {
    const BadFileWriteCase& c = GetParam();
    dir.write(SettingsFile::FileName, c.before);
    // One object serves both writes and the load that follows, so the second write and the load
    // must work on what the earlier writes left in the file.
    const SettingsFile file(path(), clock);

    // The numbers in braces are menses, period, luteal phase, the order of the lines in the file.
    // `Loaded` has them as period, luteal phase, menses, so the same values appear below as 29,
    // 13, 5.
    writeCycleParameters(file, DateValue::fromDate(QDate(2010, 3, 5)), {5, 29, 13});
    file.WriteGoal(true);

    // Read before the load, so the comparison sees just what the two writes produced.
    EXPECT_EQ(dir.read(SettingsFile::FileName), c.after);
    // `Previous` has neither the date nor one of the numbers just written, so a date or number
    // that was not read back would show.
    CycleSettings settings = toSettings(Previous);
    loadSettings(file, settings);
    // The parentheses around Loaded{...} are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's argument at the commas inside them.
    EXPECT_EQ(loaded(settings), (Loaded{QDate(2010, 3, 5), 29, 13, 5, true}));
}

// `Good` after both writes. Besides the new values it has one more line, MDateLocale, which the
// date's write puts right after MDate. Keep it in step with the values passed in the test body.
const QByteArray Written = "[LAST_MENSTRUATION]\n"
                           "MDate=3/5/2010\n"
                           "MDateLocale=en\n"
                           "[CYCLE]\n"
                           "menses=5\n"
                           "period=29\n"
                           "luteal_phase=13\n"
                           "[GOAL]\n"
                           "pregnant=true\n";

// Only the first section of a name and the first key in it are rewritten, the ones a load reads;
// with period=30 and period=31 the first becomes 29 and the second stays. Missing keys are added
// to their section, and missing sections at the end of the file. In a rewritten line the key's
// spelling and the blanks around the value stay, while its quotes go: "  mdate = '2/1/2010' "
// becomes "  mdate = 3/5/2010 ". Added lines follow the file's line endings, "\r\n" in the mixed
// case.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSettingsFileWriteTest,
    ::testing::Values(
        BadFileWriteCase{"ByteOrderMarkAndCrLf", "\xef\xbb\xbf" + withLineEnding(Good, "\r\n"),
                         "\xef\xbb\xbf" + withLineEnding(Written, "\r\n")},
        BadFileWriteCase{"CrOnly", withLineEnding(Good, "\r"), withLineEnding(Written, "\r")},
        BadFileWriteCase{"DuplicateSections", Good + "[CYCLE]\nmenses=9\n[goal]\npregnant=x\n",
                         Written + "[CYCLE]\nmenses=9\n[goal]\npregnant=x\n"},
        BadFileWriteCase{"DuplicateKeys", goodWith("period=30", "period=30\nperiod=31"),
                         QByteArray(Written).replace("period=29\n", "period=29\nperiod=31\n")},
        BadFileWriteCase{"KeyBeforeAnySectionGarbageAndNul",
                         raw("period=25\ngarbage\n\xff\0\n[CYCLE]\nmenses=4\n"),
                         raw("period=25\ngarbage\n\xff\0\n[CYCLE]\nmenses=5\nperiod=29\n"
                             "luteal_phase=13\n[LAST_MENSTRUATION]\nMDate=3/5/2010\n"
                             "MDateLocale=en\n[GOAL]\n"
                             "pregnant=true\n")},
        BadFileWriteCase{
            "MixedEndingsPaddedAndQuoted",
            "[LAST_MENSTRUATION]\r\n  mdate = '2/1/2010' \n[CYCLE]\rmenses = \"4\"\r\n",
            "[LAST_MENSTRUATION]\r\n  mdate = 3/5/2010 \nMDateLocale=en\r\n[CYCLE]\rmenses = 5\r\n"
            "period=29\r\nluteal_phase=13\r\n[GOAL]\r\npregnant=true\r\n"},
        // UTF-16 stays UTF-16 with its own mark and line endings, every other character kept.
        BadFileWriteCase{"Utf16LittleEndianCrLf", utf16(withLineEnding(Good, "\r\n")),
                         utf16(withLineEnding(Written, "\r\n"))},
        BadFileWriteCase{"Utf16BigEndianCr", utf16(withLineEnding(Good, "\r"), Endian::Big),
                         utf16(withLineEnding(Written, "\r"), Endian::Big)},
        BadFileWriteCase{
            "Utf16KeepsCharactersBeyondAscii",
            utf16("; caf@\n" + goodWith("pregnant=false", ""))
                .replace(utf16("@").sliced(2), QByteArray("\xe9\0", 2)),
            utf16("; caf@\n" + Written).replace(utf16("@").sliced(2), QByteArray("\xe9\0", 2))},
        BadFileWriteCase{
            "BadValuesAreReplaced",
            "[LAST_MENSTRUATION]\nMDate=\xff\n[CYCLE]\nmenses=\"4'\nperiod=99999999999\n"
            "luteal_phase=\n[GOAL]\npregnant=True\n",
            Written}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
