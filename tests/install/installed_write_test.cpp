// An installed copy's first and later writes of the settings file, with the configuration
// folder missing, misplaced, read-only, or taken away while the program runs: a write
// either lands in the user's configuration folder, owner-only, or is reported and changes
// nothing, and the window goes on showing what the file holds.
#include "controls/month_calendar.h"
#include "controls/radio_button.h"
#include "engine/settings_file.h"
#include "main_window/form1.h"
#include "services/application.h"
#include "tests/install/installed_tree.h"
#include "tests/support/program_test.h"
#include "tests/support/qt_printers.h"
#include "tests/support/settings_load.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QTest>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Box = ScriptedMessageBoxes::Box;

// Runs each laid-out case twice, once through the set-date flow and once through quitting, and
// compares the scratch tree, the message boxes and the window before and after the write. SetUp
// applies the case's `before`, builds the layout from its configuration home and starts the
// program; the test then applies `during`, takes its baseline and calls write(). The case's
// `written` flag picks which of two sets of expectations follows. The fixture's tree, settings
// path and window are shared by these steps, so their order matters: the baseline has to come
// after `during`, or the case's own changes would count as the write's.
enum class WritePath {
    SetDate, // the set-date flow, answered Yes
    Quit,    // quitting after a goal click
};

// Lays the case on the tree: `before` ahead of the start, `during` once the window shows.
using Step = std::function<void(const InstalledTree&)>;

struct WriteCase {
    const char* name;
    // Text without a placeholder passes through expand() unchanged, which is how "relative/config"
    // reaches the layout still relative.
    const char* configHome; // {scratch} stands for the scratch folder
    Step before;
    Step during;
    // True also where the folder is gone: the write is then expected to make it again.
    bool written;
    const char* settingsFile; // where the write goes
};

// Dates are month first, so this is 1 March 2010, a different day from the 10 March that write()
// sets.
const QByteArray stored = "[LAST_MENSTRUATION]\nMDate=3/1/2010\n"
                          "[CYCLE]\nmenses=4\nperiod=30\nluteal_phase=13\n";

void nothing(const InstalledTree&) {}

void chmodPath(const QString& path, mode_t mode) {
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Names do more than label: a "ReadOnly" prefix makes SetUp skip the case for root, and googletest
// accepts just letters, digits and underscores in them. A new case that relies on permission bits
// needs that prefix.
const std::vector<WriteCase> cases = {
    {"FirstWriteMakesTheFolders", "{scratch}/new/config", nothing, nothing, true,
     "{scratch}/new/config/zindara/Zindara.INI"},
    {"RelativeConfigHome", "relative/config", nothing, nothing, true,
     "{scratch}/home/.config/zindara/Zindara.INI"},
    {"ExistingFile", "{scratch}/config",
     [](const InstalledTree& tree) {
         // The folders come from mkpath with the umask's mode, for instance 0755, and the write is
         // expected to leave that mode alone although the file itself is 0600.
         InstalledTree::write(tree.filePath(u"config/zindara/Zindara.INI"_s), stored, 0600);
     },
     nothing, true, "{scratch}/config/zindara/Zindara.INI"},
    {"ConfigHomeIsAFile", "{scratch}/config",
     [](const InstalledTree& tree) {
         // With a plain file at config, no zindara folder can be made below it.
         InstalledTree::write(tree.filePath(u"config"_s), "not a folder\n");
     },
     nothing, false, "{scratch}/config/zindara/Zindara.INI"},
    {"FolderVanishes", "{scratch}/config",
     [](const InstalledTree& tree) {
         InstalledTree::write(tree.filePath(u"config/zindara/Zindara.INI"_s), stored, 0600);
     },
     [](const InstalledTree& tree) {
         // Removes zindara but leaves config, after the program has started with the file in
         // place. The folder then has no mode before the write, so the test expects a new one with
         // 0700.
         QDir(tree.filePath(u"config/zindara"_s)).removeRecursively();
     },
     true, "{scratch}/config/zindara/Zindara.INI"},
    {"FolderReplacedByAFile", "{scratch}/config",
     [](const InstalledTree& tree) {
         InstalledTree::write(tree.filePath(u"config/zindara/Zindara.INI"_s), stored, 0600);
     },
     [](const InstalledTree& tree) {
         // The folder has to go first, since a file cannot take the name of an existing folder.
         QDir(tree.filePath(u"config/zindara"_s)).removeRecursively();
         InstalledTree::write(tree.filePath(u"config/zindara"_s), "not a folder\n");
     },
     false, "{scratch}/config/zindara/Zindara.INI"},
    {"ReadOnlyConfigHome", "{scratch}/config",
     [](const InstalledTree& tree) {
         QDir().mkpath(tree.filePath(u"config"_s));
         // 0555 still allows listing and entering, but zindara cannot be created inside.
         chmodPath(tree.filePath(u"config"_s), 0555);
     },
     nothing, false, "{scratch}/config/zindara/Zindara.INI"},
    {"ReadOnlyFolderWithoutFile", "{scratch}/config",
     [](const InstalledTree& tree) {
         QDir().mkpath(tree.filePath(u"config/zindara"_s));
         // Here the folder exists and the missing right is the one to create a file in it.
         chmodPath(tree.filePath(u"config/zindara"_s), 0555);
     },
     nothing, false, "{scratch}/config/zindara/Zindara.INI"},
    {"ReadOnlyWhileRunning", "{scratch}/config",
     [](const InstalledTree& tree) {
         InstalledTree::write(tree.filePath(u"config/zindara/Zindara.INI"_s), stored, 0600);
     },
     [](const InstalledTree& tree) {
         // Both modes are needed: 0400 on the file refuses writing in place, and 0500 on the
         // folder refuses putting a new file over it.
         chmodPath(tree.filePath(u"config/zindara/Zindara.INI"_s), 0400);
         chmodPath(tree.filePath(u"config/zindara"_s), 0500);
     },
     false, "{scratch}/config/zindara/Zindara.INI"},
};

struct WriteParam {
    WriteCase c;
    WritePath path;
};

// Found by googletest through argument-dependent lookup; without it a failure would print the
// parameter as raw bytes.
void PrintTo(const WriteParam& param, std::ostream* os) {
    *os << param.c.name
        << (param.path == WritePath::SetDate ? " against SetDate" : " against Quit");
}

// Pairs each case with both paths, so the nine cases give eighteen tests, and a case added to the
// table gets both by itself.
std::vector<WriteParam> everyPath() {
    std::vector<WriteParam> params;
    for (const WriteCase& c : cases)
        for (const WritePath path : {WritePath::SetDate, WritePath::Quit})
            params.push_back({c, path});
    return params;
}

std::string paramName(const ::testing::TestParamInfo<WriteParam>& info) {
    return std::string(info.param.c.name) +
           (info.param.path == WritePath::SetDate ? "_SetDate" : "_Quit");
}

// The installed program's main window on Monday 15 March 2010, in a scratch install.
class InstalledWrite : public ProgramTest, public ::testing::WithParamInterface<WriteParam> {
protected:
    // A skip or a failed ASSERT here keeps the test body from running, but TearDown still runs and
    // has to cope with a half-prepared fixture.
    void SetUp() override {
        const WriteCase& c = GetParam().c;
        if (std::string(c.name).starts_with("ReadOnly") && ::geteuid() == 0)
            GTEST_SKIP() << "running as root, for whom permission bits refuse nothing; "
                            "install_layout_tests_unprivileged runs this case as an ordinary user";
        // A relative configuration folder would be taken from here, if it were taken.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(tree.path());
        // Has to precede the start, so that the program meets the case's files when it first looks
        // for its settings.
        c.before(tree);
        layout = std::make_unique<ProgramLayout>(tree.layout(tree.expand(c.configHome)));
        settingsFile = tree.expand(c.settingsFile);
        ASSERT_EQ(layout->files().settingsFile, settingsFile);

        ASSERT_TRUE(TestProgram::start(*layout)) << "the main window was not exposed";
        window = &mainWindow();
        // Starting has to stay silent even where the configuration folder is a file or read-only;
        // the trouble is reported at the write.
        ASSERT_TRUE(boxes.shown().isEmpty());
    }

    void TearDown() override {
        // Gives back the write bits, or the scratch folder could not go.
        for (const QString& folder : {u"config"_s, u"config/zindara"_s})
            if (QFileInfo(tree.filePath(folder)).isDir())
                chmodPath(tree.filePath(folder), 0700);
        // Empty when SetUp skipped before recording it. Otherwise the process leaves the scratch
        // folder here, before `tree` is destroyed and removes it.
        if (!previousFolder.isEmpty())
            QDir::setCurrent(previousFolder);
    }

    // Answers are queued ahead of the action, in the order the boxes would appear. Quitting queues
    // Ok for the error and No for the question after it even in cases where the write succeeds and
    // no box is shown.
    void write(WritePath path) {
        switch (path) {
        case WritePath::SetDate:
            boxes.answerNext(QMessageBox::Yes);
            findControl<MonthCalendar>(*window, "Kalender")
                .setSelectedDate(DateValue::fromDate(QDate(2010, 3, 10)));
            app().guard().run([this] { window->MDateSetClick(); });
            break;
        case WritePath::Quit:
            boxes.answerNext(QMessageBox::Ok);
            boxes.answerNext(QMessageBox::No);
            window->QuitBtnClick();
            break;
        }
    }

    // What the file holds, loaded as a newly started program would.
    CycleSettings storedSettings() const {
        CycleSettings settings;
        loadSettings(SettingsFile(settingsFile, clock), settings);
        return settings;
    }

    // Compares with a fresh load from disk, so it serves both outcomes: after a success the window
    // shows the new date, after a failure the old one.
    void expectWindowShowsTheFile() const {
        const CycleSettings file = storedSettings();
        const CycleSettings& shown = window->settings();
        EXPECT_EQ(shown.MDate.date(), file.MDate.date());
        EXPECT_EQ(shown.CycleLength, file.CycleLength);
        EXPECT_EQ(shown.LutealLength, file.LutealLength);
        EXPECT_EQ(shown.MensesLength, file.MensesLength);
        EXPECT_EQ(shown.GoalConceive, file.GoalConceive);
        EXPECT_EQ(findControl<RadioButton>(*window, "ConceiveRB").isChecked(), file.GoalConceive);
    }

    InstalledTree tree;
    QString previousFolder;
    std::unique_ptr<ProgramLayout> layout;
    QString settingsFile;
    // Borrowed from the running test program, and null until SetUp has started it.
    TForm1* window = nullptr;
};

TEST_P(InstalledWrite, LandsOwnerOnlyOrIsReportedAndChangesNothing) {
    const WriteCase& c = GetParam().c;
    const WritePath path = GetParam().path;
    // Leaves an unsaved goal for quitting to write. It is picked before `during`, so the folder
    // changes while the goal is pending.
    if (path == WritePath::Quit)
        findControl<RadioButton>(*window, "AvoidRB").check(true);
    c.during(tree);
    const QStringList before = tree.snapshot();
    const QByteArray bytesBefore = InstalledTree::read(settingsFile);
    const QString folder = QFileInfo(settingsFile).path();
    // -1 when the folder is missing, which later selects 0700 as the expected mode.
    const int folderModeBefore = InstalledTree::mode(folder);
    boxes.clear();

    write(path);

    const Box question{u"Set first day of menstrual cycle"_s,
                       u"Are you sure to set the selected date as the new menstruation date?"_s,
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
    if (c.written) {
        EXPECT_EQ(InstalledTree::mode(settingsFile), 0600);
        // A folder the write made is the owner's alone; one that was there keeps its mode.
        EXPECT_EQ(InstalledTree::mode(folder), folderModeBefore < 0 ? 0700 : folderModeBefore);
        const QByteArray bytes = InstalledTree::read(settingsFile);
        if (path == WritePath::SetDate) {
            EXPECT_EQ(boxes.shown(), QList<Box>{question});
            EXPECT_TRUE(bytes.contains("MDate=3/10/2010\n")) << bytes.toStdString();
            expectWindowShowsTheFile();
        } else {
            EXPECT_TRUE(boxes.shown().isEmpty());
            EXPECT_TRUE(bytes.contains("[GOAL]\npregnant=false\n")) << bytes.toStdString();
            EXPECT_TRUE(window->hasQuit());
        }
        // Nothing but the settings file and its folders was written.
        QDirIterator it(tree.path(), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files.append(it.next());
        QStringList expected{settingsFile};
        // Snapshot lines read "path mode ...", so the first space-separated section is the path,
        // provided no path in the tree has a space. The old settings file is left out because
        // `expected` already holds it.
        for (const QString& line : before)
            if (!line.endsWith(u" folder"_s) && !line.startsWith(u"config/zindara/Zindara.INI "_s))
                expected.append(tree.filePath(line.section(u' ', 0, 0)));
        // Directory iteration promises no order, so both lists are sorted before comparing.
        files.sort();
        expected.sort();
        EXPECT_EQ(files, expected);
        return;
    }

    const Box error{u"Zindara"_s, u"Unable to write to "_s + settingsFile + u'.',
                    QMessageBox::Critical, QMessageBox::Ok};
    // Equality also rules out leftover temporary files, newly made folders and changed modes.
    EXPECT_EQ(tree.snapshot(), before);
    // The snapshot decodes contents as UTF-8, which can hide differences in invalid bytes; this
    // compares them raw.
    EXPECT_EQ(InstalledTree::read(settingsFile), bytesBefore);
    if (path == WritePath::SetDate) {
        EXPECT_EQ(boxes.shown(), (QList<Box>{question, error}));
        expectWindowShowsTheFile();
    } else {
        const Box quitQuestion{u"Zindara"_s, u"The goal could not be saved. Quit anyway?"_s,
                               QMessageBox::Question, QMessageBox::Yes | QMessageBox::No};
        // The order is the reverse of the set-date flow: the error comes first, then the question
        // whether to quit. The window is not compared with the file here, since it still holds the
        // goal that was not saved.
        EXPECT_EQ(boxes.shown(), (QList<Box>{error, quitQuestion}));
        // Still the unsaved goal, so the next quit tries again.
        EXPECT_FALSE(window->hasQuit());
        EXPECT_TRUE(window->goalChanged());
        EXPECT_FALSE(window->settings().GoalConceive);
    }
}

INSTANTIATE_TEST_SUITE_P(ConfigHome, InstalledWrite, ::testing::ValuesIn(everyPath()), paramName);

} // namespace
