#include "engine/error.h"
#include "engine/settings_file.h"
#include "tests/engine/loaded_settings.h"
#include "tests/engine/qt_printers.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/temporary_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

const QDate Today(2010, 3, 15);

// Values unlike any the files below hold, so every field shows whether a load reached it.
CycleSettings previousSettings() {
    return {DateValue::fromDate(QDate(2000, 1, 2)), 7, 8, 9, false};
}

QByteArray settingsText(const char* mdate, const char* period, const char* luteal,
                        const char* menses, const char* pregnant) {
    return QByteArray("[LAST_MENSTRUATION]\nMDate=") + mdate + "\n[CYCLE]\nmenses=" + menses +
           "\nperiod=" + period + "\nluteal_phase=" + luteal + "\n[GOAL]\npregnant=" + pregnant +
           "\n";
}

class SettingsFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(SettingsFile::FileName); }
    void writeFile(const QByteArray& bytes) const { dir.write(SettingsFile::FileName, bytes); }
    QByteArray fileBytes() const { return dir.read(SettingsFile::FileName); }

    // The error text of a load from `previousSettings()`, if it failed, and what it left.
    std::pair<std::optional<QString>, Loaded> load() const {
        CycleSettings settings = previousSettings();
        try {
            file.LoadSettings(settings);
        } catch (const Error& error) {
            return {error.text(), loaded(settings)};
        }
        return {std::nullopt, loaded(settings)};
    }

    TemporaryDirectory dir;
    FixedClock clock{QDateTime(Today, QTime(10, 30))};
    SettingsFile file{path(), clock};
};

TEST_F(SettingsFileTest, MissingFileLoadsTheDefaultsAndIsNotCreated) {
    const auto [error, settings] = load();
    EXPECT_EQ(error, std::nullopt);
    EXPECT_EQ(settings, (Loaded{Today, 28, 14, 1, true}));
    EXPECT_FALSE(dir.exists(SettingsFile::FileName));
}

TEST_F(SettingsFileTest, CompleteFileLoadsEveryValueAsAWholeDay) {
    writeFile(settingsText("3/1/2010", "30", "12", " 4 ", "true"));
    CycleSettings settings = previousSettings();
    file.LoadSettings(settings);
    EXPECT_EQ(loaded(settings), (Loaded{QDate(2010, 3, 1), 30, 12, 4, true}));
    EXPECT_EQ(settings.MDate, DateValue::fromDate(QDate(2010, 3, 1)));
}

// A failure ends the load at its step: earlier fields are loaded, later ones keep their
// previous values.
struct FailureCase {
    const char* name;
    QByteArray content;
    QString error;
    Loaded after;

    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileFailureTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SettingsFileFailureTest, KeepsWhatWasLoadedBeforeTheFailure) {
    const FailureCase& c = GetParam();
    writeFile(c.content);
    const auto [error, settings] = load();
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(settings, c.after);
}

const Loaded Previous = loaded(previousSettings());

INSTANTIATE_TEST_SUITE_P(
    LoadOrder, SettingsFileFailureTest,
    ::testing::Values(FailureCase{"BadPeriodChangesNothing",
                                  settingsText("3/1/2010", "x", "12", "4", "true"),
                                  u"'x' is not a valid integer value"_qs, Previous},
                      FailureCase{"EmptyPeriodChangesNothing",
                                  settingsText("bad", "", "12", "4", "true"),
                                  u"'' is not a valid integer value"_qs, Previous},
                      FailureCase{"BadLutealPhaseKeepsThePeriod",
                                  settingsText("3/1/2010", "30", "\"1 2\"", "4", "true"),
                                  u"'1 2' is not a valid integer value"_qs,
                                  {Previous.MDate, 30, 8, 9, false}},
                      FailureCase{"BadMensesKeepsPeriodAndLutealPhase",
                                  settingsText("3/1/2010", "30", "12", "four", "true"),
                                  u"'four' is not a valid integer value"_qs,
                                  {Previous.MDate, 30, 12, 9, false}},
                      FailureCase{"BadDateKeepsTheLengthsAndTheGoal",
                                  settingsText("2010-03-01", "30", "12", "4", "true"),
                                  u"'2010-03-01' is not a valid date"_qs,
                                  {Previous.MDate, 30, 12, 4, true}},
                      FailureCase{"EmptyDate",
                                  settingsText("", "30", "12", "4", "true"),
                                  u"'' is not a valid date"_qs,
                                  {Previous.MDate, 30, 12, 4, true}},
                      FailureCase{"ImpossibleDate",
                                  settingsText("2/30/2010", "30", "12", "4", "true"),
                                  u"'2/30/2010' is not a valid date"_qs,
                                  {Previous.MDate, 30, 12, 4, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, BeforeDateRunsBetweenTheGoalAndTheDate) {
    writeFile(settingsText("3/1/2010", "30", "12", "4", "true"));
    CycleSettings settings = previousSettings();
    std::optional<Loaded> seen;
    file.LoadSettings(settings, [&] { seen = loaded(settings); });
    EXPECT_EQ(seen, (Loaded{Previous.MDate, 30, 12, 4, true}));
    EXPECT_EQ(settings.MDate.date(), QDate(2010, 3, 1));
}

TEST_F(SettingsFileTest, BeforeDateRunsAlsoWhenTheDateIsBadButNotAfterABadLength) {
    int calls = 0;
    CycleSettings settings = previousSettings();
    writeFile(settingsText("bad", "30", "12", "4", "true"));
    EXPECT_THROW(file.LoadSettings(settings, [&] { ++calls; }), Error);
    EXPECT_EQ(calls, 1);

    writeFile(settingsText("3/1/2010", "30", "12", "-", "true"));
    EXPECT_THROW(file.LoadSettings(settings, [&] { ++calls; }), Error);
    EXPECT_EQ(calls, 1);
}

// Integers: an optional sign and decimal digits within 32 bits, stored as the low 16 bits.
struct IntegerCase {
    const char* text;
    std::optional<int> stored; // empty: the conversion fails

    friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class SettingsFileIntegerTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(SettingsFileIntegerTest, PeriodConvertsOrFailsWithItsText) {
    const IntegerCase& c = GetParam();
    writeFile(QByteArray("[CYCLE]\nperiod=") + c.text + "\n");
    const auto [error, settings] = load();
    if (c.stored) {
        EXPECT_EQ(error, std::nullopt);
        EXPECT_EQ(settings.CycleLength, *c.stored);
    } else {
        EXPECT_EQ(error, u"'%1' is not a valid integer value"_qs.arg(QString::fromUtf8(c.text)));
        EXPECT_EQ(settings, Previous);
    }
}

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
    const char* line; // the whole line under [GOAL]
    bool conceive;

    friend void PrintTo(const GoalCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class SettingsFileGoalTest : public SettingsFileTest,
                             public ::testing::WithParamInterface<GoalCase> {};

TEST_P(SettingsFileGoalTest, PregnantMeansConceiveOnlyForExactlyTrue) {
    writeFile(QByteArray("[GOAL]\n") + GetParam().line + "\n");
    CycleSettings settings = previousSettings();
    settings.GoalConceive = !GetParam().conceive;
    file.LoadSettings(settings);
    EXPECT_EQ(settings.GoalConceive, GetParam().conceive);
}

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

TEST_F(SettingsFileTest, WriteCycleParametersKeepsEveryOtherByte) {
    writeFile(HandEdited);
    file.WriteCycleParameters(DateValue::fromDate(QDate(2010, 3, 1)), 5, 29, 13);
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
                                      "MDate=3/1/2010\r\n"));
}

TEST_F(SettingsFileTest, NewFileGetsItsSectionsInTheOrderOfTheFirstWrites) {
    file.WriteCycleParameters(DateValue::fromDateAndTime(QDate(2010, 3, 1), QTime(18, 0)), 5, 28,
                              14);
    file.WriteGoal(false);
    EXPECT_EQ(fileBytes(), QByteArray("[LAST_MENSTRUATION]\n"
                                      "MDate=3/1/2010\n"
                                      "[CYCLE]\n"
                                      "menses=5\n"
                                      "period=28\n"
                                      "luteal_phase=14\n"
                                      "[GOAL]\n"
                                      "pregnant=false\n"));
}

TEST_F(SettingsFileTest, WritersReplaceTheirKeysAndLeaveMemoryAlone) {
    file.WriteCycleParameters(DateValue::fromDate(QDate(2010, 3, 1)), 5, 28, 14);
    file.WriteGoal(false);
    file.WriteLastMenstruation(DateValue::fromDateAndTime(QDate(2009, 12, 31), QTime(23, 59)));
    file.WriteGoal(true);
    EXPECT_EQ(fileBytes(), QByteArray("[LAST_MENSTRUATION]\n"
                                      "MDate=12/31/2009\n"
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
    EXPECT_EQ(fileBytes(), QByteArray("[GOAL]\npregnant=false\n"));
    EXPECT_EQ(load().second, (Loaded{Today, 28, 14, 1, false}));
}

// Refusals. CI runs as root, for whom permissions refuse nothing, so the first two put
// something other than a file in the way.
enum class Obstacle { DirectoryInPlace, ParentIsAFile, ReadOnlyFile };
constexpr const char* ObstacleNames[] = {"DirectoryInPlace", "ParentIsAFile", "ReadOnlyFile"};

void PrintTo(Obstacle obstacle, std::ostream* os) {
    *os << ObstacleNames[static_cast<int>(obstacle)];
}

struct Writer {
    const char* name;
    std::function<void(const SettingsFile&)> write;

    friend void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }
};

const Writer Writers[] = {
    {"Date",
     [](const SettingsFile& f) {
         f.WriteLastMenstruation(DateValue::fromDate(QDate(2010, 3, 1)));
     }},
    {"Parameters",
     [](const SettingsFile& f) {
         f.WriteCycleParameters(DateValue::fromDate(QDate(2010, 3, 1)), 5, 28, 14);
     }},
    {"Goal", [](const SettingsFile& f) { f.WriteGoal(false); }},
};

const QByteArray Untouched = "[GOAL]\npregnant=true\n";

class SettingsFileRefusalTest : public SettingsFileTest,
                                public ::testing::WithParamInterface<std::tuple<Obstacle, Writer>> {
protected:
    // The path of the settings file that cannot be written.
    QString placeObstacle(Obstacle obstacle) const {
        switch (obstacle) {
        case Obstacle::DirectoryInPlace:
            QDir(dir.path()).mkpath(path() + u"/inside"_qs);
            return path();
        case Obstacle::ParentIsAFile:
            writeFile(Untouched);
            return path() + u"/Zindara.INI"_qs;
        case Obstacle::ReadOnlyFile:
            writeFile(Untouched);
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            return path();
        }
        return {};
    }
};

TEST_P(SettingsFileRefusalTest, ReportsThePathAndChangesNothing) {
    const auto& [obstacle, writer] = GetParam();
    if (obstacle == Obstacle::ReadOnlyFile && geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file";
    const QString refusedPath = placeObstacle(obstacle);

    try {
        writer.write(SettingsFile(refusedPath, clock));
        FAIL() << "the write was not refused";
    } catch (const Error& error) {
        EXPECT_EQ(error.text(), u"Unable to write to "_qs + refusedPath);
    }

    if (obstacle == Obstacle::DirectoryInPlace) {
        EXPECT_THAT(QDir(path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                    ::testing::ElementsAre(u"inside"_qs));
    } else {
        EXPECT_EQ(fileBytes(), Untouched);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, SettingsFileRefusalTest,
                         ::testing::Combine(::testing::Values(Obstacle::DirectoryInPlace,
                                                              Obstacle::ParentIsAFile,
                                                              Obstacle::ReadOnlyFile),
                                            ::testing::ValuesIn(Writers)),
                         [](const auto& info) {
                             return std::string(
                                        ObstacleNames[static_cast<int>(std::get<0>(info.param))]) +
                                    std::get<1>(info.param).name;
                         });

} // namespace
