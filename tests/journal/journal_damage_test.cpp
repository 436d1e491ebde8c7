// Files the journal cannot take as its own: each says why, and stays exactly as it was,
// with nothing made beside it.
#include "journal/journal.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/temporary_directory.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// Lays a damaged, foreign or newer file where the journal should be, opens it, and checks the
// access, the sentence given and that nothing on disk changed. Each case brings a function that
// makes its file, and one test body runs them all: it notes the bytes and the folder's names,
// tries reads and saves, then compares again once the journal is closed. Most files start from
// writeJournal() and are then spoiled, by plain file writes or by the sqlite3 tool. This day is
// the one looked for afterwards: a journal open for reading must still give it, an unavailable one
// must give an empty day.
const QDate Kept(2010, 3, 15);

JournalDay keptDay() {
    JournalDay day;
    day.bleeding = JournalDay::Bleeding::Light;
    day.note = u"kept"_s;
    return day;
}

// A journal of this program over many pages: a day with a long note for each day of a
// year, and the kept day. Closed, so that all of it is in the file.
void writeJournal(const QString& path) {
    // A local object, so the database is closed on return, before a case cuts, overwrites or
    // alters the file.
    Journal journal(path);
    JournalDay day;
    day.note = QString(1500, u'n');
    // Saves 365 notes of 1500 characters, 547,500 in all, and stops at January 1, 2010 without
    // saving it. The kept day lies outside that year, so the loop never writes it.
    for (QDate date(2009, 1, 1); date.year() == 2009; date = date.addDays(1))
        journal.save(date, day);
    journal.save(Kept, keptDay());
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly empties a file that is there and makes one that is not. With no bytes the write
    // returns 0, which equals the size, so the empty file passes too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

struct DamageCase {
    const char* name;
    // Makes the file at the path, and must have closed it on return, since the test reads its
    // bytes next.
    std::function<void(const QString& path)> lay;
    Journal::Access access;
    // The test compares the whole sentence, so this holds its end to the last full stop.
    const char* reason; // after "The journal <path> "

    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class JournalDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    QString path() const { return dir.filePath(u"Zindara.db"_s); }

    TemporaryDirectory dir;
};

TEST_P(JournalDamageTest, SaysWhyAndLeavesTheFileAsItWas) {
    const DamageCase& c = GetParam();
    // Comes before the file is laid, since several cases call the tool to make theirs.
    ASSERT_HAS_SQLITE3();
    c.lay(path());
    // Taken after the file is laid and before a Journal sees it. For the folder case this is empty
    // both times, as a folder cannot be read as a file, and the list of names is what counts.
    const QByteArray before = bytesOf(path());
    const QStringList entries = entriesOf(dir.path());
    const QString reason = u"The journal "_s + path() + u' ' + QString::fromUtf8(c.reason);
    {
        Journal journal(path());
        const Journal::Status status = journal.open();

        EXPECT_EQ(status.access, c.access);
        EXPECT_EQ(status.reason, reason);
        // A read-only journal still gives its days. An unavailable one gives an empty day and an
        // empty map, and its reads do not throw.
        if (c.access == Journal::Access::ReadOnly) {
            EXPECT_EQ(journal.day(Kept), keptDay());
        } else {
            EXPECT_EQ(journal.day(Kept), JournalDay());
            EXPECT_TRUE(journal.days(QDate(2009, 1, 1), QDate(2010, 12, 31)).isEmpty());
        }
        // A new day and an empty entry over the kept one are both refused, with the same sentence
        // that open() gave.
        EXPECT_EQ(errorOf([&] { journal.save(Kept.addDays(1), keptDay()); }), reason);
        EXPECT_EQ(errorOf([&] { journal.save(Kept, JournalDay()); }), reason);
        // Looked at while the journal is still open, when a -wal or -shm file would be there, and
        // again below after it is closed.
        EXPECT_EQ(entriesOf(dir.path()), entries);
    }
    EXPECT_EQ(bytesOf(path()), before);
    EXPECT_EQ(entriesOf(dir.path()), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Files, JournalDamageTest,
    ::testing::Values(
        DamageCase{"Truncated",
                   [](const QString& path) {
                       writeJournal(path);
                       QFile file(path);
                       if (!file.resize(file.size() / 2))
                           ADD_FAILURE() << "cannot truncate";
                   },
                   Journal::Access::Unavailable, "cannot be read: the file is damaged."},
        DamageCase{"OverwrittenPage",
                   [](const QString& path) {
                       writeJournal(path);
                       QFile file(path);
                       // ReadWrite keeps the rest of the file, where WriteOnly would empty it. The
                       // write covers bytes 12288 to 16383 and leaves the start of the file alone,
                       // so it still looks like a database.
                       if (!file.open(QIODevice::ReadWrite) || !file.seek(3 * 4096) ||
                           file.write(QByteArray(4096, '\xA5')) != 4096)
                           ADD_FAILURE() << "cannot overwrite";
                   },
                   Journal::Access::Unavailable, "cannot be read: the file is damaged."},
        DamageCase{"RandomBytes",
                   [](const QString& path) {
                       // A fixed seed, so that each run lays the same bytes.
                       QRandomGenerator random(22);
                       QByteArray bytes(16384, '\0');
                       for (char& byte : bytes)
                           byte = char(random.bounded(256));
                       writeBytes(path, bytes);
                   },
                   Journal::Access::Unavailable, "cannot be read: the file is not a database."},
        DamageCase{
            "TextFile",
            [](const QString& path) { writeBytes(path, "[LAST_MENSTRUATION]\nMDate=3/1/2010\n"); },
            Journal::Access::Unavailable, "cannot be read: the file is not a database."},
        DamageCase{"EmptyFile", [](const QString& path) { writeBytes(path, {}); },
                   Journal::Access::Unavailable, "cannot be read: the file is empty."},
        DamageCase{"AnotherProgramsDatabase",
                   [](const QString& path) {
                       sqliteAnswer(path, u"CREATE TABLE notes (text TEXT);"
                                          u"INSERT INTO notes VALUES ('theirs')"_s);
                   },
                   Journal::Access::Unavailable,
                   "cannot be read: the file is another program's database."},
        // Even with a table of the journal's name and a number of its own.
        DamageCase{"AnotherProgramsDatabaseWithADayTable",
                   [](const QString& path) {
                       // The row has the kept day's date, so a journal that went by the table's
                       // name alone could find something there; the test expects an empty day.
                       sqliteAnswer(path, u"PRAGMA application_id = 1234;"
                                          u"PRAGMA user_version = 1;"
                                          u"CREATE TABLE day (date TEXT PRIMARY KEY);"
                                          u"INSERT INTO day VALUES ('2010-03-15')"_s);
                   },
                   Journal::Access::Unavailable,
                   "cannot be read: the file is another program's database."},
        // The program's number and schema, but its table dropped by another tool.
        DamageCase{"TableGone",
                   [](const QString& path) {
                       writeJournal(path);
                       // The application number stays, so the file is called damaged and not
                       // another program's.
                       sqliteAnswer(path, u"DROP TABLE day"_s);
                   },
                   Journal::Access::Unavailable, "cannot be read: the file is damaged."},
        DamageCase{"AFolder", [](const QString& path) { QDir().mkdir(path); },
                   Journal::Access::Unavailable, "cannot be read: it is not a file."},
        DamageCase{"NewerSchema",
                   [](const QString& path) {
                       writeJournal(path);
                       // Only the version number is raised. The tables are still this version's,
                       // which is why the kept day can be read.
                       sqliteAnswer(path,
                                    u"PRAGMA user_version = %1"_s.arg(Journal::SchemaVersion + 1));
                   },
                   Journal::Access::ReadOnly,
                   "was written by a newer version of Zindara: it can be read but not changed."}),
    [](const auto& info) { return std::string(info.param.name); });

// A newer schema this version cannot read says so at each read, and stays as it was.
TEST(JournalNewerSchemaTest, AReadItCannotMakeNamesTheFile) {
    ASSERT_HAS_SQLITE3();
    const TemporaryDirectory dir;
    const QString path = dir.filePath(u"Zindara.db"_s);
    // The suffix on the last literal covers all the pieces joined before it, so arg() fills both
    // places, %1 with the application number and %2 with the version.
    sqliteAnswer(path, u"PRAGMA application_id = %1; PRAGMA user_version = %2;"
                       u"CREATE TABLE days (day TEXT PRIMARY KEY, entry TEXT)"_s.arg(
                           QString::number(Journal::ApplicationId),
                           QString::number(Journal::SchemaVersion + 1)));
    const QByteArray before = bytesOf(path);
    {
        Journal journal(path);
        // Opening goes by the version number: the journal is read-only although its table is named
        // days, and the reads below are what fail.
        EXPECT_EQ(journal.open().access, Journal::Access::ReadOnly);

        // These reads throw, unlike those of an unavailable journal, so a day that could not be
        // read is not taken for an empty one.
        EXPECT_EQ(errorOf([&] { journal.day(Kept); }), u"Unable to read from "_s + path);
        EXPECT_EQ(errorOf([&] { journal.days(Kept, Kept.addDays(30)); }),
                  u"Unable to read from "_s + path);
    }
    EXPECT_EQ(bytesOf(path), before);
    EXPECT_EQ(entriesOf(dir.path()), QStringList{u"Zindara.db"_s});
}

} // namespace
