/*
 * Checks the operations of ProfileText that treat a section as a list of key lines: listing them,
 * removing some by index and inserting one at an index. Everything happens in memory, with no file
 * involved. Each edit case parses bytes, runs one edit and compares the complete output, so a
 * change to any other line shows up as well. The indices are those of keyLines(): they run on
 * through all sections of the name.
 */
#include "engine/profile_text.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr auto List = u"LIST";

QByteArray bytesOf(const ProfileText& text) {
    // The fallback equals no expected output, so a text that cannot be turned into bytes fails the
    // comparison instead of throwing.
    return text.fileBytes().value_or("<not writable>");
}

TEST(ProfileKeyLinesTest, EverySectionOfTheNameInTheOrderTheLinesStand) {
    // Comments, blank lines and lines without an equals sign are left out. Keys keep their
    // spelling, while the blanks and quotes around B and its value go. An empty value still counts
    // as a line.
    const ProfileText text(QByteArrayLiteral("[LIST]\r\n"
                                             "a=1\r\n"
                                             "; a comment\r\n"
                                             "\r\n"
                                             " B = \"2\" \r\n"
                                             "[OTHER]\r\n"
                                             "a=9\r\n"
                                             "[list]\r\n"
                                             "a=3\r\n"
                                             "no equals sign\r\n"
                                             "c=\r\n"));
    QList<std::pair<QString, QString>> lines;
    for (const ProfileText::KeyLine& line : text.keyLines(List))
        lines.append({line.key, line.value});
    EXPECT_EQ(lines, (QList<std::pair<QString, QString>>{
                         {u"a"_s, u"1"_s}, {u"B"_s, u"2"_s}, {u"a"_s, u"3"_s}, {u"c"_s, u""_s}}));
    EXPECT_TRUE(ProfileText().keyLines(List).isEmpty());
    // A key's own value still comes from the first section of the name only.
    EXPECT_EQ(text.value(List, u"c", u"<default>"_s), u"<default>"_s);
}

struct EditCase {
    const char* name;
    QByteArray before;
    // Takes the text by reference and changes it in place; the test then reads the result from the
    // same object.
    std::function<void(ProfileText&)> edit;
    QByteArray after;

    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class ProfileKeyLinesEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(ProfileKeyLinesEditTest, ChangesOnlyTheLinesItTouches) {
    const EditCase& c = GetParam();
    ProfileText text(c.before);
    c.edit(text);
    EXPECT_EQ(bytesOf(text), c.after);
}

// Here a is index 0, b is 1 and c is 2, although c stands in the second [LIST]; x belongs to
// another section and has no index.
const QByteArray TwoSections("[LIST]\r\n"
                             "a=1\r\n"
                             "b=2\r\n"
                             "[OTHER]\r\n"
                             "x=0\r\n"
                             "[LIST]\r\n"
                             "c=3\r\n"
                             "\r\n");

// An insert index equal to the number of key lines appends: with three lines, index 3 puts n=5
// after c=3 and before the blank line that follows it. New lines take the file's own ending, down
// to the lone \r of the last case.
INSTANTIATE_TEST_SUITE_P(
    Edits, ProfileKeyLinesEditTest,
    ::testing::Values(
        EditCase{"RemoveWithItsEnding", TwoSections,
                 [](ProfileText& text) { text.removeKeyLines(List, {1}); },
                 "[LIST]\r\na=1\r\n[OTHER]\r\nx=0\r\n[LIST]\r\nc=3\r\n\r\n"},
        EditCase{"RemoveFromTheSecondSection", TwoSections,
                 [](ProfileText& text) { text.removeKeyLines(List, {2}); },
                 "[LIST]\r\na=1\r\nb=2\r\n[OTHER]\r\nx=0\r\n[LIST]\r\n\r\n"},
        EditCase{"RemoveTheLastLineWithoutEnding", "[LIST]\na=1\nb=2",
                 [](ProfileText& text) { text.removeKeyLines(List, {1}); }, "[LIST]\na=1\n"},
        EditCase{"RemoveSeveralAcrossTheSections", TwoSections,
                 [](ProfileText& text) {
                     // Both indices refer to the list before the edit, so a and c go. Renumbering
                     // after the first removal would leave only indices 0 and 1, and 2 would match
                     // nothing.
                     text.removeKeyLines(List, {0, 2});
                 },
                 "[LIST]\r\nb=2\r\n[OTHER]\r\nx=0\r\n[LIST]\r\n\r\n"},
        EditCase{"RemoveNone", TwoSections,
                 [](ProfileText& text) { text.removeKeyLines(List, {}); }, TwoSections},
        EditCase{"InsertBeforeALine", TwoSections,
                 [](ProfileText& text) { text.insertKeyLine(List, 1, u"n", u"5"); },
                 "[LIST]\r\na=1\r\nn=5\r\nb=2\r\n[OTHER]\r\nx=0\r\n[LIST]\r\nc=3\r\n\r\n"},
        EditCase{"InsertAtTheEndOfTheLastSectionBeforeItsBlankLines", TwoSections,
                 [](ProfileText& text) { text.insertKeyLine(List, 3, u"n", u"5"); },
                 "[LIST]\r\na=1\r\nb=2\r\n[OTHER]\r\nx=0\r\n[LIST]\r\nc=3\r\nn=5\r\n\r\n"},
        EditCase{"InsertAfterALastLineWithoutEnding", "[LIST]\na=1",
                 [](ProfileText& text) { text.insertKeyLine(List, 1, u"n", u"5"); },
                 "[LIST]\na=1\nn=5\n"},
        EditCase{"InsertIntoAnEmptySection", "[LIST]\r\n[OTHER]\r\nx=0\r\n",
                 [](ProfileText& text) { text.insertKeyLine(List, 0, u"n", u"5"); },
                 "[LIST]\r\nn=5\r\n[OTHER]\r\nx=0\r\n"},
        EditCase{"InsertOpensTheMissingSectionAtTheEnd", "[OTHER]\rx=0",
                 [](ProfileText& text) { text.insertKeyLine(List, 0, u"n", u"5"); },
                 "[OTHER]\rx=0\r[LIST]\rn=5\r"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
