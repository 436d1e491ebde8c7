// The journal as CSV: its bytes as RFC 4180 has them, and every field read back by two
// other programs' CSV readers.
#include "journal/journal.h"
#include "journal/journal_csv.h"
#include "tests/journal/every_part.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/scoped_locale.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tool_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace {

const QByteArray HeaderRow = "date,bleeding,temperature_c,temperature_time,disturbance,mucus,"
                             "pain,pain_places,mood,sex,note\r\n";

struct FieldCase {
    const char* name;
    QString note;
    QByteArray field; // the note's field as the file holds it

    friend void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }
};

class JournalCsvFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(JournalCsvFieldTest, IsQuotedOnlyWhenItMustBeWithItsQuotesDoubled) {
    JournalDay day;
    day.note = GetParam().note;

    EXPECT_EQ(journalCsv({{QDate(2010, 3, 1), day}}),
              HeaderRow + "2010-03-01,,,,,,,,,," + GetParam().field + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Notes, JournalCsvFieldTest,
    ::testing::Values(FieldCase{"Plain", u"plain words"_s, "plain words"},
                      FieldCase{"Comma", u"a, b"_s, "\"a, b\""},
                      FieldCase{"Quotes", u"say \"hi\""_s, "\"say \"\"hi\"\"\""},
                      FieldCase{"LoneQuote", u"\""_s, "\"\"\"\""},
                      FieldCase{"LineFeed", u"one\ntwo"_s, "\"one\ntwo\""},
                      FieldCase{"CarriageReturn", u"one\r\ntwo"_s, "\"one\r\ntwo\""},
                      // Spaces are data (RFC 4180, 2.4); a semicolon is no separator.
                      FieldCase{"SpacesAndSemicolon", u"  a;b  "_s, "  a;b  "},
                      FieldCase{"NonAscii", u"Kälte 🌙"_s, "K\xc3\xa4lte \xf0\x9f\x8c\x99"}),
    [](const auto& info) { return std::string(info.param.name); });

// Days of every kind and notes a reader could stumble on, and the fields a reader must
// give back for them, oldest first.
QMap<QDate, JournalDay> recordedDays() {
    QMap<QDate, JournalDay> days;
    days[QDate(2010, 3, 15)] = everyPart();
    JournalDay mood;
    mood.mood = JournalDay::Mood::Calm;
    days[QDate(2010, 3, 1)] = mood;
    JournalDay places;
    places.temperature = 3600;
    places.painPlaces = JournalDay::PainPlace::Cramps | JournalDay::PainPlace::Headache |
                        JournalDay::PainPlace::Breasts | JournalDay::PainPlace::Back;
    places.note = u"he said \"no\", then left\r\nnext line \"\""_s;
    days[QDate(2010, 3, 16)] = places;
    // Low values of most parts, a reading near the foot of the range, late in the day.
    days[QDate(987, 12, 31)] = {.bleeding = JournalDay::Bleeding::Spotting,
                                .temperature = 3405,
                                .temperatureTime = QTime(23, 59),
                                .disturbance = JournalDay::Disturbance::Illness,
                                .mucus = JournalDay::Mucus::Dry,
                                .pain = JournalDay::Pain::None,
                                .painPlaces = {},
                                .mood = std::nullopt,
                                .sex = JournalDay::Sex::None,
                                .note = u",\n"_s};
    return days;
}

const QList<QStringList> RecordedRows = {
    {u"date"_s, u"bleeding"_s, u"temperature_c"_s, u"temperature_time"_s, u"disturbance"_s,
     u"mucus"_s, u"pain"_s, u"pain_places"_s, u"mood"_s, u"sex"_s, u"note"_s},
    {u"0987-12-31"_s, u"spotting"_s, u"34.05"_s, u"23:59"_s, u"illness"_s, u"dry"_s, u"none"_s,
     u""_s, u""_s, u"none"_s, u",\n"_s},
    {u"2010-03-01"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u"calm"_s, u""_s, u""_s},
    {u"2010-03-15"_s, u"heavy"_s, u"36.45"_s, u"06:05"_s, u"short_sleep"_s, u"clear_stretchy"_s,
     u"moderate"_s, u"cramps;back"_s, u"anxious"_s, u"unprotected"_s,
     u"<b>not bold</b> | line one\nline two, ünïcödé 🌙"_s},
    {u"2010-03-16"_s, u""_s, u"36.00"_s, u""_s, u""_s, u""_s, u""_s,
     u"cramps;headache;breasts;back"_s, u""_s, u""_s,
     u"he said \"no\", then left\r\nnext line \"\""_s},
};

// An outside program's reading of the CSV file at a path, as JSON: an array of rows, each
// an array of fields, the header first.
struct Reader {
    const char* name;
    const char* tool;
    std::function<ToolRun(const QString& csv, const TemporaryDirectory& scratch)> read;

    friend void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }
};

// Python's csv module, strict, reading UTF-8 as such: a byte order mark would stay in the
// first column's name.
ToolRun readWithPython(const QString& csv, const TemporaryDirectory&) {
    return runTool(u"python3"_s, {u"-c"_s,
                                  u"import csv, json, sys\n"
                                  u"with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  u"    print(json.dumps(list(csv.reader(f, strict=True))))\n"_s,
                                  csv});
}

// sqlite3's .import into a new table, which takes its columns' names from the header row.
ToolRun readWithSqlite(const QString& csv, const TemporaryDirectory& scratch) {
    return runTool(
        u"sqlite3"_s,
        {u"-batch"_s, u"-cmd"_s, u".import --csv '%1' journal"_s.arg(csv),
         scratch.filePath(u"imported.db"_s),
         u"SELECT json_group_array(json(row)) FROM ("
         u"SELECT 0 AS n, (SELECT json_group_array(name) FROM pragma_table_info('journal')) AS row "
         u"UNION ALL SELECT rowid, json_array(date, bleeding, temperature_c, temperature_time, "
         u"disturbance, mucus, pain, pain_places, mood, sex, note) FROM journal ORDER BY n)"_s});
}

class JournalCsvReaderTest : public ::testing::TestWithParam<Reader> {};

TEST_P(JournalCsvReaderTest, ReadsEveryFieldOfEveryDayBack) {
    const Reader& reader = GetParam();
    ASSERT_TRUE(hasTool(QString::fromLatin1(reader.tool))) << reader.tool << " is missing";
    TemporaryDirectory dir;
    const QString journalPath = dir.filePath(u"Zindara.db"_s);
    {
        Journal journal(journalPath);
        const QMap<QDate, JournalDay> days = recordedDays();
        for (auto day = days.cbegin(); day != days.cend(); ++day)
            journal.save(day.key(), day.value());
    }
    const QString csv = dir.filePath(u"journal, \"mine\".csv"_s);
    // The locale's digits and decimal comma stay out of the file.
    const ScopedLocale arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    Journal journal(journalPath);

    writeJournalCsv(csv, journal);

    EXPECT_EQ(modeOf(csv), 0600);
    const ToolRun run = reader.read(csv, dir);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.output, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.output.constData();
    QList<QStringList> rows;
    for (const QJsonValue& row : document.array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    EXPECT_EQ(rows, RecordedRows);
}

INSTANTIATE_TEST_SUITE_P(Tools, JournalCsvReaderTest,
                         ::testing::Values(Reader{"Python", "python3", readWithPython},
                                           Reader{"Sqlite3", "sqlite3", readWithSqlite}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JournalCsvTest, AnEmptyJournalGivesTheHeaderAloneAndMakesNoDatabase) {
    TemporaryDirectory dir;
    Journal journal(dir.filePath(u"Zindara.db"_s));

    writeJournalCsv(dir.filePath(u"journal.csv"_s), journal);

    EXPECT_EQ(dir.read(u"journal.csv"_s), HeaderRow);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"journal.csv"_s});
}

// An unavailable journal reads as empty: its export would pass for a journal without
// entries, so it says why instead, and writes nothing over the file that was there.
TEST(JournalCsvTest, AnUnavailableJournalSaysWhyAndWritesNothing) {
    TemporaryDirectory dir;
    dir.write(u"Zindara.db"_s, "not a database, but a note of another program's");
    dir.write(u"journal.csv"_s, "kept");
    Journal journal(dir.filePath(u"Zindara.db"_s));

    const QString error =
        errorOf([&] { writeJournalCsv(dir.filePath(u"journal.csv"_s), journal); });

    EXPECT_EQ(error, journal.open().reason);
    EXPECT_TRUE(error.contains(u"cannot be read"_s)) << error.toStdString();
    EXPECT_EQ(dir.read(u"journal.csv"_s), "kept");
}

} // namespace
