#include "help/html_help_viewer.h"
#include "help/use_html_help.h"
#include "tests/support/program_test.h"

#include <QDir>
#include <QList>

using namespace Qt::StringLiterals;

namespace {

using Call = RecordingHelpViewer::Call;

struct RouteCase {
    const char* name;
    quint16 command;
    qint32 data;
    quint32 viewerCommand;
    qint32 viewerData;
    bool namesTheHelpFile;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

// A router of the test's own on the running program, in front of the program's routing.
class RouteHelpTest : public ProgramTest, public ::testing::WithParamInterface<RouteCase> {
protected:
    RouteHelpTest() { start(); }

    RecordingHelpViewer viewer;
};

TEST_P(RouteHelpTest, HandsTheCommandToTheViewerAndAnswersHandled) {
    const RouteCase& c = GetParam();
    TUseHTMLHelp router(app(), viewer);
    bool callHelp = true;

    EXPECT_TRUE(router.RouteHelp(c.command, c.data, callHelp));

    EXPECT_FALSE(callHelp);
    const std::optional<QString> file =
        c.namesTheHelpFile ? std::optional(app().helpFile()) : std::nullopt;
    EXPECT_EQ(viewer.calls, (QList<Call>{{nullptr, file, c.viewerCommand, c.viewerData}}));
}

INSTANTIATE_TEST_SUITE_P(CommandTable, RouteHelpTest,
                         ::testing::Values(RouteCase{"Context", 1, 7, 15, 7, true},
                                           RouteCase{"ContextPopup", 8, 9, 15, 9, true},
                                           RouteCase{"Key", 257, 1234, 2, 1234, true},
                                           RouteCase{"Quit", 2, 5, 18, 0, false},
                                           RouteCase{"Contents", 3, 5, 0, 0, true},
                                           RouteCase{"Zero", 0, 4, 0, 0, true},
                                           RouteCase{"Largest", 0xFFFF, -1, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class HelpRouting : public ProgramTest {};

// An installed copy finds its help file in the install's data folder, not beside the
// program: every request, the first included, names that file.
TEST_F(HelpRouting, NamesTheHelpFileOfTheProgramsLayout) {
    const QString program = directory.filePath(u"bin"_s);
    ASSERT_TRUE(QDir().mkpath(program));
    const ProgramLayout installed({.program = program,
                                   .configHome = directory.filePath(u"config"_s),
                                   .dataHome = directory.filePath(u"data"_s),
                                   .home = directory.path()});
    ASSERT_FALSE(installed.isPortable());
    const QString helpFile = installed.files().helpFile;
    ASSERT_NE(QDir::cleanPath(QFileInfo(helpFile).path()), QDir::cleanPath(program));
    start(installed);

    app().HelpContext(HelpTopicId::Calendar);
    app().HelpContext(HelpTopicId::ListLine);

    ASSERT_EQ(helpRequests.calls.size(), 2);
    EXPECT_EQ(helpRequests.calls[0].file, helpFile);
    EXPECT_EQ(helpRequests.calls[1].file, helpFile);
}

TEST_F(HelpRouting, RoutesTheApplicationsHelpRequestsWhileInstalled) {
    start();
    RecordingHelpViewer viewer;
    {
        TUseHTMLHelp routing(app(), viewer);
        app().HelpContext(HelpTopicId::SettingsDialog);
        app().HelpContext(HelpTopicId::QuickStart);
    }
    app().HelpContext(HelpTopicId::Disclaimer);

    const QList<Call> expected{
        {nullptr, app().helpFile(), 15, contextNumber(HelpTopicId::SettingsDialog)},
        {nullptr, app().helpFile(), 15, contextNumber(HelpTopicId::QuickStart)}};
    EXPECT_EQ(viewer.calls, expected);
    // Once the routing goes, the hook it replaced, the program's own, answers again.
    EXPECT_EQ(requestedTopics(), QList<HelpTopicId>{HelpTopicId::Disclaimer});
}

} // namespace
