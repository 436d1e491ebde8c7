// Writes the file system or another program refuses: each says "Unable to write to
// <path>", writes nothing of itself, and leaves every earlier day readable and whole.
#include "journal/journal.h"
#include "tests/journal/journal_files.h"
#include "tests/journal/journal_printers.h"
#include "tests/support/fill_file_system.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The days written before the write is refused.
QMap<QDate, JournalDay> earlierDays() {
    QMap<QDate, JournalDay> days;
    JournalDay day;
    day.bleeding = JournalDay::Bleeding::Medium;
    days.insert(QDate(2010, 3, 1), day);
    day.temperature = 3660;
    day.note = u"second"_s;
    days.insert(QDate(2010, 3, 2), day);
    day.note = QString(300, u'x');
    days.insert(QDate(2010, 3, 3), day);
    return days;
}

// What stands in the way, and how it is taken away again.
struct Obstacle {
    QString folder;
    QString path;
    std::unique_ptr<QProcess> holder; // a process holding the database's write lock
    std::function<void()> remove = [] {};

    // Takes the obstacle away, once.
    void takeAway() {
        std::exchange(remove, [] {})();
    }
};

bool permissionBitsRefuse(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

QString makeReadOnly(Obstacle& obstacle, const QString& path, mode_t mode) {
    ::chmod(QFile::encodeName(path).constData(), mode);
    obstacle.remove = [path] { ::chmod(QFile::encodeName(path).constData(), 0700); };
    // Root, and whoever may override permission bits, is refused nothing.
    return permissionBitsRefuse(path) ? QString()
                                      : u"permission bits refuse nothing to this user"_s;
}

QString fillTheDisk(Obstacle& obstacle) {
    const QString failure = fillFileSystem(obstacle.folder);
    obstacle.remove = [filler = obstacle.folder + u"/filler"_s] { QFile::remove(filler); };
    return failure;
}

// The sqlite3 tool in a transaction of its own, which holds the write lock until it ends.
QString holdTheLock(Obstacle& obstacle) {
    const QString marker = obstacle.folder + u"/../lock-held"_s;
    obstacle.holder = std::make_unique<QProcess>();
    QProcess& holder = *obstacle.holder;
    holder.start(u"sqlite3"_s, {obstacle.path});
    holder.write("BEGIN EXCLUSIVE;\n.shell touch '" + QFile::encodeName(marker) + "'\n");
    holder.waitForBytesWritten(60'000);
    obstacle.remove = [&holder] {
        holder.closeWriteChannel();
        if (!holder.waitForFinished(60'000))
            holder.kill();
    };
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(marker)) {
        if (holder.state() == QProcess::NotRunning || waited.elapsed() > 60'000) {
            ADD_FAILURE() << "sqlite3 did not take the lock: "
                          << holder.readAllStandardError().toStdString();
            return u"no lock"_s;
        }
        QThread::msleep(10);
    }
    return {};
}

// A scratch folder for each case, on the small filesystem for the full-disk ones, and the
// obstacle the case lays there, taken away when the case ends.
template <typename Case> class ObstacleTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const QString base = qEnvironmentVariable("ZINDARA_FAULTS_SMALL_FS");
        const bool small = this->GetParam().smallFileSystem;
        if (small && base.isEmpty())
            GTEST_SKIP() << "no small filesystem to fill (ZINDARA_FAULTS_SMALL_FS is not set)";
        scratch = std::make_unique<QTemporaryDir>(small ? base + u"/journal-XXXXXX"_s : QString());
        ASSERT_TRUE(scratch->isValid());
        obstacle.path = scratch->filePath(u"zindara/Zindara.db"_s);
    }
    void TearDown() override { obstacle.takeAway(); }

    // Lays the case's obstacle; skips the case where it cannot be laid.
    void lay() {
        if (const QString failure = this->GetParam().lay(obstacle); !failure.isEmpty())
            GTEST_SKIP() << failure.toStdString();
    }

    std::unique_ptr<QTemporaryDir> scratch;
    Obstacle obstacle;
};

struct RefusalCase {
    const char* name; // ReadOnly... and FullDisk... run only where they can
    bool smallFileSystem;
    bool whileOpen; // laid while the journal is open, as during a run; else before it opens
    std::function<QString(Obstacle&)> lay; // why it cannot be laid here, or ""
    bool leavesTheFolder;                  // nothing at all changes while it stands

    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class JournalRefusalTest : public ObstacleTest<RefusalCase> {};

TEST_P(JournalRefusalTest, RefusesTheWriteAndKeepsEveryEarlierDay) {
    const RefusalCase& c = GetParam();
    ASSERT_HAS_SQLITE3();
    obstacle.folder = scratch->filePath(u"zindara"_s);
    auto journal = std::make_unique<Journal>(obstacle.path);
    const QMap<QDate, JournalDay> earlier = earlierDays();
    for (auto day = earlier.begin(); day != earlier.end(); ++day)
        journal->save(day.key(), day.value());
    if (!c.whileOpen)
        journal.reset();
    const QByteArray bytes = bytesOf(obstacle.path);
    const QStringList entries = entriesOf(obstacle.folder);
    lay();
    if (IsSkipped())
        return;
    if (!journal)
        journal = std::make_unique<Journal>(obstacle.path);
    JournalDay changed;
    changed.note = QString(300, u'y');

    const QString refusal = u"Unable to write to "_s + obstacle.path;
    EXPECT_EQ(errorOf([&] { journal->save(QDate(2010, 3, 4), changed); }), refusal);
    EXPECT_EQ(errorOf([&] { journal->save(QDate(2010, 3, 2), changed); }), refusal);
    EXPECT_EQ(errorOf([&] { journal->save(QDate(2010, 3, 1), JournalDay()); }), refusal);
    EXPECT_EQ(journal->days(QDate(2010, 1, 1), QDate(2010, 12, 31)), earlier);
    journal.reset();
    if (c.leavesTheFolder) {
        EXPECT_EQ(bytesOf(obstacle.path), bytes);
        EXPECT_EQ(entriesOf(obstacle.folder), entries);
    }
    obstacle.takeAway();

    EXPECT_EQ(sqliteAnswer(obstacle.path, u"PRAGMA quick_check"_s), u"ok"_s);
    Journal after(obstacle.path);
    EXPECT_EQ(after.days(QDate(2010, 1, 1), QDate(2010, 12, 31)), earlier);
    // The refusal was of the moment: once it is gone, the journal writes again.
    EXPECT_NO_THROW(after.save(QDate(2010, 3, 4), changed));
    EXPECT_EQ(after.day(QDate(2010, 3, 4)), changed);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, JournalRefusalTest,
    ::testing::Values(RefusalCase{"ReadOnlyFolder", false, false,
                                  [](Obstacle& o) { return makeReadOnly(o, o.folder, 0500); },
                                  true},
                      RefusalCase{"ReadOnlyFile", false, false,
                                  [](Obstacle& o) { return makeReadOnly(o, o.path, 0400); }, true},
                      RefusalCase{"FullDisk", true, false, fillTheDisk, false},
                      RefusalCase{"FullDiskWhileOpen", true, true, fillTheDisk, false},
                      RefusalCase{"LockHeldByAnotherProgram", false, true, holdTheLock, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first save, which makes the file, refused: nothing is left, not even a half-made
// file under its temporary name.
struct CreationCase {
    const char* name; // ReadOnly... and FullDisk... run only where they can
    bool smallFileSystem;
    std::function<QString(Obstacle&)> lay; // on the folder that is to hold the file

    friend void PrintTo(const CreationCase& c, std::ostream* os) { *os << c.name; }
};

class JournalCreationRefusalTest : public ObstacleTest<CreationCase> {};

TEST_P(JournalCreationRefusalTest, TheFirstSaveLeavesNothingBehind) {
    obstacle.folder = scratch->path();
    lay();
    if (IsSkipped())
        return;
    const QStringList entries = entriesOf(obstacle.folder);
    Journal journal(obstacle.path);

    EXPECT_EQ(errorOf([&] { journal.save(QDate(2010, 3, 1), earlierDays().first()); }),
              u"Unable to write to "_s + obstacle.path);

    EXPECT_EQ(entriesOf(obstacle.folder), entries);
    EXPECT_EQ(entriesOf(QFileInfo(obstacle.path).path()), QStringList());
    obstacle.takeAway();
    EXPECT_EQ(journal.day(QDate(2010, 3, 1)), JournalDay());
}

INSTANTIATE_TEST_SUITE_P(Obstacles, JournalCreationRefusalTest,
                         ::testing::Values(
                             // The journal's own folder is there, but read-only.
                             CreationCase{"ReadOnlyFolderAtTheFirstSave", false,
                                          [](Obstacle& o) {
                                              const QString folder = QFileInfo(o.path).path();
                                              QDir().mkdir(folder);
                                              return makeReadOnly(o, folder, 0500);
                                          }},
                             // The folder that is to hold the journal's folder is read-only.
                             CreationCase{
                                 "ReadOnlyParentFolderAtTheFirstSave", false,
                                 [](Obstacle& o) { return makeReadOnly(o, o.folder, 0500); }},
                             CreationCase{"FullDiskAtTheFirstSave", true,
                                          [](Obstacle& o) {
                                              QDir().mkdir(QFileInfo(o.path).path());
                                              return fillTheDisk(o);
                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
