#include "engine/atomic_file.h"
#include "tests/engine/file_system_entries.h"
#include "tests/engine/occupants.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString FileName = u"Zindara.INI"_s;
const QByteArray OldBytes = "[GOAL]\npregnant=true\n";
const QByteArray NewBytes = "[GOAL]\npregnant=false\n";
// The owner a root run hands a user's file to: not root, so that a copy made by root shows.
constexpr uid_t UserId = 65534;
constexpr gid_t UserGroup = 65534;

struct stat statusOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        ADD_FAILURE() << "no " << path.toStdString();
    return status;
}

std::string modeName(const char* prefix, mode_t mode) {
    return prefix + QString::number(mode, 8).rightJustified(4, u'0').toStdString();
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask)
        : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};

class AtomicFileTest : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(FileName); }
    AtomicFile file() const { return AtomicFile(path()); }

    // The entries of the directory, as a successful write must leave them: no stray
    // temporary file beside the file.
    QStringList names() const {
        QStringList entries =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        entries.sort();
        return entries;
    }

    TemporaryDirectory dir;
};

TEST_F(AtomicFileTest, ReplacesTheBytesUnderTheSameNameAsANewFile) {
    dir.write(FileName, OldBytes);
    const ino_t before = statusOf(path()).st_ino;

    ASSERT_TRUE(file().replace(NewBytes));

    EXPECT_EQ(dir.read(FileName), NewBytes);
    // A new file took the name: nobody ever saw half the bytes.
    EXPECT_NE(statusOf(path()).st_ino, before);
    EXPECT_EQ(names(), QStringList{FileName});
}

// A new file is its owner's alone, whatever the umask would let others have.
class AtomicFileNewModeTest : public AtomicFileTest,
                              public ::testing::WithParamInterface<mode_t> {};

TEST_P(AtomicFileNewModeTest, NewFileIsOwnerOnly) {
    const ScopedUmask umask(GetParam());
    ASSERT_TRUE(file().replace(NewBytes));
    EXPECT_EQ(statusOf(path()).st_mode & 07777, 0600u);
    EXPECT_EQ(dir.read(FileName), NewBytes);
    EXPECT_EQ(names(), QStringList{FileName});
}

INSTANTIATE_TEST_SUITE_P(Umasks, AtomicFileNewModeTest, ::testing::Values(022, 0, 002, 077),
                         [](const auto& info) { return modeName("Umask", info.param); });

// An existing file keeps the mode its owner gave it.
class AtomicFileExistingModeTest : public AtomicFileTest,
                                   public ::testing::WithParamInterface<mode_t> {};

TEST_P(AtomicFileExistingModeTest, ExistingFileKeepsItsMode) {
    const ScopedUmask umask(022);
    dir.write(FileName, OldBytes);
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), GetParam()), 0);

    ASSERT_TRUE(file().replace(NewBytes));

    EXPECT_EQ(statusOf(path()).st_mode & 07777, GetParam());
    EXPECT_EQ(dir.read(FileName), NewBytes);
}

INSTANTIATE_TEST_SUITE_P(Modes, AtomicFileExistingModeTest,
                         ::testing::Values(0600, 0640, 0644, 0660, 0604, 0666, 0700),
                         [](const auto& info) { return modeName("Mode", info.param); });

TEST_F(AtomicFileTest, ExistingFileKeepsItsOwner) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    dir.write(FileName, OldBytes);
    ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), UserId, UserGroup), 0);

    ASSERT_TRUE(file().replace(NewBytes));

    const struct stat status = statusOf(path());
    EXPECT_EQ(status.st_uid, UserId);
    EXPECT_EQ(status.st_gid, UserGroup);
    EXPECT_EQ(dir.read(FileName), NewBytes);
}

// A link to the user's own file elsewhere: the link stays, and the file it points to gets
// the new bytes atomically with its mode and owner.
TEST_F(AtomicFileTest, LinkToARegularFileReplacesThatFileAndStaysALink) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"elsewhere"_s));
    const QString target = dir.filePath(u"elsewhere/mine.ini"_s);
    dir.write(u"elsewhere/mine.ini"_s, OldBytes);
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(target).constData(), UserId, UserGroup), 0);
    }
    const struct stat before = statusOf(target);
    ASSERT_EQ(::symlink("elsewhere/mine.ini", QFile::encodeName(path()).constData()), 0);

    ASSERT_TRUE(file().replace(NewBytes));

    EXPECT_EQ(QFile::symLinkTarget(path()), target);
    EXPECT_EQ(dir.read(u"elsewhere/mine.ini"_s), NewBytes);
    const struct stat after = statusOf(target);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(names(), (QStringList{FileName, u"elsewhere"_s}));
    EXPECT_EQ(QDir(dir.filePath(u"elsewhere"_s)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"mine.ini"_s});
}

// As the README says: the replaced name gets a file of its own, and the other names of a
// hard-linked file keep the old bytes.
TEST_F(AtomicFileTest, HardLinkedFileLeavesTheOtherNameWithTheOldBytes) {
    dir.write(FileName, OldBytes);
    ASSERT_EQ(::link(QFile::encodeName(path()).constData(),
                     QFile::encodeName(dir.filePath(u"other.ini"_s)).constData()),
              0);

    ASSERT_TRUE(file().replace(NewBytes));

    EXPECT_EQ(dir.read(FileName), NewBytes);
    EXPECT_EQ(dir.read(u"other.ini"_s), OldBytes);
}

// Anything but a regular file in the file's place, directly or behind a link, is never
// opened and never replaced: the write is refused and everything stays as it was.
class AtomicFileOccupantTest : public AtomicFileTest,
                               public ::testing::WithParamInterface<Occupant> {};

TEST_P(AtomicFileOccupantTest, RefusesAndTouchesNothing) {
    const QString failure = placeOccupant(GetParam(), dir.path(), path());
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    const std::string before = describeEntries(dir.path());

    EXPECT_FALSE(file().replace(NewBytes));

    EXPECT_EQ(describeEntries(dir.path()), before);
}

// Reading it never opens it either: a FIFO would wait for a writer for ever, and an
// endless device fill the memory.
TEST_P(AtomicFileOccupantTest, ReadsAsUnreadableWithoutOpeningIt) {
    const QString failure = placeOccupant(GetParam(), dir.path(), path());
    if (!failure.isEmpty())
        GTEST_SKIP() << failure.toStdString();
    const std::string before = describeEntries(dir.path());

    const AtomicFile::Contents contents = file().read(1024);

    // A link to nothing is a missing file; everything else cannot be read.
    const bool dangling = GetParam() == Occupant::DanglingLink;
    EXPECT_EQ(contents.state, dangling ? AtomicFile::Contents::State::Missing
                                       : AtomicFile::Contents::State::Unreadable);
    EXPECT_TRUE(contents.bytes.isEmpty());
    EXPECT_EQ(describeEntries(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Occupants, AtomicFileOccupantTest, ::testing::ValuesIn(EveryOccupant),
                         [](const auto& info) { return std::string(occupantName(info.param)); });

// A file is read whole up to the limit and not at all beyond it.
TEST_F(AtomicFileTest, ReadsUpToTheSizeLimit) {
    using State = AtomicFile::Contents::State;
    EXPECT_EQ(file().read(10).state, State::Missing);
    for (const qsizetype size : {0, 1, 9, 10, 11, 100}) {
        SCOPED_TRACE(size);
        const QByteArray bytes(size, 'x');
        dir.write(FileName, bytes);
        const AtomicFile::Contents contents = file().read(10);
        EXPECT_EQ(contents.state, size <= 10 ? State::Read : State::TooLarge);
        EXPECT_EQ(contents.bytes, size <= 10 ? bytes : QByteArray());
    }
}

TEST_F(AtomicFileTest, SparseFileBeyondTheLimitIsNotRead) {
    dir.write(FileName, {});
    // Three gigabytes that take no disk space.
    ASSERT_EQ(::truncate(QFile::encodeName(path()).constData(), 3LL << 30), 0);
    EXPECT_EQ(file().read(4 << 20).state, AtomicFile::Contents::State::TooLarge);
}

// The next update removes what killed writes of the file left beside it, and nothing else:
// only this user's regular files under a temporary file's hidden name.
TEST_F(AtomicFileTest, UpdateRemovesOnlyTheTemporaryFilesAKilledWriteLeft) {
    dir.write(FileName, OldBytes);
    const QStringList leftovers{u".Zindara.INI.new-a1B2c3"_s, u".Zindara.INI.new-ZZZZZZ"_s};
    // The user's own names, the visible twin of a temporary file's among them.
    QStringList others{u".Zindara.INI.new-a1B2c"_s,  u".Zindara.INI.new-a1B2c3d"_s,
                       u".Zindara.INI.new-a1B2c!"_s, u"Zindara.INI.new-backup"_s,
                       u"Zindara.INI.backup"_s,      u".Zindara.INI.a1B2c3"_s,
                       u".Other.INI.new-a1B2c3"_s,   u"..Zindara.INI.new-a1B2c3"_s};
    for (const QString& name : leftovers + others)
        dir.write(name, OldBytes);
    // A folder and a link under such a name are no temporary file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u".Zindara.INI.new-folder"_s));
    ASSERT_EQ(::symlink(".Zindara.INI.new-a1B2c3",
                        QFile::encodeName(dir.filePath(u".Zindara.INI.new-linked"_s)).constData()),
              0);
    others += {u".Zindara.INI.new-folder"_s, u".Zindara.INI.new-linked"_s};
    if (::geteuid() == 0) {
        dir.write(u".Zindara.INI.new-theirs"_s, OldBytes);
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(u".Zindara.INI.new-theirs"_s)).constData(),
                          UserId, UserGroup),
                  0);
        others += u".Zindara.INI.new-theirs"_s;
    }

    const auto change = [](const AtomicFile::Contents&) { return std::optional(NewBytes); };
    ASSERT_EQ(file().update(1024, change), AtomicFile::Update::Replaced);

    QStringList expected = others + QStringList{FileName};
    expected.sort();
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(dir.read(FileName), NewBytes);
    for (const QString& name : std::as_const(others)) {
        if (QFileInfo(dir.filePath(name)).isFile()) {
            EXPECT_EQ(dir.read(name), OldBytes) << name.toStdString();
        }
    }
}

TEST_F(AtomicFileTest, MissingFolderIsRefused) {
    EXPECT_FALSE(AtomicFile(dir.filePath(u"missing/Zindara.INI"_s)).replace(NewBytes));
    EXPECT_TRUE(names().isEmpty());
}

} // namespace
