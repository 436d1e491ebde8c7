#include "calendar_export/export_choices_file.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>

using namespace Qt::StringLiterals;

// For readable failures; found beside the type it prints.
void PrintTo(const ExportChoices& choices, std::ostream* os) {
    *os << "{folder \"" << choices.folder.toStdString() << "\", reminder ";
    if (choices.reminder.daysBefore)
        *os << *choices.reminder.daysBefore;
    else
        *os << "none";
    *os << ", calendar {\"" << choices.calendar.copyId.toStdString() << "\", "
        << choices.calendar.sequence << ", \"" << choices.calendar.digest.toStdString() << "\"}}";
}

namespace {

constexpr auto FileName = "Zindara.INI";

// The five keys, a comment and a section of someone else's, with Windows line endings,
// so that a write which touches more than its own keys shows.
const QByteArray Stored = "; Zindara\r\n"
                          "[LAST_MENSTRUATION]\r\nMDate=3/1/2010\r\n"
                          "[CYCLE]\r\nmenses=4\r\nperiod=30\r\nluteal_phase=13\r\n"
                          "[GOAL]\r\npregnant=true\r\n"
                          "[Notes]\r\nmood = 'fine'\r\n";

struct LoadCase {
    const char* name;
    const char* section; // appended to the stored file; nullptr: no file at all
    ExportChoices expected;

    friend void PrintTo(const LoadCase& l, std::ostream* os) { *os << l.name; }
};

// The settings file in a scratch folder.
class ExportChoicesTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(FileName); }
    SettingsFile file() const { return SettingsFile(path(), clock); }

    TemporaryDirectory dir;
    FixedClock clock{QDateTime(QDate(2010, 3, 15), QTime(10, 30))};
};

class ExportChoicesLoadTest : public ExportChoicesTest,
                              public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ExportChoicesLoadTest, ReadsTheRememberedChoicesOrTheDefaults) {
    const LoadCase& c = GetParam();
    if (c.section)
        dir.write(FileName, Stored + c.section);

    EXPECT_EQ(ExportChoicesFile(file()).read(), c.expected);
}

const MenstruationReminder None{std::nullopt};

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportChoicesLoadTest,
    ::testing::Values(
        LoadCase{"NoFile", nullptr, {QString(), {2}}}, LoadCase{"NoSection", "", {QString(), {2}}},
        LoadCase{"Both", "[EXPORT]\r\nfolder=/home/a b\r\nreminder_days=5\r\n", {"/home/a b", {5}}},
        LoadCase{"NamesInAnyCase", "[export]\r\nFOLDER= /x \r\nReminder_Days=0\r\n", {"/x", {0}}},
        LoadCase{"NoReminder", "[EXPORT]\r\nreminder_days=none\r\n", {QString(), None}},
        LoadCase{"NoReminderInCapitals", "[EXPORT]\r\nreminder_days=NONE\r\n", {QString(), None}},
        // Kept as written; the export takes it as the nearest end of the range.
        LoadCase{"BeyondTheRange", "[EXPORT]\r\nreminder_days=12\r\n", {QString(), {12}}},
        LoadCase{"NoNumber", "[EXPORT]\r\nreminder_days=two\r\n", {QString(), {2}}},
        LoadCase{"Empty", "[EXPORT]\r\nreminder_days=\r\n", {QString(), {2}}},
        LoadCase{
            "CalendarRevision",
            "[EXPORT]\r\ncalendar_id=0b5e2a64\r\ncalendar_sequence=3\r\ncalendar_digest=ff\r\n",
            {QString(), {2}, {u"0b5e2a64"_s, 3, u"ff"_s}}},
        // A sequence that could not grow starts again.
        LoadCase{"NegativeSequence", "[EXPORT]\r\ncalendar_sequence=-1\r\n", {QString(), {2}}},
        LoadCase{
            "LargestSequence", "[EXPORT]\r\ncalendar_sequence=2147483647\r\n", {QString(), {2}}},
        LoadCase{"SequenceNoNumber", "[EXPORT]\r\ncalendar_sequence=x\r\n", {QString(), {2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportChoicesTest, AddsItsSectionAndKeepsEveryOtherByte) {
    dir.write(FileName, Stored);

    ExportChoicesFile(file()).write({u"/home/user/Documents"_s, {5}});
    EXPECT_EQ(dir.read(FileName),
              Stored + "[EXPORT]\r\nfolder=/home/user/Documents\r\nreminder_days=5\r\n");

    ExportChoicesFile(file()).write({u"/tmp"_s, None});
    EXPECT_EQ(dir.read(FileName), Stored + "[EXPORT]\r\nfolder=/tmp\r\nreminder_days=none\r\n");
    EXPECT_EQ(ExportChoicesFile(file()).read(), (ExportChoices{u"/tmp"_s, None}));
}

TEST_F(ExportChoicesTest, CreatesAMissingFileWithItsSectionOnly) {
    ExportChoicesFile(file()).write({u"/x"_s, {0}});

    EXPECT_EQ(dir.read(FileName), "[EXPORT]\nfolder=/x\nreminder_days=0\n");
}

// The copy id is made once: one in the file is never replaced, so the events imported so
// far keep being replaced by later exports. A sequence of 0 is what no key means.
TEST_F(ExportChoicesTest, KeepsTheCalendarRevisionAndNeverReplacesTheCopyId) {
    dir.write(FileName, Stored);

    ExportChoicesFile(file()).write({QString(), {2}, {u"first"_s, 0, u"d1"_s}});
    EXPECT_EQ(dir.read(FileName),
              Stored + "[EXPORT]\r\ncalendar_id=first\r\ncalendar_digest=d1\r\n");

    ExportChoicesFile(file()).write({QString(), {2}, {u"second"_s, 1, u"d2"_s}});
    EXPECT_EQ(dir.read(FileName), Stored + "[EXPORT]\r\ncalendar_id=first\r\ncalendar_digest=d2\r\n"
                                           "calendar_sequence=1\r\n");
    EXPECT_EQ(ExportChoicesFile(file()).read().calendar,
              (CalendarRevision{u"first"_s, 1, u"d2"_s}));
}

// A file too large to be a settings file keeps no export from proposing: it reads as the
// defaults, and only a write that has something to write is refused.
TEST_F(ExportChoicesTest, FileTooLargeReadsAsTheDefaults) {
    const QByteArray tooLarge = "[EXPORT]\nfolder=/x\n" + QByteArray(ProfileFile::SizeLimit, ';');
    dir.write(FileName, tooLarge);

    EXPECT_EQ(ExportChoicesFile(file()).read(), ExportChoices());
    EXPECT_NO_THROW(ExportChoicesFile(file()).write(ExportChoices()));
    EXPECT_THROW(ExportChoicesFile(file()).write({u"/y"_s, {2}}), Error);
    EXPECT_EQ(dir.read(FileName), tooLarge);
}

// A directory in the file's place refuses every write and reads as no file, so only
// a save that has something to write can fail.
TEST_F(ExportChoicesTest, WritesOnlyWhatTheFileDoesNotHoldYet) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(FileName)));
    EXPECT_NO_THROW(ExportChoicesFile(file()).write({QString(), {2}}));
    try {
        ExportChoicesFile(file()).write({QString(), {3}});
        ADD_FAILURE() << "a changed reminder was not written, yet no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), u"Unable to write to "_s + path());
    }
}

} // namespace
