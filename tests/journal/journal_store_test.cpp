// What the journal keeps of a day and how its file comes to be, read back by this program.
#include "journal/journal.h"
#include "tests/journal/every_part.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/temporary_directory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Days that each hold one part alone, at its first value where that is a choice: a part
// that is lost, or read as another, shows.
QList<JournalDay> singleParts() {
    QList<JournalDay> days(11);
    days[0].bleeding = JournalDay::Bleeding::None;
    days[1].temperature = JournalDay::LowestTemperature;
    days[2].temperatureTime = QTime(0, 0);
    days[3].disturbance = JournalDay::Disturbance::Illness;
    days[4].mucus = JournalDay::Mucus::Dry;
    days[5].pain = JournalDay::Pain::None;
    days[6].painPlaces = JournalDay::PainPlace::Headache;
    days[7].mood = JournalDay::Mood::Good;
    days[8].sex = JournalDay::Sex::None;
    days[9].note = QString(JournalDay::NoteLimit, u'é');
    days[10].temperature = JournalDay::HighestTemperature;
    return days;
}

class JournalStoreTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(u"Zindara.db"_s); }

    TemporaryDirectory dir;
};

TEST_F(JournalStoreTest, EveryPartIsReadBackByAnotherJournalOnTheFile) {
    const QDate first(2010, 3, 1);
    const QList<JournalDay> parts = singleParts();
    {
        Journal journal(path());
        journal.save(first, everyPart());
        for (int i = 0; i < parts.size(); ++i)
            journal.save(first.addDays(i + 1), parts[i]);
        EXPECT_EQ(journal.day(first), everyPart());
    }
    Journal reopened(path());
    EXPECT_EQ(reopened.open().access, Journal::Access::Writable);
    EXPECT_EQ(reopened.open().reason, QString());
    EXPECT_EQ(reopened.day(first), everyPart());
    for (int i = 0; i < parts.size(); ++i)
        EXPECT_EQ(reopened.day(first.addDays(i + 1)), parts[i]) << "part " << i;
    EXPECT_EQ(reopened.day(first.addDays(-1)), JournalDay());
}

TEST_F(JournalStoreTest, ASavedDayReplacesTheOneBeforeAndAnEmptyOneRemovesItsRow) {
    const QDate date(2010, 3, 15);
    Journal journal(path());
    journal.save(date, everyPart());
    JournalDay lighter;
    lighter.bleeding = JournalDay::Bleeding::Light;
    journal.save(date, lighter);
    EXPECT_EQ(journal.day(date), lighter);
    journal.save(date.addDays(1), everyPart());

    journal.save(date, JournalDay());

    EXPECT_EQ(journal.day(date), JournalDay());
    ASSERT_HAS_SQLITE3();
    EXPECT_EQ(sqliteAnswer(path(), u"SELECT date FROM day"_s), u"2010-03-16"_s);
}

TEST_F(JournalStoreTest, DaysGivesTheEntriesOfARangeBothEndsIncluded) {
    Journal journal(path());
    JournalDay day;
    for (const QDate date : {QDate(2010, 2, 28), QDate(2010, 3, 1), QDate(2010, 3, 10),
                             QDate(2010, 3, 31), QDate(2010, 4, 1)}) {
        day.temperature = JournalDay::LowestTemperature + date.day();
        journal.save(date, day);
    }

    const QMap<QDate, JournalDay> march = journal.days(QDate(2010, 3, 1), QDate(2010, 3, 31));

    EXPECT_EQ(march.keys(),
              (QList<QDate>{QDate(2010, 3, 1), QDate(2010, 3, 10), QDate(2010, 3, 31)}));
    EXPECT_EQ(march.value(QDate(2010, 3, 10)).temperature, JournalDay::LowestTemperature + 10);
    EXPECT_EQ(journal.days(QDate(2010, 3, 2), QDate(2010, 3, 9)).size(), 0);
    EXPECT_EQ(journal.days(QDate(2010, 3, 31), QDate(2010, 3, 1)).size(), 0);
}

// A missing file is an empty journal; reading it, or saving an empty day, makes nothing.
TEST_F(JournalStoreTest, AMissingFileIsAnEmptyJournalThatOnlyASaveCreates) {
    const QString folder = dir.filePath(u"data/zindara"_s);
    Journal journal(folder + u"/Zindara.db"_s);
    EXPECT_FALSE(journal.isOpen());

    EXPECT_EQ(journal.day(QDate(2010, 3, 15)), JournalDay());
    EXPECT_TRUE(journal.isOpen());
    EXPECT_EQ(journal.open().access, Journal::Access::Writable);
    EXPECT_TRUE(journal.days(QDate(2000, 1, 1), QDate(2020, 1, 1)).isEmpty());
    journal.save(QDate(2010, 3, 15), JournalDay());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"data"_s)));

    journal.save(QDate(2010, 3, 15), everyPart());
    EXPECT_EQ(entriesOf(folder),
              (QStringList{u"Zindara.db"_s, u"Zindara.db-shm"_s, u"Zindara.db-wal"_s}));
    EXPECT_EQ(journal.day(QDate(2010, 3, 15)), everyPart());
}

// The folders made, the file and SQLite's files beside it are the owner's alone from the
// start, whatever the umask lets through.
TEST_F(JournalStoreTest, TheFolderAndEveryFileAreTheOwnersOnly) {
    const mode_t umask = ::umask(0);
    const QString folder = dir.filePath(u"data/zindara"_s);
    Journal journal(folder + u"/Zindara.db"_s);
    journal.save(QDate(2010, 3, 15), everyPart());
    ::umask(umask);

    EXPECT_EQ(modeOf(dir.filePath(u"data"_s)), 0700);
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(folder + u"/Zindara.db"_s), 0600);
    EXPECT_EQ(modeOf(folder + u"/Zindara.db-wal"_s), 0600);
    EXPECT_EQ(modeOf(folder + u"/Zindara.db-shm"_s), 0600);
}

// Another copy may make the file between this one's look and its save: the file that
// appeared is kept, with what the other copy wrote, and this save joins it.
TEST_F(JournalStoreTest, AFileMadeMeanwhileIsJoinedNotReplaced) {
    Journal late(path());
    EXPECT_EQ(late.day(QDate(2010, 3, 1)), JournalDay());
    {
        Journal early(path());
        early.save(QDate(2010, 3, 1), everyPart());
    }
    EXPECT_EQ(late.day(QDate(2010, 3, 1)), everyPart());

    Journal later(path());
    EXPECT_EQ(later.open().access, Journal::Access::Writable);
    {
        Journal early(path());
        early.save(QDate(2010, 3, 2), everyPart());
    }
    JournalDay day;
    day.mood = JournalDay::Mood::Calm;
    later.save(QDate(2010, 3, 3), day);

    EXPECT_EQ(Journal(path()).days(QDate(2010, 3, 1), QDate(2010, 3, 3)).keys(),
              (QList<QDate>{QDate(2010, 3, 1), QDate(2010, 3, 2), QDate(2010, 3, 3)}));
}

// Sets a file's times an hour back.
void backdate(const QString& path) {
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), anHourAgo, 0) != 0)
        ADD_FAILURE() << "cannot backdate " << path.toStdString();
}

// A copy killed while it made the file leaves it under a temporary name, unlocked; the next
// one to make the file removes it. One that a running copy still builds, locked, stays, and
// so does one made a moment ago, which its copy may not have locked yet.
TEST_F(JournalStoreTest, AHalfMadeFileOfAKilledCopyGoesAndOneBeingMadeStays) {
    for (const QString& name : {u".Zindara.db.new-Ab12Cd"_s, u".Zindara.db.new-Ab12Cd-journal"_s,
                                u".Zindara.db.new-Xy34Zw"_s}) {
        dir.write(name, "SQLite format 3");
        backdate(dir.filePath(name));
    }
    dir.write(u".Zindara.db.new-Qr56St"_s, "SQLite format 3");
    const int building =
        ::open(QFile::encodeName(dir.filePath(u".Zindara.db.new-Xy34Zw"_s)), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(building, 0);
    ASSERT_EQ(::flock(building, LOCK_EX), 0);

    Journal journal(path());
    journal.save(QDate(2010, 3, 15), everyPart());
    ::close(building);

    EXPECT_EQ(entriesOf(dir.path()),
              (QStringList{u".Zindara.db.new-Qr56St"_s, u".Zindara.db.new-Xy34Zw"_s,
                           u"Zindara.db"_s, u"Zindara.db-shm"_s, u"Zindara.db-wal"_s}));
}

// What the table cannot hold is refused before anything is written.
TEST_F(JournalStoreTest, AnEntryBeyondTheLimitsIsRefusedAndNothingIsWritten) {
    JournalDay tooWarm;
    tooWarm.temperature = JournalDay::HighestTemperature + 1;
    JournalDay tooLong;
    tooLong.note = QString(JournalDay::NoteLimit + 1, u'x');
    JournalDay withSeconds;
    withSeconds.temperatureTime = QTime(6, 5, 1);
    Journal journal(path());

    EXPECT_EQ(errorOf([&] { journal.save(QDate(2010, 3, 15), tooWarm); }),
              u"A temperature lies between 34.00 and 42.00 °C"_s);
    EXPECT_EQ(errorOf([&] { journal.save(QDate(2010, 3, 15), tooLong); }),
              u"A note holds at most 2000 characters"_s);
    EXPECT_EQ(errorOf([&] { journal.save(QDate(2010, 3, 15), withSeconds); }),
              u"A temperature's time is kept in hours and minutes"_s);
    EXPECT_EQ(errorOf([&] { journal.save(QDate(), everyPart()); }),
              u"The journal keeps days of the years 1 to 9999 only"_s);
    EXPECT_EQ(entriesOf(dir.path()), QStringList());
}

} // namespace
