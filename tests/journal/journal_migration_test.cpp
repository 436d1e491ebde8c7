// A journal of each earlier schema, as its version of the program left it, brought up to
// this version's: the same schema as a new journal's, and every day it held.
#include "journal/journal.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// A database of one earlier schema as the sqlite3 tool builds it after the program's
// number, and the days it holds.
struct EarlierVersion {
    const char* sql;
    QMap<QDate, JournalDay> days;
};

// Version 0 is a database that has the program's number and nothing else yet.
const EarlierVersion EarlierVersions[] = {
    {"", {}},
};
// Each schema the program has had gets its fixture here when the next one is made.
static_assert(std::size(EarlierVersions) == Journal::SchemaVersion);

// The schema as the tool lists it, which a migrated journal and a new one must share.
QString schemaOf(const QString& path) {
    return sqliteAnswer(path,
                        u"SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name"_s);
}

class JournalMigrationTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ASSERT_HAS_SQLITE3(); }

    QString path() const { return dir.filePath(u"Zindara.db"_s); }

    TemporaryDirectory dir;
};

TEST_P(JournalMigrationTest, BringsTheJournalUpToThisVersionAndKeepsItsDays) {
    const EarlierVersion& earlier = EarlierVersions[GetParam()];
    sqliteAnswer(path(), u"PRAGMA application_id = %1;"_s.arg(Journal::ApplicationId) +
                             QString::fromUtf8(earlier.sql) +
                             u"PRAGMA user_version = %1"_s.arg(GetParam()));
    ASSERT_EQ(sqliteAnswer(path(), u"PRAGMA user_version"_s), QString::number(GetParam()));
    const QString fresh = dir.filePath(u"fresh.db"_s);
    JournalDay day;
    day.sex = JournalDay::Sex::Protected;
    Journal(fresh).save(QDate(2010, 3, 15), day);
    {
        Journal journal(path());

        EXPECT_EQ(journal.open().access, Journal::Access::Writable)
            << journal.open().reason.toStdString();
        EXPECT_EQ(journal.days(QDate(1, 1, 1), QDate(9999, 12, 31)), earlier.days);
        journal.save(QDate(2010, 3, 15), day);
    }

    EXPECT_EQ(sqliteAnswer(path(), u"PRAGMA user_version"_s),
              QString::number(Journal::SchemaVersion));
    EXPECT_EQ(sqliteAnswer(path(), u"PRAGMA journal_mode"_s), u"wal"_s);
    EXPECT_EQ(schemaOf(path()), schemaOf(fresh));
    QMap<QDate, JournalDay> days = earlier.days;
    days.insert(QDate(2010, 3, 15), day);
    EXPECT_EQ(Journal(path()).days(QDate(1, 1, 1), QDate(9999, 12, 31)), days);
}

INSTANTIATE_TEST_SUITE_P(Versions, JournalMigrationTest,
                         ::testing::Range(0, Journal::SchemaVersion), [](const auto& info) {
                             return "FromVersion" + std::to_string(info.param);
                         });

// A step is one transaction with the raise of the version: one that fails leaves the
// database as it was, at its version, and the journal unavailable with a sentence why.
TEST(JournalMigrationStepTest, AStepThatFailsLeavesTheDatabaseAtItsVersion) {
    ASSERT_HAS_SQLITE3();
    const TemporaryDirectory dir;
    const QString path = dir.filePath(u"Zindara.db"_s);
    // A table in the way of the first step's.
    sqliteAnswer(path,
                 u"PRAGMA application_id = %1;"_s.arg(Journal::ApplicationId) +
                     u"CREATE TABLE day (what TEXT); INSERT INTO day VALUES ('in the way')"_s);
    {
        Journal journal(path);

        const Journal::Status status = journal.open();
        EXPECT_EQ(status.access, Journal::Access::Unavailable);
        EXPECT_EQ(status.reason, u"The journal "_s + path +
                                     u" cannot be brought up to this version of Zindara: "
                                     u"unable to write to it."_s);
        EXPECT_EQ(journal.day(QDate(2010, 3, 15)), JournalDay());
    }
    EXPECT_EQ(sqliteAnswer(path, u"PRAGMA user_version"_s), u"0"_s);
    EXPECT_EQ(sqliteAnswer(path, u"SELECT name FROM sqlite_schema"_s), u"day"_s);
    EXPECT_EQ(sqliteAnswer(path, u"SELECT * FROM day"_s), u"in the way"_s);
}

} // namespace
