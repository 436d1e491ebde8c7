// The settings file against other running copies of the program (settings_writer) and
// against writers killed at any moment.
#include "engine/settings_file.h"
#include "tests/engine/loaded_settings.h"
#include "tests/engine/occupants.h"
#include "tests/engine/plain_date_writes.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/settings_load.h"
#include "tests/support/temporary_directory.h"

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QDate Today(2010, 3, 15);

QString writerProgram() {
    return QString::fromUtf8(ZINDARA_SETTINGS_WRITER);
}

// Long enough for any write that does not hang; a writer that takes longer has hung.
constexpr int WriterTimeout = 60'000;

// Makes the writer's process one for which permission bits hold, root included: a root
// process without the capabilities that override them.
void dropOverridingCapabilities(QProcess& writer) {
    writer.setChildProcessModifier([] {
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    });
}

// What `settings_writer PATH once` said: the write's outcome and the most memory it used.
struct WriteOnce {
    QString outcome;
    int peakMiB = -1;
};

// Runs one write of the goal in another process, which is killed when it hangs.
WriteOnce writeOnceElsewhere(const QString& path, const QStringList& options = {}) {
    QProcess writer;
    dropOverridingCapabilities(writer);
    writer.start(writerProgram(), options + QStringList{path, u"once"_s});
    if (!writer.waitForFinished(WriterTimeout)) {
        writer.kill();
        writer.waitForFinished();
        ADD_FAILURE() << "the write hung";
        return {};
    }
    const QStringList lines =
        QString::fromUtf8(writer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit)
        << writer.readAllStandardError().toStdString();
    if (lines.size() != 2 || !lines.at(1).startsWith(u"peak_MiB ")) {
        ADD_FAILURE() << "the writer said: " << lines.join(u" / "_s).toStdString();
        return {};
    }
    return {lines.at(0), lines.at(1).sliced(9).toInt()};
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Two copies write different keys as fast as they can, each 5,000 times; before each of
// its writes a copy checks that the file still holds what it wrote last. Without the lock
// one copy renames a file built from what it read before the other's last write over it,
// and that write is lost.
TEST(SettingsFileCopiesTest, TwoCopiesWritingDifferentKeysLoseNoUpdate) {
    const TemporaryDirectory dir;
    const QString path = dir.filePath(SettingsFile::FileName);
    const QString writes = u"5000"_s;
    QProcess goal;
    QProcess date;
    goal.start(writerProgram(), {path, u"goal"_s, writes});
    date.start(writerProgram(), {path, u"date"_s, writes});
    ASSERT_TRUE(goal.waitForStarted()) << goal.errorString().toStdString();
    ASSERT_TRUE(date.waitForStarted()) << date.errorString().toStdString();

    ASSERT_TRUE(goal.waitForFinished(-1));
    ASSERT_TRUE(date.waitForFinished(-1));

    EXPECT_EQ(goal.readAllStandardOutput(), QByteArray("lost 0 refused 0\n"));
    EXPECT_EQ(date.readAllStandardOutput(), QByteArray("lost 0 refused 0\n"));
    EXPECT_EQ(goal.exitCode(), 0);
    EXPECT_EQ(date.exitCode(), 0);
    // The last value of each: the goal's 4,999th write was "true" (odd), the date's went
    // 4,999 days on.
    const FixedClock clock(QDateTime(Today, QTime(10, 30)));
    CycleSettings settings;
    loadSettings(SettingsFile(path, clock), settings);
    EXPECT_EQ(loaded(settings), (Loaded{QDate(2010, 1, 1).addDays(4999), 28, 14, 1, true}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{SettingsFile::FileName});
}

// What a killed or an earlier copy of the program, or another user's, may leave where the
// lock goes: each write either takes it over or says why not, at once or after the wait,
// and never hangs or fills the memory on it.
enum class LockOwner { ThisUser, AnotherUser };

struct LeftLockCase {
    const char* name;
    std::function<QString(const QString& lockPath, const QString& folder)> lay; // why not, or ""
    LockOwner owner;
    mode_t mode;
    bool takenOver;      // else refused, with the lock left as it was
    bool foreignMessage; // the refusal names the lock file

    friend void PrintTo(const LeftLockCase& c, std::ostream* os) { *os << c.name; }
};

// A lock as QLockFile writes it, of a program that has ended on this machine.
QString layEndedProgramsLock(const QString& lockPath) {
    QFile lock(lockPath);
    if (!lock.open(QIODevice::WriteOnly) ||
        lock.write("4194000\nzindara\n" + QSysInfo::machineHostName().toUtf8() + "\n") < 0)
        return u"cannot write "_s + lockPath;
    return {};
}

// A sparse lock of a gigabyte; its holder, if any, is no program of this machine.
QString layHugeLock(const QString& lockPath) {
    QFile lock(lockPath);
    if (!lock.open(QIODevice::WriteOnly) || !lock.resize(qint64(1) << 30))
        return u"cannot make the sparse "_s + lockPath;
    return {};
}

// Dates the lock an hour back, beyond FileLock::StaleLockAge.
QString backdate(const QString& lockPath) {
    const timespec anHourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    if (::utimensat(AT_FDCWD, encoded(lockPath).constData(), anHourAgo, AT_SYMLINK_NOFOLLOW))
        return u"cannot backdate "_s + lockPath;
    return {};
}

// QLockFile's second lock, taken while it removes a stale one.
QString companionOf(const QString& lockPath) {
    return lockPath + u".rmlock"_s;
}

const LeftLockCase LeftLockCases[] = {
    {"EndedProgramsLockWithAFifoAsItsCompanion",
     [](const QString& lock, const QString& folder) {
         const QString failure = layEndedProgramsLock(lock);
         return failure.isEmpty() ? placeOccupant(Occupant::Fifo, folder, companionOf(lock))
                                  : failure;
     },
     LockOwner::ThisUser, 0644, true, false},
    {"EndedProgramsLockWithALinkToAnEndlessDeviceAsItsCompanion",
     [](const QString& lock, const QString& folder) {
         const QString failure = layEndedProgramsLock(lock);
         return failure.isEmpty()
                    ? placeOccupant(Occupant::LinkToEndlessDevice, folder, companionOf(lock))
                    : failure;
     },
     LockOwner::ThisUser, 0644, true, false},
    {"HugeLockLeftBehind",
     [](const QString& lock, const QString&) {
         const QString failure = layHugeLock(lock);
         return failure.isEmpty() ? backdate(lock) : failure;
     },
     LockOwner::ThisUser, 0644, true, false},
    // Nobody holds it, but nothing in it says which machine's it was: it counts as held
    // until it is StaleLockAge old.
    {"HugeLockJustMade", [](const QString& lock, const QString&) { return layHugeLock(lock); },
     LockOwner::ThisUser, 0644, false, false},
    {"AnotherUsersLockOfAnEndedProgram",
     [](const QString& lock, const QString&) { return layEndedProgramsLock(lock); },
     LockOwner::AnotherUser, 0644, true, false},
    {"AnotherUsersLockClosedToThisUser",
     [](const QString& lock, const QString&) { return layEndedProgramsLock(lock); },
     LockOwner::AnotherUser, 0600, false, true},
    // Readable, so plainly left behind, but in a shared folder (sticky, like /tmp) that
    // lets only its owner and the lock's remove it.
    {"AnotherUsersLockInAFolderThatKeepsIt",
     [](const QString& lock, const QString& folder) {
         const QString failure = layEndedProgramsLock(lock);
         if (!failure.isEmpty())
             return failure;
         if (::chown(encoded(folder).constData(), 65533, 65533) != 0 ||
             ::chmod(encoded(folder).constData(), 01777) != 0)
             return u"cannot share "_s + folder;
         return QString();
     },
     LockOwner::AnotherUser, 0644, false, true},
};

class SettingsFileLeftLockTest : public ::testing::TestWithParam<LeftLockCase> {
protected:
    QString path() const { return dir.filePath(SettingsFile::FileName); }
    QString lockPath() const { return path() + u".lock"_s; }

    // The lock as lstat sees it, without reading a gigabyte of holes.
    std::string lockStatus() const {
        struct stat status {};
        if (::lstat(encoded(lockPath()).constData(), &status) != 0)
            return "no lock";
        return QString::asprintf("inode %llu size %lld mode %o owner %u modified %lld",
                                 static_cast<unsigned long long>(status.st_ino),
                                 static_cast<long long>(status.st_size), unsigned(status.st_mode),
                                 unsigned(status.st_uid),
                                 static_cast<long long>(status.st_mtim.tv_sec))
            .toStdString();
    }

    TemporaryDirectory dir;
};

TEST_P(SettingsFileLeftLockTest, IsTakenOverOrNamedWithoutHangingOrFillingTheMemory) {
    const LeftLockCase& c = GetParam();
    if (c.owner == LockOwner::AnotherUser && ::geteuid() != 0)
        GTEST_SKIP() << "only root can give a lock to another user";
    const QByteArray before = "[GOAL]\npregnant=true\n";
    dir.write(SettingsFile::FileName, before);
    const QString failure = c.lay(lockPath(), dir.path());
    ASSERT_EQ(failure.toStdString(), "");
    ASSERT_EQ(::chmod(encoded(lockPath()).constData(), c.mode), 0);
    if (c.owner == LockOwner::AnotherUser) {
        ASSERT_EQ(::lchown(encoded(lockPath()).constData(), 65534, 65534), 0);
    }
    const std::string lockBefore = lockStatus();

    const WriteOnce write = writeOnceElsewhere(path());

    // Nothing of the lock was read into memory.
    EXPECT_GE(write.peakMiB, 0);
    EXPECT_LT(write.peakMiB, 256);
    if (c.takenOver) {
        EXPECT_EQ(write.outcome.toStdString(), "written");
        EXPECT_EQ(dir.read(SettingsFile::FileName), QByteArray("[GOAL]\npregnant=false\n"));
        EXPECT_FALSE(QFileInfo::exists(lockPath()));
        return;
    }
    const QString refusal =
        c.foreignMessage ? u"Unable to write to "_s + path() + u". Its lock file "_s + lockPath() +
                               u" belongs to another user and cannot be taken over; "
                               u"removing that file lets the program save."_s
                         : u"Unable to write to "_s + path();
    EXPECT_EQ(write.outcome, refusal);
    EXPECT_EQ(dir.read(SettingsFile::FileName), before);
    EXPECT_EQ(lockStatus(), lockBefore);
}

INSTANTIATE_TEST_SUITE_P(Locks, SettingsFileLeftLockTest, ::testing::ValuesIn(LeftLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The file as the alternating writer leaves it after one write and after two; it
// alternates between the two from then on.
QList<QByteArray> everyStateFrom(const QByteArray& initial, const Clock& clock) {
    const TemporaryDirectory scratch;
    scratch.write(SettingsFile::FileName, initial);
    const SettingsFile copy(scratch.filePath(SettingsFile::FileName), clock);
    QList<QByteArray> states{initial};
    writeCycleParameters(copy, DateValue::fromDate(QDate(2010, 3, 1)), {5, 28, 14});
    states.append(scratch.read(SettingsFile::FileName));
    writeCycleParameters(copy, DateValue::fromDate(QDate(2010, 2, 2)), {4, 31, 12});
    states.append(scratch.read(SettingsFile::FileName));
    return states;
}

// A writer killed at a random moment, again and again: the file is always the old one or
// the new one, and whatever a kill leaves behind beside it is its owner's alone.
struct KillScene {
    const char* name;
    bool readOnlyFolder; // a folder that takes no new file, around a writable file

    friend void PrintTo(const KillScene& s, std::ostream* os) { *os << s.name; }
};

class SettingsFileKillTest : public ::testing::TestWithParam<KillScene> {
protected:
    static constexpr int Kills = 150;

    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"program"_s));
        folder = dir.filePath(u"program"_s);
        path = QDir(folder).filePath(SettingsFile::FileName);
    }

    void TearDown() override { ::chmod(QFile::encodeName(folder).constData(), 0755); }

    void startWriter(QProcess& writer) const {
        dropOverridingCapabilities(writer);
        writer.start(writerProgram(), {path, u"alternate"_s});
    }

    TemporaryDirectory dir;
    QString folder;
    QString path;
    FixedClock clock{QDateTime(Today, QTime(10, 30))};
};

TEST_P(SettingsFileKillTest, LeavesTheOldOrTheNewFile) {
    const bool readOnly = GetParam().readOnlyFolder;
    const QByteArray initial = "; by hand\n[LAST_MENSTRUATION]\nMDate=1/4/2010\n"
                               "[CYCLE]\nmenses=3\nperiod=29\nluteal_phase=13\n";
    dir.write(u"program/Zindara.INI"_s, initial);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QList<QByteArray> states = everyStateFrom(initial, clock);
    if (readOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }

    int unfinished = 0; // kills that left a temporary file
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        QProcess writer;
        startWriter(writer);
        ASSERT_TRUE(writer.waitForReadyRead(60'000)) << writer.errorString().toStdString();
        // The first write went through, after the lock an earlier kill left was taken over.
        ASSERT_EQ(writer.readLine(), QByteArray(readOnly ? "refused\n" : "written\n"));
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(20'000)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(60'000));

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_TRUE(states.contains(bytes)) << "a kill left: " << bytes.toStdString();
        if (readOnly) {
            ASSERT_EQ(bytes, initial);
        }
        for (const QFileInfo& entry :
             QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (entry.fileName() == SettingsFile::FileName ||
                entry.fileName() == u"Zindara.INI.lock")
                continue;
            ++unfinished;
            struct stat status {};
            ASSERT_EQ(::lstat(QFile::encodeName(entry.filePath()).constData(), &status), 0);
            EXPECT_EQ(status.st_mode & 0077, 0u)
                << entry.fileName().toStdString() << " is open to others";
            QFile::remove(entry.filePath());
        }
    }
    if (readOnly) {
        EXPECT_EQ(unfinished, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, SettingsFileKillTest,
                         ::testing::Values(KillScene{"WritableFolder", false},
                                           KillScene{"FolderTakingNoNewFile", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kills while a large file is written never leave its copies beside it for good: where the
// file system has unnamed files a killed write leaves next to nothing, elsewhere a named
// copy, and the next write that completes removes them. Until a copy is complete only its
// owner can read it.
struct FileSystemScene {
    const char* name;
    QStringList writerOptions;

    friend void PrintTo(const FileSystemScene& s, std::ostream* os) { *os << s.name; }
};

class SettingsFileLeftoverTest : public ::testing::TestWithParam<FileSystemScene> {
protected:
    static constexpr int Kills = 100;

    TemporaryDirectory dir;
    QString path = dir.filePath(SettingsFile::FileName);
    FixedClock clock{QDateTime(Today, QTime(10, 30))};
};

TEST_P(SettingsFileLeftoverTest, NextCompleteWriteRemovesWhatKilledWritesLeft) {
    const QStringList& options = GetParam().writerOptions;
    // A megabyte of the user's notes, so that kills fall while a copy fills.
    const QByteArray initial =
        QByteArray("; notes\n").repeated(128 * 1024) + "[CYCLE]\nperiod=29\n";
    dir.write(SettingsFile::FileName, initial);
    ASSERT_EQ(::chmod(encoded(path).constData(), 0644), 0);
    const QList<QByteArray> states = everyStateFrom(initial, clock);

    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(kill);
        QProcess writer;
        writer.start(writerProgram(), options + QStringList{path, u"alternate"_s});
        if (!writer.waitForReadyRead(WriterTimeout) && writer.exitCode() == 77)
            GTEST_SKIP() << writer.readAllStandardError().toStdString();
        ASSERT_EQ(writer.readLine(), QByteArray("written\n"));
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(20'000)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        ASSERT_TRUE(writer.waitForFinished(WriterTimeout));
    }
    int leftovers = 0;
    for (const QFileInfo& entry :
         QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.fileName() == SettingsFile::FileName || entry.fileName() == u"Zindara.INI.lock")
            continue;
        ++leftovers;
        struct stat status {};
        ASSERT_EQ(::lstat(encoded(entry.filePath()).constData(), &status), 0);
        QFile copy(entry.filePath());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        if (status.st_mode & 0077) {
            EXPECT_TRUE(states.contains(copy.readAll()))
                << entry.fileName().toStdString() << " was open to others before it was complete";
        }
    }
    RecordProperty("leftovers", leftovers);
    // Each writer's first write removed what the kill before it left: at most the last
    // kill's copy is there.
    EXPECT_LE(leftovers, 1) << "the copies of killed writes piled up";

    EXPECT_EQ(writeOnceElsewhere(path, options).outcome.toStdString(), "written");

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{SettingsFile::FileName});
    struct stat status {};
    ASSERT_EQ(::stat(encoded(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, SettingsFileLeftoverTest,
                         ::testing::Values(FileSystemScene{"WithUnnamedFiles", {}},
                                           FileSystemScene{"WithoutUnnamedFiles",
                                                           {u"--without-unnamed-files"_s}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
