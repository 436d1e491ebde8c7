// Where a copy of the program keeps its files, and how an installed copy takes over the
// settings file of the install before it.
#include "engine/error.h"
#include "engine/profile_file.h"
#include "tests/install/installed_tree.h"
#include "tests/support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Checks two things about ProgramLayout: which paths it derives from the portable marker and the
// configuration and data homes, and what adoptEarlierSettings() does with the settings file of an
// earlier install. Both suites are tables of cases run in a fresh scratch tree: the case lays its
// files, a snapshot is taken, the layout is built or asked to adopt, and the tree is compared with
// the snapshot. The snapshot has to follow the laying of files and precede the layout, or a stray
// write would go unnoticed.
enum class HelpFile { BesideProgram, InDataFolder };

// Paths are kept as text with placeholders because the scratch folder gets its name when the test
// creates its tree; expand() fills them in there.
struct LayoutCase {
    const char* name;
    // Whether zindara.portable lies in the program's folder; also the expected isPortable().
    bool marker;
    const char* configHome;   // {scratch} stands for the scratch folder
    const char* settingsFile; // {scratch} and {program}, the program's folder
    HelpFile helpFile;
    const char* dataHome;    // as configHome
    const char* journalFile; // as settingsFile
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ProgramLayoutTest, DecidesWhereTheFilesAreAndWritesNothing) {
    const LayoutCase& c = GetParam();
    InstalledTree tree;
    // The marker is an empty file, so its presence alone has to make the copy portable.
    if (c.marker)
        InstalledTree::write(QDir(tree.programFolder()).filePath(u"zindara.portable"_s), "");
    const QStringList before = tree.snapshot();

    const ProgramLayout layout = tree.layout(tree.expand(c.configHome), tree.expand(c.dataHome));

    EXPECT_EQ(layout.isPortable(), c.marker);
    EXPECT_EQ(layout.files().settingsFile, tree.expand(c.settingsFile));
    EXPECT_EQ(layout.files().journalFile, tree.expand(c.journalFile));
    // The help file follows the kind of copy: beside a portable program, in the data folder of an
    // installed one.
    const QString helpFolder =
        c.helpFile == HelpFile::BesideProgram ? tree.programFolder() : tree.dataFolder();
    EXPECT_EQ(layout.files().helpFile, QDir(helpFolder).filePath(u"Zindara.qch"_s));
    // Building a layout must not create the folders it names, such as config/zindara.
    EXPECT_EQ(tree.snapshot(), before);
}

// Portable cases ignore both homes. For installed ones an empty or relative home falls back to
// .config or .local/share under the user's home. In ConfigHomeIsNormalised,
// "{scratch}/other/../config//" has to become "{scratch}/config" although no folder "other"
// exists, so the path is tidied as text.
INSTANTIATE_TEST_SUITE_P(
    Copies, ProgramLayoutTest,
    ::testing::Values(
        LayoutCase{"Portable", true, "{scratch}/config", "{program}/Zindara.INI",
                   HelpFile::BesideProgram, "{scratch}/data", "{program}/Zindara.db"},
        LayoutCase{"PortableWithoutConfigHome", true, "", "{program}/Zindara.INI",
                   HelpFile::BesideProgram, "", "{program}/Zindara.db"},
        LayoutCase{"Installed", false, "{scratch}/config", "{scratch}/config/zindara/Zindara.INI",
                   HelpFile::InDataFolder, "{scratch}/data", "{scratch}/data/zindara/Zindara.db"},
        LayoutCase{"InstalledWithoutConfigHome", false, "",
                   "{scratch}/home/.config/zindara/Zindara.INI", HelpFile::InDataFolder, "",
                   "{scratch}/home/.local/share/zindara/Zindara.db"},
        LayoutCase{"RelativeConfigHomeIsIgnored", false, "config",
                   "{scratch}/home/.config/zindara/Zindara.INI", HelpFile::InDataFolder, "data",
                   "{scratch}/home/.local/share/zindara/Zindara.db"},
        LayoutCase{"DotRelativeConfigHomeIsIgnored", false, "./config",
                   "{scratch}/home/.config/zindara/Zindara.INI", HelpFile::InDataFolder, "./data",
                   "{scratch}/home/.local/share/zindara/Zindara.db"},
        LayoutCase{"ConfigHomeIsNormalised", false, "{scratch}/other/../config//",
                   "{scratch}/config/zindara/Zindara.INI", HelpFile::InDataFolder,
                   "{scratch}/other/../data//", "{scratch}/data/zindara/Zindara.db"},
        // Each folder follows its own variable.
        LayoutCase{"DataHomeWithoutConfigHome", false, "",
                   "{scratch}/home/.config/zindara/Zindara.INI", HelpFile::InDataFolder,
                   "{scratch}/data", "{scratch}/data/zindara/Zindara.db"},
        LayoutCase{"ConfigHomeWithoutDataHome", false, "{scratch}/config",
                   "{scratch}/config/zindara/Zindara.INI", HelpFile::InDataFolder, "",
                   "{scratch}/home/.local/share/zindara/Zindara.db"}),
    [](const auto& info) { return std::string(info.param.name); });

// What takes over the earlier settings file, and what must not.
enum class Outcome { Copied, Untouched, Refused };

struct AdoptionCase {
    const char* name;
    // Prepares the tree before the snapshot and before the layout is built.
    std::function<void(const InstalledTree&)> lay;
    // Copied expects a private copy made once, Untouched no change and no error, Refused an Error
    // and no change.
    Outcome outcome;
};

void PrintTo(const AdoptionCase& c, std::ostream* os) {
    *os << c.name;
}

// A comment line, CRLF endings and missing keys make a copy of the bytes distinguishable from a
// file that was parsed and written out again.
const QByteArray earlierBytes = "; kept by hand\r\n[LAST_MENSTRUATION]\r\nMDate=3/1/2010\r\n"
                                "[CYCLE]\r\nperiod=30\r\n";

// The mode is 0644 so that the 0600 expected of the copy cannot simply have been carried over.
void layEarlierFile(const InstalledTree& tree) {
    InstalledTree::write(tree.earlierSettingsFile(), earlierBytes, 0644);
}

class AdoptEarlierSettings : public ::testing::TestWithParam<AdoptionCase> {
protected:
    // Not created by the tree itself, so in the EarlierFile case adoption has to make both config
    // and zindara.
    QString configHome() const { return tree.filePath(u"config"_s); }
    QString settingsFile() const { return configHome() + u"/zindara/Zindara.INI"_s; }

    InstalledTree tree;
};

TEST_P(AdoptEarlierSettings, CopiesOnlyAnEarlierRegularFileOnce) {
    const AdoptionCase& c = GetParam();
    if (std::string(c.name).starts_with("ReadOnly") && ::geteuid() == 0)
        GTEST_SKIP() << "running as root, for whom permission bits refuse nothing; "
                        "install_layout_tests_unprivileged runs this case as an ordinary user";
    c.lay(tree);
    const QStringList before = tree.snapshot();
    // Built after `lay`, so that PortableCopy's marker is already in place.
    const ProgramLayout layout = tree.layout(configHome());

    switch (c.outcome) {
    case Outcome::Copied: {
        // An ASSERT, because the checks after it mean nothing if no copy was made.
        ASSERT_NO_THROW(layout.adoptEarlierSettings());
        EXPECT_EQ(InstalledTree::read(settingsFile()), earlierBytes);
        EXPECT_EQ(InstalledTree::mode(settingsFile()), 0600);
        // Both folders are new here, and config itself has to be as private as zindara below it.
        EXPECT_EQ(InstalledTree::mode(configHome() + u"/zindara"_s), 0700);
        EXPECT_EQ(InstalledTree::mode(configHome()), 0700);
        // The earlier file stays, and no temporary file is left beside the copy.
        EXPECT_EQ(InstalledTree::read(tree.earlierSettingsFile()), earlierBytes);
        EXPECT_EQ(InstalledTree::mode(tree.earlierSettingsFile()), 0644);
        // Hidden entries are listed too, since a temporary file may have a name starting with a
        // dot.
        EXPECT_EQ(QDir(configHome() + u"/zindara"_s)
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{u"Zindara.INI"_s});
        // Once: a later start leaves what the user has saved since.
        InstalledTree::write(settingsFile(), "[GOAL]\npregnant=false\n", 0600);
        // The saved file now differs from the earlier one, so a second adoption that copied again
        // would show in the snapshot.
        const QStringList adopted = tree.snapshot();
        layout.adoptEarlierSettings();
        EXPECT_EQ(tree.snapshot(), adopted);
        break;
    }
    case Outcome::Untouched:
        // Not wrapped in a try: an exception would fail the test, so having nothing to adopt must
        // not be reported as an error.
        layout.adoptEarlierSettings();
        EXPECT_EQ(tree.snapshot(), before);
        break;
    case Outcome::Refused:
        try {
            layout.adoptEarlierSettings();
            // Reached when the call returns normally; without it a missing error would go
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            // The message names the file that could not be written, not the earlier one being
            // read.
            EXPECT_EQ(error.text(), u"Unable to write to "_s + layout.files().settingsFile);
        }
        // A refused adoption must leave no partial copy and no new folder behind.
        EXPECT_EQ(tree.snapshot(), before);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, AdoptEarlierSettings,
    ::testing::Values(
        AdoptionCase{"EarlierFile", layEarlierFile, Outcome::Copied},
        AdoptionCase{"NoEarlierFile", [](const InstalledTree&) {}, Outcome::Untouched},
        AdoptionCase{"SettingsFileAlreadyThere",
                     [](const InstalledTree& tree) {
                         // Something to adopt is laid as well, so the existing settings file is
                         // what prevents the copy.
                         layEarlierFile(tree);
                         InstalledTree::write(tree.filePath(u"config/zindara/Zindara.INI"_s),
                                              "[GOAL]\npregnant=true\n", 0600);
                     },
                     Outcome::Untouched},
        AdoptionCase{"DanglingLinkInPlace",
                     [](const InstalledTree& tree) {
                         // The link's target does not exist, so a check that follows links would
                         // find nothing at the settings path and go on to copy. The link itself
                         // has to count as a file already there; the snapshot would show it
                         // replaced, or elsewhere.ini created through it.
                         layEarlierFile(tree);
                         QDir().mkpath(tree.filePath(u"config/zindara"_s));
                         QFile::link(tree.filePath(u"elsewhere.ini"_s),
                                     tree.filePath(u"config/zindara/Zindara.INI"_s));
                     },
                     Outcome::Untouched},
        AdoptionCase{"EarlierIsAFolder",
                     [](const InstalledTree& tree) { QDir().mkpath(tree.earlierSettingsFile()); },
                     Outcome::Untouched},
        AdoptionCase{"EarlierIsAFifo",
                     [](const InstalledTree& tree) {
                         // Opening a FIFO for reading normally blocks until a writer appears, so a
                         // copy that opened it without regard to its kind could hang the test. The
                         // snapshot does not open it, since it reads the contents of regular files
                         // alone.
                         QDir().mkpath(QFileInfo(tree.earlierSettingsFile()).path());
                         ::mkfifo(QFile::encodeName(tree.earlierSettingsFile()).constData(), 0644);
                     },
                     Outcome::Untouched},
        // Larger than a settings file may be: the program would not read it, so it is no
        // earlier settings file (and a huge one would cost its size in time and disk).
        AdoptionCase{"EarlierBeyondTheSizeBound",
                     [](const InstalledTree& tree) {
                         layEarlierFile(tree);
                         // Extends the file to one byte past the limit. The added part is a hole,
                         // so it takes next to no disk space.
                         if (::truncate(QFile::encodeName(tree.earlierSettingsFile()).constData(),
                                        ProfileFile::SizeLimit + 1) != 0)
                             ADD_FAILURE() << "cannot make the earlier file sparse";
                     },
                     Outcome::Untouched},
        AdoptionCase{"PortableCopy",
                     [](const InstalledTree& tree) {
                         // With an earlier file present, the marker is the one thing that keeps
                         // this copy from adopting it.
                         layEarlierFile(tree);
                         InstalledTree::write(
                             QDir(tree.programFolder()).filePath(u"zindara.portable"_s), "");
                     },
                     Outcome::Untouched},
        AdoptionCase{"ConfigHomeIsAFile",
                     [](const InstalledTree& tree) {
                         layEarlierFile(tree);
                         // No zindara folder can be made below a plain file, so the copy has
                         // nowhere to go.
                         InstalledTree::write(tree.filePath(u"config"_s), "not a folder\n");
                     },
                     Outcome::Refused},
        AdoptionCase{"ReadOnlyConfigHome",
                     [](const InstalledTree& tree) {
                         layEarlierFile(tree);
                         // The folder is made before its write bit is taken away. It stays empty,
                         // so the scratch folder can still be removed without giving the bit back:
                         // deleting an empty folder needs write access to its parent, not to
                         // itself.
                         QDir().mkpath(tree.filePath(u"config"_s));
                         ::chmod(QFile::encodeName(tree.filePath(u"config"_s)).constData(), 0555);
                     },
                     Outcome::Refused}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
