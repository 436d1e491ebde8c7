#include "app/program_layout.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Bounds the waits so that a child that hangs fails the test instead of stalling it.
constexpr int PatienceMs = 60'000;

struct SignalCase {
    int signal;
    const char* signalName;
    bool changeGoal;
    bool inSettingsDialog;

    std::string name() const {
        return std::string(signalName) + (changeGoal ? "GoalChanged" : "GoalKept") +
               (inSettingsDialog ? "InSettingsDialog" : "");
    }
    friend void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name(); }
};

class TerminationSignalTest : public ::testing::TestWithParam<SignalCase> {};

// A desktop logout sends SIGTERM or SIGHUP: the program ends the way Quit ends it, and
// an unsaved goal change is written.
TEST_P(TerminationSignalTest, EndsTheProgramTheWayQuitDoes) {
    const SignalCase& c = GetParam();
    const QTemporaryDir folder;
    const QString program = folder.filePath(u"zindara"_s);
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + u"/termination_signal_child"_s,
                            program));
    // A portable copy keeps its settings file beside itself, where the test looks.
    QFile marker(folder.filePath(QString::fromLatin1(ProgramLayout::PortableMarker)));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList steps;
    if (c.changeGoal)
        steps << u"change-goal"_s;
    if (c.inSettingsDialog)
        steps << u"open-settings"_s;
    child.start(program, steps);
    ASSERT_TRUE(child.waitForReadyRead(PatienceMs)) << "the program did not start";
    ASSERT_EQ(child.readLine().trimmed().toStdString(), "ready");

    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), c.signal), 0);
    ASSERT_TRUE(child.waitForFinished(PatienceMs)) << "the program did not end";

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    QFile settings(folder.filePath(u"Zindara.INI"_s));
    if (c.changeGoal) {
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly)) << "no settings file";
        EXPECT_EQ(settings.readAll().toStdString(), "[GOAL]\npregnant=false\n");
    } else {
        EXPECT_FALSE(settings.exists());
    }
}

INSTANTIATE_TEST_SUITE_P(LogoutSignals, TerminationSignalTest,
                         ::testing::Values(SignalCase{SIGTERM, "Sigterm", true, false},
                                           SignalCase{SIGHUP, "Sighup", true, false},
                                           SignalCase{SIGTERM, "Sigterm", false, false},
                                           SignalCase{SIGHUP, "Sighup", false, false},
                                           SignalCase{SIGTERM, "Sigterm", true, true}),
                         [](const auto& info) { return info.param.name(); });

} // namespace
