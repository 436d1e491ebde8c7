// The settings file against other running copies of the program (settings_writer) and
// against writers killed at any moment.
#include "engine/settings_file.h"
#include "tests/engine/loaded_settings.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/settings_load.h"
#include "tests/support/temporary_directory.h"

#include <csignal>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QDate Today(2010, 3, 15);

QString writerProgram() {
    return QString::fromUtf8(ZINDARA_SETTINGS_WRITER);
}

// Two copies write different keys as fast as they can, each 5,000 times; before each of
// its writes a copy checks that the file still holds what it wrote last. Without the lock
// one copy renames a file built from what it read before the other's last write over it,
// and that write is lost.
TEST(SettingsFileCopiesTest, TwoCopiesWritingDifferentKeysLoseNoUpdate) {
    const TemporaryDirectory dir;
    const QString path = dir.filePath(SettingsFile::FileName);
    const QString writes = u"5000"_qs;
    QProcess goal;
    QProcess date;
    goal.start(writerProgram(), {path, u"goal"_qs, writes});
    date.start(writerProgram(), {path, u"date"_qs, writes});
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
        ASSERT_TRUE(QDir(dir.path()).mkdir(u"program"_qs));
        folder = dir.filePath(u"program"_qs);
        path = QDir(folder).filePath(SettingsFile::FileName);
    }

    void TearDown() override { ::chmod(QFile::encodeName(folder).constData(), 0755); }

    // The file as the alternating writer leaves it after one write and after two; it
    // alternates between the two from then on.
    QList<QByteArray> everyStateFrom(const QByteArray& initial) const {
        const TemporaryDirectory scratch;
        scratch.write(SettingsFile::FileName, initial);
        const SettingsFile copy(scratch.filePath(SettingsFile::FileName), clock);
        QList<QByteArray> states{initial};
        copy.WriteCycleParameters(DateValue::fromDate(QDate(2010, 3, 1)), {5, 28, 14});
        states.append(scratch.read(SettingsFile::FileName));
        copy.WriteCycleParameters(DateValue::fromDate(QDate(2010, 2, 2)), {4, 31, 12});
        states.append(scratch.read(SettingsFile::FileName));
        return states;
    }

    // A writer for which permission bits hold, root included: a root process without the
    // capabilities that override them.
    void startWriter(QProcess& writer) const {
        writer.setChildProcessModifier([] {
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
        });
        writer.start(writerProgram(), {path, u"alternate"_qs});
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
    dir.write(u"program/Zindara.INI"_qs, initial);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QList<QByteArray> states = everyStateFrom(initial);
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

} // namespace
