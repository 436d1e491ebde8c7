/*
 * Checks how single values are read from and written to an INI-style file, down to the exact
 * bytes. The fixture owns a temporary directory and wraps ProfileFile in two helpers, one to read
 * a value and one to write it. Read cases put raw bytes on disk and ask for a value; write cases
 * put raw bytes down, change one key and compare the whole file with the expected bytes. Tables
 * drive the parameterized tests, while the single tests cover missing files, mixed line endings
 * and several writes in a row.
 */
#include "engine/profile_file.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

constexpr auto FileName = "Zindara.INI";
// The fallback handed to value(). No case stores this text, so getting it back shows that the key
// was not found, and a key with an empty value stays distinct from a missing one.
const QString Default = u"<default>"_s;

class ProfileFileTest : public ::testing::Test {
protected:
    // Builds a new object on each call, so a read that follows a write shares no ProfileFile
    // object with it.
    ProfileFile file() const { return ProfileFile(dir.filePath(FileName)); }

    QString readString(const QString& section, const QString& key) const {
        // An empty optional stands for a file too large to read. A missing file still has to give
        // a text, or the missing-file test would fail here.
        const std::optional<ProfileText> text = file().read();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot compile in
        // a function that returns a QString. After a failure the caller gets a null string, which
        // compares equal to an empty one but not to Default.
        EXPECT_TRUE(text.has_value()) << "the file was too large to be read";
        return text ? text->value(section, key, Default) : QString();
    }
    bool writeString(const QString& section, const QString& key, const QString& value) const {
        const auto setValue = [&](ProfileText& text) {
            text.setValue(section, key, value);
            return true;
        };
        // Any result other than Written counts as a failure, so callers assert on this before they
        // look at the file's bytes.
        return file().edit(setValue) == ProfileFile::WriteResult::Written;
    }

    // Tests also use it directly to put bytes down and pick them up without ProfileFile, so a
    // mistake in reading cannot hide one in writing.
    TemporaryDirectory dir;
};

// Reading

struct ReadCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    QByteArray content;
    const char* section;
    const char* key;
    QString expected;

    // gtest finds this friend through the argument's type and shows the case's name in a failure
    // instead of a dump of the object's bytes.
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class ProfileFileReadTest : public ProfileFileTest,
                            public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ProfileFileReadTest, ReadsTheValueByTheProfileRules) {
    const ReadCase& c = GetParam();
    dir.write(FileName, c.content);
    EXPECT_EQ(readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.expected);
}

// 53 characters past the limit of 2047, so the cut has something to remove with or without quotes
// around the value.
const QString LongValue(2100, u'x');

// The length cases fix the order of steps: trim, strip one pair of quotes, then cut to 2047 UTF-16
// units. "4", 2046 blanks and "x" make 2048 units; the cut drops the "x" and the blanks stay,
// since trimming is already over. 2046 "x" and an accented letter of two bytes make exactly 2047
// units, so only the "!" goes. 2046 "x" and an emoji make 2048, but cutting at 2047 would leave
// half a surrogate pair, so the result has 2046.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileFileReadTest,
    ::testing::Values(
        ReadCase{"Plain", "[CYCLE]\nperiod=30\n", "CYCLE", "period", u"30"_s},
        ReadCase{"SectionNameAnyCase", "[cycle]\nperiod=30\n", "CYCLE", "period", u"30"_s},
        ReadCase{"KeyNameAnyCase", "[CYCLE]\nPeriod=30\n", "CYCLE", "period", u"30"_s},
        ReadCase{"BlanksAroundNamesAndValue", "[ CYCLE ]\n  period\t=  30 \t\n", "CYCLE", "period",
                 u"30"_s},
        ReadCase{"CrLfLines", "[CYCLE]\r\nperiod=30\r\n", "CYCLE", "period", u"30"_s},
        ReadCase{"CrLines", "[CYCLE]\rperiod=30\r", "CYCLE", "period", u"30"_s},
        ReadCase{"LoneCrEndsTheValue", "[CYCLE]\r\nperiod=3\r0\r\n", "CYCLE", "period", u"3"_s},
        ReadCase{"ByteOrderMarkBeforeTheFirstSection", "\xef\xbb\xbf[CYCLE]\nperiod=30\n", "CYCLE",
                 "period", u"30"_s},
        ReadCase{"NoFinalNewline", "[CYCLE]\nperiod=30", "CYCLE", "period", u"30"_s},
        ReadCase{"DoubleQuotes", "[CYCLE]\nperiod=\"30\"\n", "CYCLE", "period", u"30"_s},
        ReadCase{"SingleQuotes", "[CYCLE]\nperiod='30'\n", "CYCLE", "period", u"30"_s},
        ReadCase{"QuotesAfterTrimmingKeepInnerBlanks", "[CYCLE]\nperiod= ' 30 ' \n", "CYCLE",
                 "period", u" 30 "_s},
        ReadCase{"OnlyOnePairOfQuotesGoes", "[CYCLE]\nperiod=\"\"30\"\"\n", "CYCLE", "period",
                 u"\"30\""_s},
        ReadCase{"MismatchedQuotesStay", "[CYCLE]\nperiod=\"30'\n", "CYCLE", "period", u"\"30'"_s},
        ReadCase{"OpeningQuoteOnlyStays", "[CYCLE]\nperiod=\"30\n", "CYCLE", "period", u"\"30"_s},
        ReadCase{"LoneQuoteStays", "[CYCLE]\nperiod=\"\n", "CYCLE", "period", u"\""_s},
        ReadCase{"EmptyQuotesGiveEmptyText", "[CYCLE]\nperiod=''\n", "CYCLE", "period", u""_s},
        ReadCase{"EmptyValueIsNotTheDefault", "[CYCLE]\nperiod=\n", "CYCLE", "period", u""_s},
        ReadCase{"BlankValueIsEmpty", "[CYCLE]\nperiod=   \n", "CYCLE", "period", u""_s},
        ReadCase{"EqualsSignsInTheValueStay", "[CYCLE]\nperiod=a=b\n", "CYCLE", "period", u"a=b"_s},
        ReadCase{"Utf8Value", "[CYCLE]\nperiod=Z\xc3\xbcrich\n", "CYCLE", "period",
                 u"Z\u00fcrich"_s},
        ReadCase{"CutAt2047Characters", "[CYCLE]\nperiod=" + LongValue.toUtf8() + "\n", "CYCLE",
                 "period", LongValue.left(2047)},
        ReadCase{"QuotesGoBeforeTheCut", "[CYCLE]\nperiod=\"" + LongValue.toUtf8() + "\"\n",
                 "CYCLE", "period", LongValue.left(2047)},
        ReadCase{"MillionCharactersCutAt2047",
                 "[CYCLE]\nperiod=" + QByteArray(1'000'000, 'x') + "\n", "CYCLE", "period",
                 LongValue.left(2047)},
        ReadCase{"CutLeavesInnerBlanks", "[CYCLE]\nperiod=4" + QByteArray(2046, ' ') + "x\n",
                 "CYCLE", "period", u"4"_s + QString(2046, u' ')},
        ReadCase{"CutCountsUtf16Units", "[CYCLE]\nperiod=" + QByteArray(2046, 'x') + "\xc3\xa9!\n",
                 "CYCLE", "period", QString(2046, u'x') + u"\u00e9"_s},
        ReadCase{"CutNeverSplitsAPair",
                 "[CYCLE]\nperiod=" + QByteArray(2046, 'x') + "\xf0\x9f\x98\x80\n", "CYCLE",
                 "period", QString(2046, u'x')},
        ReadCase{"FirstOfTwoKeys", "[CYCLE]\nperiod=30\nperiod=31\n", "CYCLE", "period", u"30"_s},
        ReadCase{"MissingKey", "[CYCLE]\nmenses=4\n", "CYCLE", "period", Default},
        ReadCase{"MissingSection", "[GOAL]\nperiod=30\n", "CYCLE", "period", Default},
        ReadCase{"KeyOfTheNextSection", "[CYCLE]\nmenses=4\n[GOAL]\nperiod=30\n", "CYCLE", "period",
                 Default},
        ReadCase{"KeyBeforeAnySection", "period=30\n[CYCLE]\nmenses=4\n", "CYCLE", "period",
                 Default},
        ReadCase{"BracketsInALineBeforeTheSection", "note=[CYCLE]\nperiod=1\n[CYCLE]\nperiod=30\n",
                 "CYCLE", "period", u"30"_s},
        ReadCase{"CommentedKey", "[CYCLE]\n;period=30\n", "CYCLE", "period", Default},
        ReadCase{"LineWithoutEqualsSign", "[CYCLE]\nperiod\n", "CYCLE", "period", Default},
        ReadCase{"OtherLinesAround",
                 "; comment\n[GOAL]\npregnant=true\n\n[CYCLE]\n; lengths\n"
                 "menses=4\nperiod=30\n[X]\nperiod=1\n",
                 "CYCLE", "period", u"30"_s},
        ReadCase{"EmptyFile", "", "CYCLE", "period", Default}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFileTest, MissingFileGivesTheDefaultAndStaysMissing) {
    EXPECT_EQ(readString(u"CYCLE"_s, u"period"_s), Default);
    // Reading must leave no file behind; a read that created an empty one would still have given
    // the default above.
    EXPECT_FALSE(dir.exists(FileName));
}

TEST_F(ProfileFileTest, DirectoryInThePlaceOfTheFileGivesTheDefault) {
    // The read that follows has to give a text, not an empty optional, or readString would record
    // a failure of its own.
    ASSERT_TRUE(QDir(dir.path()).mkdir(FileName));
    EXPECT_EQ(readString(u"CYCLE"_s, u"period"_s), Default);
}

// Writing: every case runs on LF and CRLF files; the expected bytes use "\n" for the
// file's own line ending.

struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;

    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

// The bytes of a literal, embedded NULs included.
template <std::size_t N> QByteArray raw(const char (&text)[N]) {
    // N counts the literal's closing NUL, hence N - 1. Without a length QByteArray stops at the
    // first NUL, so the case that begins with \xff\0 would shrink to a single byte.
    return QByteArray(text, N - 1);
}

// Each part sets a trap: a value with blanks and a semicolon, a blank line that ends a section, a
// section name in another case, a commented-out key, the same key in two sections, and a quoted
// value.
const QByteArray Sample = "; Zindara settings, edited by hand\n"
                          "[LAST_MENSTRUATION]\n"
                          "mdate = 2/1/2010 ; old\n"
                          "Other=keep\n"
                          "\n"
                          "[Cycle]\n"
                          ";period=1\n"
                          "Menses=3\n"
                          "[Notes]\n"
                          "menses=9\n"
                          "text=\"quoted\"\n";

// Replaces every match and respects case, so the text to replace must occur exactly once in
// Sample. Text that is not found gives Sample back unchanged, and the case would then expect a
// write that changes nothing.
QByteArray withSample(const char* replaced, const char* replacement) {
    QByteArray bytes = Sample;
    return bytes.replace(replaced, replacement);
}

class ProfileFileWriteTest
    : public ProfileFileTest,
      public ::testing::WithParamInterface<std::tuple<WriteCase, const char*>> {
protected:
    // Works on its own copy, so the shared case stays intact for the next ending. The tables must
    // use \n alone: with the CRLF ending, a \r\n in them would turn into \r\r\n.
    static QByteArray withLineEnding(QByteArray bytes, const char* eol) {
        return bytes.replace("\n", eol);
    }
};

TEST_P(ProfileFileWriteTest, ChangesOnlyTheKeyAndKeepsEveryOtherByte) {
    const auto& [c, eol] = GetParam();
    dir.write(FileName, withLineEnding(c.before, eol));

    // Stops at a failed write, since comparing the bytes afterwards would only add a second,
    // misleading failure.
    ASSERT_TRUE(writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                            QString::fromUtf8(c.value)));

    EXPECT_EQ(dir.read(FileName), withLineEnding(c.after, eol));
}

// Combine runs each case with all three line endings. A replaced value goes whole, so "2/1/2010 ;
// old" leaves nothing behind: the semicolon starts no comment there. A new key goes after the last
// non-blank line of the first section with that name, so Extra=1 lands between Other=keep and the
// blank line. A section name with an invalid UTF-8 byte in it does not match CYCLE, so the period
// below it stays while the one in the next section changes.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileFileWriteTest,
    ::testing::Combine(
        ::testing::Values(
            WriteCase{"ReplaceInPlaceKeepingTheKeySpelling", Sample, "LAST_MENSTRUATION", "MDate",
                      "3/1/2010", withSample("mdate = 2/1/2010 ; old", "mdate = 3/1/2010")},
            WriteCase{"BlanksAroundTheValueStay", "[CYCLE]\nmenses = 4\t\nperiod=30\n", "CYCLE",
                      "menses", "5", "[CYCLE]\nmenses = 5\t\nperiod=30\n"},
            WriteCase{"BlanksOfAnEmptyValueGoBeforeTheNewOne", "[CYCLE]\nmenses=  \n", "CYCLE",
                      "menses", "5", "[CYCLE]\nmenses=  5\n"},
            WriteCase{"ReplaceInSectionOfOtherCase", Sample, "CYCLE", "menses", "5",
                      withSample("Menses=3", "Menses=5")},
            WriteCase{"ReplaceWithEmptyValue", Sample, "Notes", "text", "",
                      withSample("text=\"quoted\"", "text=")},
            WriteCase{"MissingKeyBeforeTheBlankLineEndingItsSection", Sample, "LAST_MENSTRUATION",
                      "Extra", "1", withSample("Other=keep\n", "Other=keep\nExtra=1\n")},
            WriteCase{"MissingKeyBeforeTheNextSectionNotAfterTheComment", Sample, "CYCLE", "period",
                      "30", withSample("Menses=3\n", "Menses=3\nperiod=30\n")},
            WriteCase{"MissingKeyInTheLastSection", Sample, "Notes", "more", "x",
                      Sample + "more=x\n"},
            WriteCase{"MissingSectionAtTheEnd", Sample, "GOAL", "pregnant", "true",
                      Sample + "[GOAL]\npregnant=true\n"},
            WriteCase{"NoFinalNewlineReplace", "[Notes]\ntext=a", "Notes", "text", "b",
                      "[Notes]\ntext=b"},
            WriteCase{"NoFinalNewlineMissingKey", "[Notes]\ntext=a", "Notes", "more", "x",
                      "[Notes]\ntext=a\nmore=x\n"},
            WriteCase{"NoFinalNewlineMissingSection", "[Notes]\ntext=a", "GOAL", "pregnant", "true",
                      "[Notes]\ntext=a\n[GOAL]\npregnant=true\n"},
            WriteCase{"Utf8Value", "[Notes]\ntext=a\n", "Notes", "text", "Z\xc3\xbcrich",
                      "[Notes]\ntext=Z\xc3\xbcrich\n"},
            WriteCase{"DuplicateSectionsReplaceInTheFirstOnly",
                      "[Cycle]\nmenses=3\n[Notes]\nx=1\n[CYCLE]\nmenses=9\nperiod=8\n", "CYCLE",
                      "menses", "5",
                      "[Cycle]\nmenses=5\n[Notes]\nx=1\n[CYCLE]\nmenses=9\nperiod=8\n"},
            WriteCase{"DuplicateSectionsGetAMissingKeyInTheFirst",
                      "[Cycle]\nmenses=3\n[Notes]\nx=1\n[CYCLE]\nmenses=9\nperiod=8\n", "CYCLE",
                      "period", "30",
                      "[Cycle]\nmenses=3\nperiod=30\n[Notes]\nx=1\n[CYCLE]\nmenses=9\nperiod=8\n"},
            WriteCase{"DuplicateKeysReplaceTheFirstOnly", "[CYCLE]\nperiod=1\nPERIOD=2\nperiod=3\n",
                      "CYCLE", "period", "30", "[CYCLE]\nperiod=30\nPERIOD=2\nperiod=3\n"},
            WriteCase{"KeyBeforeAnySectionStays", "period=1\n[CYCLE]\nmenses=3\n", "CYCLE",
                      "period", "30", "period=1\n[CYCLE]\nmenses=3\nperiod=30\n"},
            WriteCase{"ByteOrderMarkStaysOnReplace", "\xef\xbb\xbf[CYCLE]\nperiod=1\n", "CYCLE",
                      "period", "30", "\xef\xbb\xbf[CYCLE]\nperiod=30\n"},
            WriteCase{"ByteOrderMarkStaysOnMissingKey", "\xef\xbb\xbf[CYCLE]\nmenses=3\n", "CYCLE",
                      "period", "30", "\xef\xbb\xbf[CYCLE]\nmenses=3\nperiod=30\n"},
            WriteCase{"ByteOrderMarkStaysOnMissingSection", "\xef\xbb\xbf; note\n[CYCLE]\nmenses=3",
                      "GOAL", "pregnant", "true",
                      "\xef\xbb\xbf; note\n[CYCLE]\nmenses=3\n[GOAL]\npregnant=true\n"},
            WriteCase{"ByteOrderMarkOfAnAppendedFileStays",
                      "[Notes]\nx=1\n\xef\xbb\xbf[CYCLE]\nperiod=1\n", "CYCLE", "period", "30",
                      "[Notes]\nx=1\n\xef\xbb\xbf[CYCLE]\nperiod=30\n"},
            // Not FF FE at the very start, which is UTF-16's byte order mark.
            WriteCase{"InvalidUtf8AndNulBytesElsewhereStay",
                      raw("\xff\0\xfe\n[CYC\xffLE]\nperiod=\xc0\xb0\n[CYCLE]\nmenses=\0\xe2\n"
                          "period=\0 1\n"),
                      "CYCLE", "period", "30",
                      raw("\xff\0\xfe\n[CYC\xffLE]\nperiod=\xc0\xb0\n[CYCLE]\nmenses=\0\xe2\n"
                          "period=30\n")}),
        ::testing::Values("\n", "\r\n", "\r")),
    [](const auto& info) {
        // The parameter is a const char*; as a string_view it is compared by content, where == on
        // the pointers would compare addresses.
        const std::string_view eol = std::get<1>(info.param);
        // Combine repeats each case name once per ending, and gtest needs distinct names, so the
        // suffix tells them apart. Control characters could not stand in a test name themselves.
        const char* suffix = eol == "\n" ? "_Lf" : eol == "\r\n" ? "_CrLf" : "_Cr";
        return std::string(std::get<0>(info.param).name) + suffix;
    });

// In a file of mixed endings every line keeps its own; new lines take the first line's.
struct MixedStep {
    const char* section;
    const char* key;
    const char* value;
    // The whole file after this step, which is also what the next step starts from.
    QByteArray after;
};

// The first line ends in CRLF, so each added line does too: period=30 gets \r\n although menses=3
// above it ends in \n. Replacing menses keeps its \n. The last line, y=2, has no ending and first
// receives \r\n before [GOAL] can follow it.
TEST_F(ProfileFileTest, MixedLineEndingsStayAndNewLinesTakeTheFirstOne) {
    dir.write(FileName, "[A]\r\nx=1\n[CYCLE]\rmenses=3\n\r\n[B]\ry=2");
    const MixedStep steps[] = {
        {"CYCLE", "period", "30", "[A]\r\nx=1\n[CYCLE]\rmenses=3\nperiod=30\r\n\r\n[B]\ry=2"},
        {"CYCLE", "menses", "5", "[A]\r\nx=1\n[CYCLE]\rmenses=5\nperiod=30\r\n\r\n[B]\ry=2"},
        {"GOAL", "pregnant", "true",
         "[A]\r\nx=1\n[CYCLE]\rmenses=5\nperiod=30\r\n\r\n[B]\ry=2\r\n[GOAL]\r\npregnant=true\r\n"},
        {"B", "z", "3",
         "[A]\r\nx=1\n[CYCLE]\rmenses=5\nperiod=30\r\n\r\n[B]\ry=2\r\nz=3\r\n[GOAL]\r\n"
         "pregnant=true\r\n"},
    };
    // The steps build on one another in a single file, so their order matters: z=3 can land
    // between y=2 and [GOAL] only because the step before added that section.
    for (const MixedStep& step : steps) {
        // Names the step in any failure below, for example "CYCLE/period", since all steps share
        // one test.
        SCOPED_TRACE(std::string(step.section) + "/" + step.key);
        ASSERT_TRUE(writeString(QString::fromUtf8(step.section), QString::fromUtf8(step.key),
                                QString::fromUtf8(step.value)));
        EXPECT_EQ(dir.read(FileName), step.after);
        // Reading back as well shows that the reader accepts the mixed endings, which the byte
        // comparison alone does not.
        EXPECT_EQ(readString(QString::fromUtf8(step.section), QString::fromUtf8(step.key)),
                  QString::fromUtf8(step.value));
    }
}

TEST_F(ProfileFileTest, MissingFileIsCreatedWithLfLines) {
    ASSERT_TRUE(writeString(u"GOAL"_s, u"pregnant"_s, u"true"_s));
    // The second write finds the file made by the first and adds its section at the end, with no
    // blank line between the two.
    ASSERT_TRUE(writeString(u"CYCLE"_s, u"menses"_s, u"5"_s));
    EXPECT_EQ(dir.read(FileName), QByteArray("[GOAL]\npregnant=true\n[CYCLE]\nmenses=5\n"));
}

TEST_F(ProfileFileTest, FileWithoutLineEndsGetsLfLines) {
    using Bytes = std::pair<QByteArray, QByteArray>;
    // With no line ending to copy, the new lines fall back to \n. A lone "[GOAL]" already counts
    // as the section, so it gets its ending and the key but no second header. A lone byte order
    // mark stays in front of the new header.
    for (const auto& [before, after] :
         {Bytes("", "[GOAL]\npregnant=true\n"), Bytes("[GOAL]", "[GOAL]\npregnant=true\n"),
          Bytes("; note", "; note\n[GOAL]\npregnant=true\n"),
          Bytes("\xef\xbb\xbf", "\xef\xbb\xbf[GOAL]\npregnant=true\n")}) {
        dir.write(FileName, before);
        ASSERT_TRUE(writeString(u"GOAL"_s, u"pregnant"_s, u"true"_s));
        EXPECT_EQ(dir.read(FileName), after);
    }
}

TEST_F(ProfileFileTest, WrittenValueReadsBack) {
    dir.write(FileName, Sample);
    // Sample has only a commented-out period in [Cycle], so this adds a line spelled PERIOD. The
    // read below asks with other capitals for both names and must still find it.
    ASSERT_TRUE(writeString(u"cycle"_s, u"PERIOD"_s, u"31"_s));
    EXPECT_EQ(readString(u"CYCLE"_s, u"period"_s), u"31"_s);
    // The key of the same name in [Notes] was never the target and keeps its value.
    EXPECT_EQ(readString(u"Notes"_s, u"menses"_s), u"9"_s);
}

} // namespace
