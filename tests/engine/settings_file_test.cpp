/*
 * Runs a settings file in INI form through its loads and writes, against real files in a temporary
 * directory and with a clock fixed to one day. Loading has two steps: `LoadSettings` stores the
 * lengths and the goal and hands back the date as text, then `ConvertDate` turns that text into a
 * date. Most load tests start from recognisable previous values, so a failed load shows how far it
 * got. The write tests compare the resulting bytes, and those for refused writes also check that
 * nothing on disk changed. One table of writers drives the tests that must hold for each way of
 * writing. Expected dates such as 3/1/2010 rely on American English as the user's locale, except
 * where a test sets another.
 */
#include "calendar_export/export_choices_file.h"
#include "command_line/sent_reminders_file.h"
#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/engine/file_events.h"
#include "tests/engine/file_system_entries.h"
#include "tests/engine/loaded_settings.h"
#include "tests/engine/occupants.h"
#include "tests/engine/plain_date_writes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/settings_load.h"
#include "tests/support/temporary_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// The day the fixed clock reports, and so the date expected wherever a file holds none.
const QDate Today(2010, 3, 15);

// Values unlike any the files below hold, so every field shows whether a load reached it.
CycleSettings previousSettings() {
    return {DateValue::fromDate(QDate(2000, 1, 2)), 7, 8, 9, false};
}

// Parameters come in the order date, period, luteal phase, menses, goal, but the text puts menses
// before period. The lines therefore do not follow the order of the load: with a bad period, the
// menses line above it is still not taken over. Values are pasted in as they are, so a caller can
// pass blanks or quotes of its own.
QByteArray settingsText(const char* mdate, const char* period, const char* luteal,
                        const char* menses, const char* pregnant) {
    return QByteArray("[LAST_MENSTRUATION]\nMDate=") + mdate + "\n[CYCLE]\nmenses=" + menses +
           "\nperiod=" + period + "\nluteal_phase=" + luteal + "\n[GOAL]\npregnant=" + pregnant +
           "\n";
}

// Gives each test its own directory, clock and settings file object. The file does not exist until
// a test writes it.
class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(SettingsFile::FileName); }
    void writeFile(const QByteArray& bytes) const { dir.write(SettingsFile::FileName, bytes); }
    QByteArray fileBytes() const { return dir.read(SettingsFile::FileName); }

    // The error text of a load from `previousSettings()`, if it failed, and what it left.
    std::pair<std::optional<QString>, Loaded> load() const {
        // Declared outside the `try` so that the catch block can still return what a failed load
        // had stored before it stopped.
        CycleSettings settings = previousSettings();
        try {
            loadSettings(file, settings);
        } catch (const Error& error) {
            return {error.text(), loaded(settings)};
        }
        return {std::nullopt, loaded(settings)};
    }

    TemporaryDirectory dir;
    FixedClock clock{QDateTime(Today, QTime(10, 30))};
    // Must stay below `dir` and `clock`: members are initialised in the order of declaration, and
    // this one uses both, `dir` by way of `path()`.
    SettingsFile file{path(), clock};
};

TEST_F(SettingsFileTest, MissingFileLoadsTheDefaultsAndIsNotCreated) {
    const auto [error, settings] = load();
    EXPECT_EQ(error, std::nullopt);
    // `Loaded` lists date, period, luteal phase, menses and goal. Each default here differs from
    // its counterpart in `previousSettings()`, so a field the load had skipped would show.
    EXPECT_EQ(settings, (Loaded{Today, 28, 14, 1, true}));
    EXPECT_FALSE(dir.exists(SettingsFile::FileName));
}

TEST_F(SettingsFileTest, CompleteFileLoadsEveryValueAsAWholeDay) {
    // The blanks around the 4 are deliberate: they are dropped before the conversion, which itself
    // refuses blanks between digits.
    writeFile(settingsText("3/1/2010", "30", "12", " 4 ", "true"));
    CycleSettings settings = previousSettings();
    loadSettings(file, settings);
    EXPECT_EQ(loaded(settings), (Loaded{QDate(2010, 3, 1), 30, 12, 4, true}));
    // `Loaded` holds only the calendar day, so the `DateValue` itself is compared as well, with
    // one made from a date alone.
    EXPECT_EQ(settings.MDate, DateValue::fromDate(QDate(2010, 3, 1)));
}

// A failure ends the load at its step: earlier fields are loaded, later ones keep their
// previous values.
struct FailureCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores, and
    // must be unique within the suite.
    const char* name;
    QByteArray content;
    QString error;
    // The whole state after the failure, fields from the file and fields from before mixed.
    Loaded after;

    // GoogleTest finds this by argument-dependent lookup and prints the name instead of a dump of
    // the struct.
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileFailureTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SettingsFileFailureTest, KeepsWhatWasLoadedBeforeTheFailure) {
    const FailureCase& c = GetParam();
    writeFile(c.content);
    const auto [error, settings] = load();
    // An empty optional never equals a text, so a load that wrongly succeeds fails here too.
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(settings, c.after);
}

// The untouched state in the form results are compared in; the cases below take from it the fields
// a load must not reach.
const Loaded Previous = loaded(previousSettings());

// Together the cases fix the order of the load: period, luteal phase, menses, goal, date. A bad
// menses, for example, leaves 30 and 12 from the file but 9 and the old goal from before. In the
// second case the date is bad as well, yet the period's message is the one reported, because the
// period comes first. A key that is present but empty is an error and does not fall back to the
// default. The quotes around "1 2" are gone from the message: they are removed before the
// conversion.
INSTANTIATE_TEST_SUITE_P(
    LoadOrder, SettingsFileFailureTest,
    ::testing::Values(FailureCase{"BadPeriodChangesNothing",
                                  settingsText("3/1/2010", "x", "12", "4", "true"),
                                  u"'x' is not a valid integer value"_s, Previous},
                      FailureCase{"EmptyPeriodChangesNothing",
                                  settingsText("bad", "", "12", "4", "true"),
                                  u"'' is not a valid integer value"_s, Previous},
                      FailureCase{"BadLutealPhaseKeepsThePeriod",
                                  settingsText("3/1/2010", "30", "\"1 2\"", "4", "true"),
                                  u"'1 2' is not a valid integer value"_s,
                                  {Previous.MDate, 30, 8, 9, false}},
                      FailureCase{"BadMensesKeepsPeriodAndLutealPhase",
                                  settingsText("3/1/2010", "30", "12", "four", "true"),
                                  u"'four' is not a valid integer value"_s,
                                  {Previous.MDate, 30, 12, 9, false}},
                      FailureCase{"BadDateKeepsTheLengthsAndTheGoal",
                                  settingsText("2010-03-01", "30", "12", "4", "true"),
                                  u"'2010-03-01' is not a valid date"_s,
                                  {Previous.MDate, 30, 12, 4, true}},
                      FailureCase{"EmptyDate",
                                  settingsText("", "30", "12", "4", "true"),
                                  u"'' is not a valid date"_s,
                                  {Previous.MDate, 30, 12, 4, true}},
                      FailureCase{"ImpossibleDate",
                                  settingsText("2/30/2010", "30", "12", "4", "true"),
                                  u"'2/30/2010' is not a valid date"_s,
                                  {Previous.MDate, 30, 12, 4, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, LoadTakesLengthsAndGoalAndLeavesTheDateToConvert) {
    writeFile(settingsText("3/1/2010", "30", "12", "4", "true"));
    CycleSettings settings = previousSettings();
    // Unlike `loadSettings`, this call leaves `MDate` as it was. A caller that wants the date must
    // convert the returned value and store it.
    const StoredDate stored = file.LoadSettings(settings);
    EXPECT_EQ(loaded(settings), (Loaded{Previous.MDate, 30, 12, 4, true}));
    EXPECT_EQ(stored.text, u"3/1/2010"_s);
    EXPECT_EQ(SettingsFile::ConvertDate(stored).date(), QDate(2010, 3, 1));
}

// The split lets a caller keep the lengths and the goal when just the date is unusable: they are
// already in `settings` before `ConvertDate` can throw.
TEST_F(SettingsFileTest, ABadDateFailsOnlyInItsConversionButABadLengthFailsTheLoad) {
    CycleSettings settings = previousSettings();
    writeFile(settingsText("bad", "30", "12", "4", "true"));
    const StoredDate stored = file.LoadSettings(settings);
    EXPECT_EQ(loaded(settings), (Loaded{Previous.MDate, 30, 12, 4, true}));
    EXPECT_THROW(SettingsFile::ConvertDate(stored), Error);

    // The date is valid this time, so the exception can come only from the lone minus sign given
    // for menses.
    writeFile(settingsText("3/1/2010", "30", "12", "-", "true"));
    EXPECT_THROW(file.LoadSettings(settings), Error);
}

// Integers: an optional sign and decimal digits within 32 bits, stored as the low 16 bits.
struct IntegerCase {
    // Pasted unquoted after `period=`, and expected unchanged inside the error message.
    const char* text;
    std::optional<int> stored; // empty: the conversion fails

    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class SettingsFileIntegerTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(SettingsFileIntegerTest, PeriodConvertsOrFailsWithItsText) {
    const IntegerCase& c = GetParam();
    // The period is the only key in the file. The other fields take their defaults on success, so
    // just the period is checked there.
    writeFile(QByteArray("[CYCLE]\nperiod=") + c.text + "\n");
    const auto [error, settings] = load();
    if (c.stored) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(settings.CycleLength, *c.stored);
    } else {
        // Read as UTF-8 because two of the cases hold digits outside ASCII.
        EXPECT_EQ(error, u"'%1' is not a valid integer value"_s.arg(QString::fromUtf8(c.text)));
        // The period is converted before anything else is stored, so its failure must leave every
        // field as it was.
        EXPECT_EQ(settings, Previous);
    }
}

// The range is checked on the 32-bit value, and only then are the low 16 bits kept. So -1
// (0xFFFFFFFF) is stored as 65535, 65537 (0x10001) as 1, 2147483647 (0x7FFFFFFF) as 65535 and
// -2147483648 (0x80000000) as 0. One step beyond either end, 2147483648 and -2147483649, is an
// error and does not wrap. Signs without digits, double or trailing signs, hexadecimal, exponents,
// thousands separators and fractions are refused, and so are digits of other scripts. The tests
// are named by index because these texts cannot serve as test names.
INSTANTIATE_TEST_SUITE_P(
    Conversions, SettingsFileIntegerTest,
    ::testing::Values(IntegerCase{"28", 28}, IntegerCase{"0", 0}, IntegerCase{"007", 7},
                      IntegerCase{"+5", 5}, IntegerCase{"-0", 0}, IntegerCase{"-1", 65535},
                      IntegerCase{"65535", 65535}, IntegerCase{"65536", 0}, IntegerCase{"65537", 1},
                      IntegerCase{"2147483647", 65535}, IntegerCase{"-2147483648", 0},
                      IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt},
                      IntegerCase{"99999999999999999999", std::nullopt},
                      IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
                      IntegerCase{"+-5", std::nullopt}, IntegerCase{"5-", std::nullopt},
                      IntegerCase{"4 4", std::nullopt}, IntegerCase{"12a", std::nullopt},
                      IntegerCase{"1e3", std::nullopt}, IntegerCase{"0x10", std::nullopt},
                      IntegerCase{"1,000", std::nullopt}, IntegerCase{"2.5", std::nullopt},
                      IntegerCase{"\xd9\xa3", std::nullopt},      // an Arabic-Indic three
                      IntegerCase{"\xef\xbc\x95", std::nullopt}), // a full-width five
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Only the exact text "true" means the goal to conceive.
struct GoalCase {
    // The line is given whole so that a case can vary the key's spelling, the blanks and the
    // quotes, or leave the key out.
    const char* line; // the whole line under [GOAL]
    bool conceive;

    friend void PrintTo(const GoalCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class SettingsFileGoalTest : public SettingsFileTest,
                             public ::testing::WithParamInterface<GoalCase> {};

TEST_P(SettingsFileGoalTest, PregnantMeansConceiveOnlyForExactlyTrue) {
    writeFile(QByteArray("[GOAL]\n") + GetParam().line + "\n");
    CycleSettings settings = previousSettings();
    // Starts from the opposite of the expected goal, so the test passes only if the load really
    // assigns the field.
    settings.GoalConceive = !GetParam().conceive;
    loadSettings(file, settings);
    EXPECT_EQ(settings.GoalConceive, GetParam().conceive);
}

// The key matches in any case, but the value does not: `PREGNANT = true ` counts as true and
// `pregnant=True` does not. Blanks and quotes around the value are removed before the comparison.
// A missing key (`other=1`) gives the default, true, whereas a key with an empty value gives
// false.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsFileGoalTest,
    ::testing::Values(GoalCase{"pregnant=true", true}, GoalCase{"PREGNANT = true ", true},
                      GoalCase{"pregnant=\"true\"", true}, GoalCase{"other=1", true},
                      GoalCase{"pregnant=True", false}, GoalCase{"pregnant=TRUE", false},
                      GoalCase{"pregnant=1", false}, GoalCase{"pregnant=", false},
                      GoalCase{"pregnant=false", false}, GoalCase{"pregnant=truely", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Writing

const QByteArray HandEdited = "; written by hand\r\n"
                              "[GOAL]\r\n"
                              "Pregnant = true\r\n"
                              "\r\n"
                              "[cycle]\r\n"
                              "PERIOD=30 ; long\r\n"
                              "menses=2\r\n"
                              "[Other]\r\n"
                              "luteal_phase=99";

// The input mixes what an edit by hand can leave: Windows line ends, keys and sections in other
// cases, a missing key, and a last line without an end. Existing keys keep their place and
// spelling, and the new value replaces everything after the equals sign, `; long` included. The
// missing `luteal_phase` goes to the end of `[cycle]`; the key of the same name under `[Other]` is
// not mistaken for it. The last line gets its line end before the new section is appended, and
// added lines use CRLF like the rest.
TEST_F(SettingsFileTest, WriteCycleParametersKeepsEveryOtherByte) {
    writeFile(HandEdited);
    // The lengths are passed as menses, period, luteal phase, which is not the order of `Loaded`:
    // {5, 29, 13} here would load as 29, 13, 5.
    writeCycleParameters(file, DateValue::fromDate(QDate(2010, 3, 1)), {5, 29, 13});
    EXPECT_EQ(fileBytes(), QByteArray("; written by hand\r\n"
                                      "[GOAL]\r\n"
                                      "Pregnant = true\r\n"
                                      "\r\n"
                                      "[cycle]\r\n"
                                      "PERIOD=29\r\n"
                                      "menses=5\r\n"
                                      "luteal_phase=13\r\n"
                                      "[Other]\r\n"
                                      "luteal_phase=99\r\n"
                                      "[LAST_MENSTRUATION]\r\n"
                                      "MDate=3/1/2010\r\n"
                                      "MDateLocale=en\r\n"));
}

TEST_F(SettingsFileTest, NewFileGetsItsSectionsInTheOrderOfTheFirstWrites) {
    // The time of day is not stored; 18:00 on 1 March is written as 3/1/2010 alone. A file made
    // from nothing gets plain newlines.
    writeCycleParameters(file, DateValue::fromDateAndTime(QDate(2010, 3, 1), QTime(18, 0)),
                         {5, 28, 14});
    file.WriteGoal(false);
    EXPECT_EQ(fileBytes(), QByteArray("[LAST_MENSTRUATION]\n"
                                      "MDate=3/1/2010\n"
                                      "MDateLocale=en\n"
                                      "[CYCLE]\n"
                                      "menses=5\n"
                                      "period=28\n"
                                      "luteal_phase=14\n"
                                      "[GOAL]\n"
                                      "pregnant=false\n"));
}

TEST_F(SettingsFileTest, WritersReplaceTheirKeysAndLeaveMemoryAlone) {
    writeCycleParameters(file, DateValue::fromDate(QDate(2010, 3, 1)), {5, 28, 14});
    file.WriteGoal(false);
    // One minute before midnight must still be written as 31 December, without rounding to the
    // next day.
    writeLastMenstruation(file, DateValue::fromDateAndTime(QDate(2009, 12, 31), QTime(23, 59)));
    file.WriteGoal(true);
    // The second writes replace values where they stand: no key appears twice and the sections
    // keep their order.
    EXPECT_EQ(fileBytes(), QByteArray("[LAST_MENSTRUATION]\n"
                                      "MDate=12/31/2009\n"
                                      "MDateLocale=en\n"
                                      "[CYCLE]\n"
                                      "menses=5\n"
                                      "period=28\n"
                                      "luteal_phase=14\n"
                                      "[GOAL]\n"
                                      "pregnant=true\n"));
    EXPECT_EQ(load().second, (Loaded{QDate(2009, 12, 31), 28, 14, 5, true}));
}

TEST_F(SettingsFileTest, GoalAloneOnAMachineWithoutAFileLeavesTheOtherDefaults) {
    file.WriteGoal(false);
    // A write adds only the section it needs. Keys left out stay open to the defaults, so the date
    // still follows the clock on the next load.
    EXPECT_EQ(fileBytes(), QByteArray("[GOAL]\npregnant=false\n"));
    EXPECT_EQ(load().second, (Loaded{Today, 28, 14, 1, false}));
}

// The goal is true here while the goal writer of these tests stores false, so a write that slipped
// through would change the bytes.
const QByteArray Untouched = "[GOAL]\npregnant=true\n";

// A date is read in the locale it was written in: the file names that locale beside the
// date. "01/03/2010" written in French is 1 March in American English too, not 3 January.
struct LocaleCase {
    const char* name;
    QLocale writer;
    QLocale reader;
    // UTF-8 bytes, since a locale may write digits outside ASCII.
    const char* written; // the date text the writer's locale gives 2010-03-01
    // The locale name expected in `MDateLocale`. It is no longer than needed to tell the locale
    // apart: `fr` for France, but `en-GB` for Britain, whose day-first dates plain `en` would
    // misread.
    const char* recorded;

    friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileLocaleTest : public SettingsFileTest,
                               public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(SettingsFileLocaleTest, DateWrittenInOneLocaleReadsAsTheSameDayInAnother) {
    const LocaleCase& c = GetParam();
    {
        // Holds for this block only, so that the reader's locale below is set after the writer's
        // has ended.
        const ScopedLocale locale(c.writer);
        writeLastMenstruation(file, DateValue::fromDate(QDate(2010, 3, 1)));
    }
    // Comparing the whole file also shows that the locale is recorded directly after its date.
    EXPECT_EQ(fileBytes(), QByteArray("[LAST_MENSTRUATION]\nMDate=") + c.written +
                               "\nMDateLocale=" + c.recorded + "\n");

    const ScopedLocale locale(c.reader);
    const auto [error, settings] = load();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(settings.MDate, QDate(2010, 3, 1));
}

const QLocale France(QLocale::French, QLocale::France);
const QLocale UnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale Britain(QLocale::English, QLocale::UnitedKingdom);
const QLocale Germany(QLocale::German, QLocale::Germany);
const QLocale Egypt(QLocale::Arabic, QLocale::Egypt);
const QLocale Japan(QLocale::Japanese, QLocale::Japan);
// The script has to be named, because Serbian is written in Cyrillic by default; without it the
// recorded name would not lead back to this locale.
const QLocale SerbianLatin(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);

// In most cases the reader's own date format differs from the writer's, so a load that ignored the
// recorded name would fail or give another day: `3/1/2010`, written in American English, would be
// 3 January to a French reader. The Arabic case writes the date in the locale's own digits, which
// the recorded locale makes readable, although the lengths accept ASCII digits alone. `SameLocale`
// is the plain round trip.
INSTANTIATE_TEST_SUITE_P(
    Locales, SettingsFileLocaleTest,
    ::testing::Values(
        LocaleCase{"FrenchReadInAmericanEnglish", France, UnitedStates, "01/03/2010", "fr"},
        LocaleCase{"AmericanEnglishReadInFrench", UnitedStates, France, "3/1/2010", "en"},
        LocaleCase{"BritishReadInAmericanEnglish", Britain, UnitedStates, "01/03/2010", "en-GB"},
        LocaleCase{"GermanReadInJapanese", Germany, Japan, "01.03.2010", "de"},
        LocaleCase{"ArabicDigitsReadInFrench", Egypt, France,
                   "\xd9\xa1\xe2\x80\x8f/\xd9\xa3\xe2\x80\x8f/\xd9\xa2\xd9\xa0\xd9\xa1\xd9\xa0",
                   "ar"},
        LocaleCase{"ScriptOfTheLocaleIsKept", SerbianLatin, UnitedStates, "1.3.2010.", "sr-Latn"},
        LocaleCase{"CLocaleReadInGerman", QLocale::c(), Germany, "1 Mar 2010", "C"},
        LocaleCase{"SameLocale", France, France, "01/03/2010", "fr"}),
    [](const auto& info) { return std::string(info.param.name); });

// The date's locale decides, where the file names one Qt knows; a file without it, or
// with a name Qt does not know, is read in the user's locale. A hand edit of the date in
// the locale the file names keeps working.
struct RecordedLocaleCase {
    const char* name;
    // Carries its own line ends, because the test adds none.
    const char* dateLines;     // the lines under [LAST_MENSTRUATION]
    std::optional<QDate> read; // in American English; empty: not a valid date

    friend void PrintTo(const RecordedLocaleCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileRecordedLocaleTest : public SettingsFileTest,
                                       public ::testing::WithParamInterface<RecordedLocaleCase> {};

TEST_P(SettingsFileRecordedLocaleTest, ReadsTheDateInTheLocaleTheFileNames) {
    const RecordedLocaleCase& c = GetParam();
    writeFile(QByteArray("[LAST_MENSTRUATION]\n") + c.dateLines);
    const auto [error, settings] = load();
    if (c.read) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(settings.MDate, *c.read);
    } else {
        EXPECT_TRUE(error.has_value());
        // A date that fails to convert leaves the previous one in place; today is used only when
        // the key is missing.
        EXPECT_EQ(settings.MDate, previousSettings().MDate.date());
    }
}

// The same text shows the rule: `01/03/2010` without a recorded locale is 3 January in American
// English, and with `fr` it is 1 March. The order of the two lines, the case of the keys, quotes
// and an underscore in the name make no difference. `3/15/2010` marked `fr` would need a fifteenth
// month and is an error; the load does not try the user's locale after a known one has failed.
// Without a date, the recorded locale is ignored and the clock's day is used.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileRecordedLocaleTest,
    ::testing::Values(
        RecordedLocaleCase{"NoLocaleMeansTheUsers", "MDate=01/03/2010\n", QDate(2010, 1, 3)},
        RecordedLocaleCase{"HandEditInTheRecordedLocale", "MDate=15/02/2010\nMDateLocale=fr\n",
                           QDate(2010, 2, 15)},
        RecordedLocaleCase{"LocaleBeforeTheDate", "MDateLocale=fr\nMDate=01/03/2010\n",
                           QDate(2010, 3, 1)},
        RecordedLocaleCase{"LocaleNameInAnyCaseAndQuoted", "mdate=01/03/2010\nmdatelocale='fr'\n",
                           QDate(2010, 3, 1)},
        RecordedLocaleCase{"UnderscoreName", "MDate=01/03/2010\nMDateLocale=fr_FR\n",
                           QDate(2010, 3, 1)},
        RecordedLocaleCase{"UnknownLocaleMeansTheUsers", "MDate=3/1/2010\nMDateLocale=xx-QQ\n",
                           QDate(2010, 3, 1)},
        RecordedLocaleCase{"EmptyLocaleMeansTheUsers", "MDate=3/1/2010\nMDateLocale=\n",
                           QDate(2010, 3, 1)},
        RecordedLocaleCase{"DateInTheUsersFormatIsNotReadInAnother",
                           "MDate=3/15/2010\nMDateLocale=fr\n", std::nullopt},
        RecordedLocaleCase{"MissingDateIsTodayWhateverTheLocale", "MDateLocale=de\n", Today}),
    [](const auto& info) { return std::string(info.param.name); });

// The writers, for the tests that run each of them.
struct Writer {
    // Appears in test names and in failure traces, so it is kept to letters.
    const char* name;
    // Takes the file as a parameter so that a test can aim the same write at another path.
    std::function<void(const SettingsFile&)> write;

    friend void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }
};

// Covers the direct writers and the two classes that keep their own data in the same file. The
// tests for size and refusals run over this whole table, so a writer added here is held to the
// same rules. Each entry must make the file of the size-limit test larger, or that test would see
// the write go through.
const Writer Writers[] = {
    {"Date",
     [](const SettingsFile& f) {
         writeLastMenstruation(f, DateValue::fromDate(QDate(2010, 3, 1)));
     }},
    {"Parameters",
     [](const SettingsFile& f) {
         writeCycleParameters(f, DateValue::fromDate(QDate(2010, 3, 1)), {5, 28, 14});
     }},
    {"Goal", [](const SettingsFile& f) { f.WriteGoal(false); }},
    {"ExportChoices",
     [](const SettingsFile& f) {
         ExportChoicesFile(f).write({u"/x"_s, {5}});
     }},
    {"SentReminders",
     [](const SettingsFile& f) {
         SentRemindersFile(f).write({QDate(2010, 3, 29), QDate(2010, 3, 11)});
     }},
};

// What the write said when it was refused; nothing when it went through.
std::optional<QString> refusalOf(const Writer& writer, const SettingsFile& file) {
    // Catches `Error` alone; an exception of another type escapes and fails the test.
    try {
        writer.write(file);
    } catch (const Error& refusal) {
        return refusal.text();
    }
    return std::nullopt;
}

// A load reads the file once, and each writer reads it once and replaces it once, so that
// at no moment does it hold a new date with the old lengths.
TEST_F(SettingsFileTest, EachOperationReadsTheFileOnceAndEachWriterReplacesItOnce) {
    writeFile(settingsText("2/1/2010", "30", "12", "4", "true"));
    // Created after the file is written, so that the set-up is not counted.
    FileEvents events(dir.path());
    using Counts = FileEvents::Counts;

    CycleSettings settings;
    loadSettings(file, settings);
    // The counts are reads first, then replacements, and each `take()` starts again from zero: the
    // writers below give {1, 1} every time instead of a growing sum.
    EXPECT_EQ(events.take(), (Counts{1, 0}));
    writeCycleParameters(file, DateValue::fromDate(QDate(2010, 3, 1)), {5, 29, 13});
    EXPECT_EQ(events.take(), (Counts{1, 1}));
    writeLastMenstruation(file, DateValue::fromDate(QDate(2010, 3, 2)));
    EXPECT_EQ(events.take(), (Counts{1, 1}));
    file.WriteGoal(false);
    EXPECT_EQ(events.take(), (Counts{1, 1}));
    // Confirms that the counted writes built on each other: the later date and goal stand beside
    // the lengths stored earlier.
    EXPECT_EQ(load().second, (Loaded{QDate(2010, 3, 2), 29, 13, 5, false}));
}

// Another running copy holds the lock beside the file for longer than a write may wait:
// the write is refused with the ordinary error and changes nothing.
TEST_F(SettingsFileTest, LockHeldByAnotherCopyRefusesTheWrite) {
    writeFile(Untouched);
    // A second `QLockFile` on the same path plays the other copy. The name must be the one the
    // writers use, the settings path plus `.lock`, or the two would never meet.
    QLockFile otherCopy(path() + u".lock"_s);
    ASSERT_TRUE(otherCopy.tryLock(0));

    try {
        file.WriteGoal(false);
        // `FAIL()` records the failure and returns from the test; it throws nothing, so the catch
        // below does not swallow it.
        FAIL() << "the write did not wait for the lock";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), u"Unable to write to "_s + path());
    }
    EXPECT_EQ(fileBytes(), Untouched);

    // With the lock released, the same call on the same object succeeds, which shows that the lock
    // alone had refused it.
    otherCopy.unlock();
    file.WriteGoal(false);
    EXPECT_EQ(fileBytes(), QByteArray("[GOAL]\npregnant=false\n"));
}

// Something else than a lock file where the lock goes: a FIFO would keep the lock waiting
// for ever, a directory for the whole wait. The write is refused at once.
class SettingsFileLockNameTest : public SettingsFileTest,
                                 public ::testing::WithParamInterface<Occupant> {};

TEST_P(SettingsFileLockNameTest, TakenBySomethingElseRefusesTheWrite) {
    writeFile(Untouched);
    // Returns the reason when the entry cannot be made on this system, and an empty text once it
    // is in place.
    const QString failure = placeOccupant(GetParam(), dir.path(), path() + u".lock"_s);
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    // Taken with the occupant already there, so the comparison at the end covers it as well as the
    // settings file and would reveal a leftover temporary file.
    const std::string before = describeEntries(dir.path());

    try {
        file.WriteGoal(false);
        FAIL() << "the write was not refused";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), u"Unable to write to "_s + path());
    }
    EXPECT_EQ(describeEntries(dir.path()), before);
}

// The links check that the lock name is judged whether its target is a FIFO or does not exist at
// all.
INSTANTIATE_TEST_SUITE_P(Occupants, SettingsFileLockNameTest,
                         ::testing::Values(Occupant::Fifo, Occupant::Directory,
                                           Occupant::LinkToFifo, Occupant::DanglingLink),
                         [](const auto& info) { return std::string(occupantName(info.param)); });

// A copy killed while it made its lock leaves the lock file empty; nobody holds it, so
// the next write takes it over at once instead of failing for half a minute.
TEST_F(SettingsFileTest, EmptyLockLeftByAKilledCopyIsTakenOver) {
    writeFile(Untouched);
    // Must equal the settings file's name plus `.lock`; under another name the write would find no
    // lock and the test would prove nothing.
    dir.write(u"Zindara.INI.lock"_s, {});

    file.WriteGoal(false);

    EXPECT_EQ(fileBytes(), QByteArray("[GOAL]\npregnant=false\n"));
    // The lock file taken over is removed after the write, like one the writer made itself.
    EXPECT_FALSE(dir.exists(u"Zindara.INI.lock"_s));
}

// A settings file is a few hundred bytes. One beyond the bound is neither read nor
// written, so that no file, however large, can use up the memory; the message says which.
TEST_F(SettingsFileTest, FileAtTheSizeLimitLoads) {
    const QByteArray keys = settingsText("3/1/2010", "30", "12", "4", "false");
    // Blank lines fill the file up to exactly `SizeLimit` bytes, and the keys come last. A read
    // that stopped short would miss them and give the defaults, such as 28 days instead of 30.
    writeFile(QByteArray(ProfileFile::SizeLimit - keys.size(), '\n') + keys);
    const auto [error, settings] = load();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(settings, (Loaded{QDate(2010, 3, 1), 30, 12, 4, false}));
}

struct OversizeCase {
    const char* name;
    qint64 size;
    bool sparse; // holes instead of blank lines: no disk space needed

    friend void PrintTo(const OversizeCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileOversizeTest : public SettingsFileTest,
                                 public ::testing::WithParamInterface<OversizeCase> {
protected:
    // What any write would change, without reading gigabytes of holes: a replacement
    // changes the inode, a write in place the modification time, and the keys are at the head.
    struct Fingerprint {
        // The zeros stay if the file cannot be examined, so a file that vanished would not match
        // the fingerprint taken before.
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        QByteArray head;

        friend bool operator==(const Fingerprint& a, const Fingerprint& b) {
            // The times are compared by their two parts because `timespec` has no equality
            // operator; the nanoseconds matter for writes within the same second.
            return a.inode == b.inode && a.size == b.size &&
                   a.modified.tv_sec == b.modified.tv_sec &&
                   a.modified.tv_nsec == b.modified.tv_nsec && a.head == b.head;
        }
    };

    Fingerprint fingerprintOfTheFile() const {
        Fingerprint print;
        struct stat status {};
        if (::stat(QFile::encodeName(path()).constData(), &status) == 0) {
            print.inode = status.st_ino;
            print.size = status.st_size;
            print.modified = status.st_mtim;
        }
        // Only the first 64 KiB are read, which is enough because the test puts the keys at the
        // start of the file.
        QFile stored(path());
        if (stored.open(QIODevice::ReadOnly))
            print.head = stored.read(64 * 1024);
        return print;
    }
};

TEST_P(SettingsFileOversizeTest, IsRefusedByTheLoadAndEveryWriterAndStaysAsItIs) {
    const OversizeCase& c = GetParam();
    const QByteArray keys = settingsText("3/1/2010", "30", "12", "4", "false");
    if (c.sparse) {
        writeFile(keys);
        // Extends the file to the wanted size without writing data; the added range reads as
        // zeros.
        ASSERT_EQ(::truncate(QFile::encodeName(path()).constData(), c.size), 0);
    } else {
        // The keys go first here, unlike in the test at the limit, so that the fingerprint's head
        // includes them.
        writeFile(keys + QByteArray(c.size - keys.size(), '\n'));
    }
    const Fingerprint before = fingerprintOfTheFile();
    // The load and the writers share this text and differ in the last word: "read" for the load,
    // "changed" for a write.
    const QString tooLarge =
        u"The settings file "_s + path() + u" is too large (more than 4 MiB) and was not "_s;

    const auto [error, settings] = load();
    EXPECT_EQ(error, tooLarge + u"read"_s);
    // The size is checked before any field is stored, so not even the defaults are applied.
    EXPECT_EQ(settings, loaded(previousSettings()));
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(refusalOf(writer, file), tooLarge + u"changed"_s);
        EXPECT_EQ(QFileInfo(path()).size(), c.size);
        EXPECT_TRUE(fingerprintOfTheFile() == before);
    }
}

// The first size is the smallest that must be refused. The last, 3 × 2^30 = 3221225472 bytes, does
// not fit a signed 32-bit integer, so a size cut down to one would be caught; `3LL` makes the
// shift itself 64 bits wide.
INSTANTIATE_TEST_SUITE_P(Sizes, SettingsFileOversizeTest,
                         ::testing::Values(OversizeCase{"OneByteBeyond", ProfileFile::SizeLimit + 1,
                                                        false},
                                           OversizeCase{"HundredMegabytes", 100 << 20, true},
                                           OversizeCase{"ThreeGigabytes", 3LL << 30, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A write may not cross the bound the read keeps, or the program would refuse to read its
// own file from then on: a file at the bound loads, and every write that would make it
// larger is refused as a file beyond it is, leaving every byte.
TEST_F(SettingsFileTest, WriteBeyondTheSizeLimitIsRefusedAndLeavesTheFile) {
    // The goal has to be true here: the goal writer turns `true` into `false`, which adds one byte
    // and just crosses the limit. The date and parameter writers grow the file by the
    // `MDateLocale` line it lacks, even though the date text stays the same.
    const QByteArray keys = settingsText("3/1/2010", "30", "12", "4", "true");
    const QByteArray atTheLimit = QByteArray(ProfileFile::SizeLimit - keys.size(), '\n') + keys;
    writeFile(atTheLimit);
    // Establishes that the file is still accepted as it stands, so the refusals below come from
    // the growth alone.
    ASSERT_EQ(load().first, std::nullopt);

    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        EXPECT_EQ(refusalOf(writer, file),
                  u"The settings file "_s + path() +
                      u" is too large (more than 4 MiB) and was not changed"_s);
        // `EXPECT_TRUE` on the comparison keeps a failure from printing two texts of 4 MiB each.
        EXPECT_TRUE(fileBytes() == atTheLimit);
    }
    EXPECT_EQ(load().second, (Loaded{QDate(2010, 3, 1), 30, 12, 4, true}));
}

// Refusals: whatever stands in the way, and files whose encoding the program cannot write
// back without damage. CI runs as root, for whom permissions refuse nothing, so most put
// something other than a writable file in the way.
struct Obstacle {
    const char* name;
    std::optional<Occupant> occupant; // else the settings file with `content`
    QByteArray content;
    bool readOnly = false;
    // The settings path then has a regular file where a folder should be, so neither the file nor
    // a lock beside it can be created.
    bool belowAFile = false; // the path leads through the file as if it were a folder

    friend void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }
};

std::vector<Obstacle> obstacles() {
    std::vector<Obstacle> list;
    for (const Occupant occupant : EveryOccupant)
        list.push_back({occupantName(occupant), occupant, {}});
    const QByteArray utf16Bom("\xff\xfe");
    // The length is given because the text contains zero bytes, at the first of which a plain C
    // string would end. It is 14 bytes: seven characters of two bytes each.
    const QByteArray goalInUtf16("[\0G\0O\0A\0L\0]\0\n\0", 14);
    list.push_back({"ParentIsAFile", std::nullopt, Untouched, false, true});
    list.push_back({"ReadOnlyFile", std::nullopt, Untouched, true});
    // Written back, a broken character would come out as U+FFFD.
    list.push_back({"Utf16WithABrokenCharacter", std::nullopt,
                    utf16Bom + goalInUtf16 + QByteArray("\x00\xd8\n\0", 4)});
    // The single extra byte leaves half a character at the end, which has no UTF-16 meaning and
    // could not be written back.
    list.push_back({"Utf16OfOddLength", std::nullopt, utf16Bom + goalInUtf16 + 'x'});
    // The UTF-32 mark begins with the same two bytes as the UTF-16 one, so a check of those two
    // alone would take this file for UTF-16.
    list.push_back({"Utf32", std::nullopt, QByteArray("\xff\xfe\0\0[\0\0\0]\0\0\0\n\0\0\0", 16)});
    return list;
}

// Each case pairs one obstacle with one writer, so every writer meets every obstacle.
class SettingsFileRefusalTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<std::tuple<Obstacle, Writer>> {
};

TEST_P(SettingsFileRefusalTest, ReportsThePathAndChangesNothing) {
    const auto& [obstacle, writer] = GetParam();
    // Permissions do not stop root, so as root the write would go through and the case could not
    // show a refusal.
    if (obstacle.readOnly && geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file";
    QString refusedPath = path();
    if (obstacle.occupant) {
        const QString failure = placeOccupant(*obstacle.occupant, dir.path(), path());
        if (!failure.isEmpty())
            GTEST_SKIP() << failure.toStdString();
    } else {
        writeFile(obstacle.content);
        // Replacing a file by renaming needs write permission on the folder only, which is still
        // there. The refusal thus shows that the file's own permission is respected.
        if (obstacle.readOnly)
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (obstacle.belowAFile)
            refusedPath = path() + u"/Zindara.INI"_s;
    }
    // Taken once the obstacle is complete, so that its own set-up does not count as a change.
    const std::string before = describeEntries(dir.path());

    try {
        // Needs a `SettingsFile` of its own, because the refused path may lie below the fixture's
        // file.
        writer.write(SettingsFile(refusedPath, clock));
        FAIL() << "the write was not refused";
    } catch (const Error& error) {
        // Whatever the obstacle, the message is the same and names the path the object was given.
        EXPECT_EQ(error.text(), u"Unable to write to "_s + refusedPath);
    }

    // Also covers what a refused write might leave beside the file, such as a lock or a
    // half-written copy.
    EXPECT_EQ(describeEntries(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, SettingsFileRefusalTest,
                         ::testing::Combine(::testing::ValuesIn(obstacles()),
                                            ::testing::ValuesIn(Writers)),
                         [](const auto& info) {
                             // Joins the two names, as in `ReadOnlyFileGoal`, so that each pair
                             // gets a distinct test name.
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

} // namespace
