// The journal's file as the sqlite3 tool sees it: another program reads what this one
// wrote, and what it writes is held to the same rules.
#include "journal/journal.h"
#include "tests/journal/every_part.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Every test here starts from a file that a Journal itself wrote, so the table and the checks that
// sqlite3 meets are the program's own. The tests then cross over in both directions: rows saved by
// a Journal are read by the tool, and rows inserted by the tool are read by a Journal.
class JournalFileTest : public ::testing::Test {
protected:
    // The check for the tool comes first because every test of the fixture runs it. The one row
    // saved here, 2010-03-01, is what the later tests count from.
    void SetUp() override {
        ASSERT_HAS_SQLITE3();
        JournalDay day;
        day.mood = JournalDay::Mood::Calm;
        // The Journal is a temporary, gone at the end of this statement, so no test body starts
        // with one still open. The day needs a part, here its mood, because saving an empty day
        // creates no file.
        Journal(path()).save(QDate(2010, 3, 1), day);
    }

    QString path() const { return dir.filePath(u"Zindara.db"_s); }

    TemporaryDirectory dir;
};

TEST_F(JournalFileTest, TheToolReadsTheHeaderTheSchemaAndTheRows) {
    Journal(path()).save(QDate(2010, 3, 15), everyPart());

    EXPECT_EQ(sqliteAnswer(path(), u"PRAGMA application_id"_s),
              QString::number(Journal::ApplicationId));
    EXPECT_EQ(sqliteAnswer(path(), u"PRAGMA user_version"_s),
              QString::number(Journal::SchemaVersion));
    // WAL mode is stored in the file itself, so the tool's own connection reports it too.
    EXPECT_EQ(sqliteAnswer(path(), u"PRAGMA journal_mode"_s), u"wal"_s);
    // One name means no other table, index, view or trigger. A text primary key on an ordinary
    // rowid table would add an sqlite_autoindex entry here.
    EXPECT_EQ(sqliteAnswer(path(), u"SELECT name FROM sqlite_schema"_s), u"day"_s);
    // Each column reads as name, type, notnull, pk; notnull is quoted because it is also an SQL
    // keyword. Only date, pain_places and note refuse NULL: a day without places holds 0 and one
    // without a note holds an empty text, while the other parts are NULL when not recorded.
    EXPECT_EQ(sqliteAnswer(path(), u"SELECT group_concat(name || ' ' || type || ' ' || \"notnull\" "
                                   u"|| ' ' || pk, ', ') FROM pragma_table_info('day')"_s),
              u"date TEXT 1 1, bleeding TEXT 0 0, temperature INTEGER 0 0, "
              u"temperature_time TEXT 0 0, disturbance TEXT 0 0, mucus TEXT 0 0, pain TEXT 0 0, "
              u"pain_places INTEGER 1 0, mood TEXT 0 0, sex TEXT 0 0, note TEXT 1 0"_s);
    // The tool puts | between columns, prints NULL as nothing and does not escape, so the | and
    // the line break inside the note come out as they are. The 9 is 1 + 8, two pain places as
    // bits.
    EXPECT_EQ(sqliteAnswer(path(), u"SELECT * FROM day ORDER BY date"_s),
              u"2010-03-01|||||||0|calm||\n"
              u"2010-03-15|heavy|3645|06:05|short_sleep|clear_stretchy|moderate|9|anxious|"
              u"unprotected|<b>not bold</b> | line one\nline two, ünïcödé 🌙"_s);
}

// The number of the value a part of the day holds, -1 for none.
template <auto Part> int numberOf(const JournalDay& day) {
    // The part is a template argument, so each instance is a plain function that fits
    // Column::value although the parts have different enum types. No index is -1, so a code read
    // back as nothing cannot pass for the first value.
    return (day.*Part) ? int(*(day.*Part)) : -1;
}

// Every code the table takes reads as its value: the codes and their checks agree.
TEST_F(JournalFileTest, EveryCodeTheToolWritesIsReadAsItsValue) {
    struct Column {
        const char* name;
        // In the order of the enum's values: the index of a code is the number it must be read as.
        QStringList codes;
        int (*value)(const JournalDay&); // the value's number, -1 for none
    };
    const Column columns[] = {
        {"bleeding",
         {u"none"_s, u"spotting"_s, u"light"_s, u"medium"_s, u"heavy"_s},
         numberOf<&JournalDay::bleeding>},
        {"disturbance",
         {u"illness"_s, u"alcohol"_s, u"short_sleep"_s, u"other"_s},
         numberOf<&JournalDay::disturbance>},
        {"mucus",
         {u"dry"_s, u"nothing_felt"_s, u"moist"_s, u"creamy"_s, u"clear_stretchy"_s},
         numberOf<&JournalDay::mucus>},
        {"pain", {u"none"_s, u"mild"_s, u"moderate"_s, u"severe"_s}, numberOf<&JournalDay::pain>},
        {"mood",
         {u"good"_s, u"calm"_s, u"tired"_s, u"irritable"_s, u"sad"_s, u"anxious"_s},
         numberOf<&JournalDay::mood>},
        {"sex", {u"none"_s, u"protected"_s, u"unprotected"_s}, numberOf<&JournalDay::sex>},
    };
    for (const Column& column : columns) {
        const QDate first(2011, 1, 1);
        // Code i goes to the day i after the first, so "light", at index 2 of bleeding, is written
        // to 2011-01-03 and must come back as 2.
        for (int i = 0; i < column.codes.size(); ++i)
            sqliteAnswer(path(), u"INSERT INTO day (date, %1) VALUES ('%2', '%3')"_s.arg(
                                     QLatin1StringView(column.name),
                                     first.addDays(i).toString(Qt::ISODate), column.codes[i]));
        // Ten days further leaves room for more codes than the longest list, mood with six, and
        // the row of 2010 lies outside the range.
        const QMap<QDate, JournalDay> days = Journal(path()).days(first, first.addDays(10));
        ASSERT_EQ(days.size(), column.codes.size()) << column.name;
        for (int i = 0; i < column.codes.size(); ++i)
            EXPECT_EQ(column.value(days.value(first.addDays(i))), i)
                << column.name << " " << column.codes[i].toStdString();
        // The date is the primary key, so these rows must go before the next column uses the same
        // days. ISO dates compare as text in the order of time, which spares the row of
        // 2010-03-01.
        sqliteAnswer(path(), u"DELETE FROM day WHERE date >= '2011-01-01'"_s);
    }
}

// A row the tool inserts, with the date 2010-03-16 unless the case gives its own.
struct RowCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the suite.
    const char* name;
    const char* columns;
    // Pasted into the statement as SQL, so texts bring their own quotes and a case can also give
    // NULL, a blob or a call of printf.
    const char* values;
    bool accepted; // values at the limits, which the table must take

    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture derives from Test, so the parameter comes in through WithParamInterface rather than
// TestWithParam.
class JournalConstraintTest : public JournalFileTest,
                              public ::testing::WithParamInterface<RowCase> {};

TEST_P(JournalConstraintTest, TheTableRefusesABadRowFromAnotherTool) {
    const RowCase& c = GetParam();
    const QString statement = u"INSERT INTO day (%1) VALUES (%2)"_s.arg(
        QString::fromLatin1(c.columns), QString::fromUtf8(c.values));

    const ToolRun run = sqlite(path(), statement);

    if (c.accepted) {
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
        EXPECT_EQ(sqliteAnswer(path(), u"SELECT count(*) FROM day"_s), u"2"_s);
        // The range runs over every day the journal keeps, with both ends included, so rows at
        // 0001-01-01 and 9999-12-31 are found as well.
        EXPECT_EQ(Journal(path()).days(QDate(1, 1, 1), QDate(9999, 12, 31)).size(), 2);
        return;
    }
    EXPECT_NE(run.exitCode, 0);
    // A refusal has two forms. "cannot store" is a STRICT table's answer to a wrong type, such as
    // the blob x'41' in a text column; a value that converts, such as the number 2 for bleeding,
    // becomes the text '2' and is left to the constraint.
    EXPECT_TRUE(run.errors.contains(u"constraint failed"_s) ||
                run.errors.contains(u"cannot store"_s))
        << run.errors.toStdString();
    EXPECT_EQ(sqliteAnswer(path(), u"SELECT date FROM day"_s), u"2010-03-01"_s);
}

// Limits are tried from both sides: 3399 and 4201 fail where 3400 and 4200 pass, 16 fails where
// 15, all four place bits, passes, and a note of 2001 characters fails where 2000 passes. A case
// about NULL also gives a mood, so that it is not refused merely as an empty row. SQLite's printf
// with %.*c repeats the character the given number of times.
INSTANTIATE_TEST_SUITE_P(
    Rows, JournalConstraintTest,
    ::testing::Values(
        RowCase{"DateThatIsNoDay", "date, mood", "'2010-02-30', 'calm'", false},
        RowCase{"DateInAnotherFormat", "date, mood", "'15.03.2010', 'calm'", false},
        RowCase{"DateWithoutLeadingZeros", "date, mood", "'2010-3-5', 'calm'", false},
        RowCase{"DateWithATime", "date, mood", "'2010-03-16 10:00', 'calm'", false},
        RowCase{"DateAsANumber", "date, mood", "20100316, 'calm'", false},
        RowCase{"NoDate", "mood", "'calm'", false},
        RowCase{"TheSameDateTwice", "date, mood", "'2010-03-01', 'sad'", false},
        RowCase{"EmptyRow", "date", "'2010-03-16'", false},
        RowCase{"EmptyRowWithItsDefaults", "date, pain_places, note", "'2010-03-16', 0, ''", false},
        RowCase{"UnknownBleeding", "date, bleeding", "'2010-03-16', 'lots'", false},
        RowCase{"BleedingInCapitals", "date, bleeding", "'2010-03-16', 'Light'", false},
        RowCase{"BleedingAsItsNumber", "date, bleeding", "'2010-03-16', 2", false},
        RowCase{"TemperatureBelowTheRange", "date, temperature", "'2010-03-16', 3399", false},
        RowCase{"TemperatureAboveTheRange", "date, temperature", "'2010-03-16', 4201", false},
        RowCase{"TemperatureInDegrees", "date, temperature", "'2010-03-16', 36.45", false},
        RowCase{"TemperatureAsText", "date, temperature", "'2010-03-16', 'warm'", false},
        RowCase{"TimeWithSeconds", "date, temperature_time", "'2010-03-16', '06:05:00'", false},
        RowCase{"TimeWithoutLeadingZero", "date, temperature_time", "'2010-03-16', '6:05'", false},
        RowCase{"TimeAfterTheDay", "date, temperature_time", "'2010-03-16', '24:00'", false},
        RowCase{"TimeWithSixtyMinutes", "date, temperature_time", "'2010-03-16', '06:60'", false},
        RowCase{"UnknownDisturbance", "date, disturbance", "'2010-03-16', 'stress'", false},
        RowCase{"UnknownMucus", "date, mucus", "'2010-03-16', 'wet'", false},
        RowCase{"UnknownPain", "date, pain", "'2010-03-16', 'unbearable'", false},
        RowCase{"PainPlacesBeyondTheFour", "date, pain_places", "'2010-03-16', 16", false},
        RowCase{"NegativePainPlaces", "date, pain_places", "'2010-03-16', -1", false},
        RowCase{"NoPainPlaces", "date, mood, pain_places", "'2010-03-16', 'calm', NULL", false},
        RowCase{"UnknownMood", "date, mood", "'2010-03-16', 'elated'", false},
        RowCase{"UnknownSex", "date, sex", "'2010-03-16', 'yes'", false},
        RowCase{"NoteBeyondTheLimit", "date, note", "'2010-03-16', printf('%.*c', 2001, 'x')",
                false},
        RowCase{"NoNote", "date, mood, note", "'2010-03-16', 'calm', NULL", false},
        RowCase{"NoteAsBytes", "date, note", "'2010-03-16', x'41'", false},
        RowCase{"AcceptedLowestDayAndValues", "date, temperature, temperature_time, pain_places",
                "'0001-01-01', 3400, '00:00', 1", true},
        RowCase{"AcceptedHighestDayAndValues",
                "date, temperature, temperature_time, pain_places, note",
                "'9999-12-31', 4200, '23:59', 15, printf('%.*c', 2000, 'x')", true},
        RowCase{"AcceptedLeapDay", "date, note", "'2012-02-29', 'a note alone'", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
