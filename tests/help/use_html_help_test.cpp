#include "help/html_help_viewer.h"
#include "help/use_html_help.h"
#include "tests/help/test_application.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QList>

namespace {

struct ViewerCall {
    QWidget* caller;
    std::optional<QString> file;
    quint32 command;
    qint32 data;
    friend bool operator==(const ViewerCall&, const ViewerCall&) = default;
};

void PrintTo(const ViewerCall& call, std::ostream* os) {
    *os << "{caller " << call.caller << ", file "
        << (call.file ? '"' + call.file->toStdString() + '"' : std::string("none")) << ", command "
        << call.command << ", data " << call.data << "}";
}

class RecordingViewer final : public HtmlHelpViewer {
public:
    void HtmlHelp(QWidget* caller, const std::optional<QString>& file, quint32 command,
                  qint32 data) override {
        calls.append({caller, file, command, data});
    }

    QList<ViewerCall> calls;
};

const QString helpFile = u"/opt/zindara/Zindara.qch"_qs;

struct RouteCase {
    const char* name;
    quint16 command;
    qint32 data;
    ViewerCall expected;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class RouteHelpTest : public ::testing::TestWithParam<RouteCase> {
protected:
    TestApplication test{helpFile};
    RecordingViewer viewer;
};

TEST_P(RouteHelpTest, HandsTheCommandToTheViewerAndAnswersHandled) {
    TUseHTMLHelp router(test.app, viewer);
    bool callHelp = true;

    EXPECT_TRUE(router.RouteHelp(GetParam().command, GetParam().data, callHelp));

    EXPECT_FALSE(callHelp);
    EXPECT_EQ(viewer.calls, QList<ViewerCall>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    CommandTable, RouteHelpTest,
    ::testing::Values(RouteCase{"Context", 1, 7, {nullptr, helpFile, 15, 7}},
                      RouteCase{"ContextPopup", 8, 9, {nullptr, helpFile, 15, 9}},
                      RouteCase{"Key", 257, 1234, {nullptr, helpFile, 2, 1234}},
                      RouteCase{"Quit", 2, 5, {nullptr, std::nullopt, 18, 0}},
                      RouteCase{"Contents", 3, 5, {nullptr, helpFile, 0, 0}},
                      RouteCase{"Zero", 0, 4, {nullptr, helpFile, 0, 0}},
                      RouteCase{"Largest", 0xFFFF, -1, {nullptr, helpFile, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RouteHelp, NamesTheHelpFileTheProgramWasStartedWith) {
    TestApplication test{u"share/zindara/Zindara.qch"_qs};
    RecordingViewer viewer;
    TUseHTMLHelp router(test.app, viewer);
    bool callHelp = true;

    router.RouteHelp(HelpCommand::Context, contextNumber(HelpTopicId::Calendar), callHelp);
    router.RouteHelp(HelpCommand::Context, contextNumber(HelpTopicId::ListLine), callHelp);

    ASSERT_EQ(viewer.calls.size(), 2);
    EXPECT_EQ(viewer.calls[0].file, u"share/zindara/Zindara.qch"_qs);
    EXPECT_EQ(viewer.calls[1].file, u"share/zindara/Zindara.qch"_qs);
}

TEST(HelpRouting, RoutesTheApplicationsHelpRequestsWhileInstalled) {
    TestApplication test{helpFile};
    QList<qint32> earlierHook;
    test.app.setHelpHook([&earlierHook](quint16, qint32 data, bool&) {
        earlierHook.append(data);
        return true;
    });
    RecordingViewer viewer;
    {
        TUseHTMLHelp routing(test.app, viewer);
        test.app.HelpContext(HelpTopicId::SettingsDialog);
        test.app.HelpContext(HelpTopicId::QuickStart);
    }
    test.app.HelpContext(HelpTopicId::Disclaimer);

    const QList<ViewerCall> expected{
        {nullptr, helpFile, 15, contextNumber(HelpTopicId::SettingsDialog)},
        {nullptr, helpFile, 15, contextNumber(HelpTopicId::QuickStart)}};
    EXPECT_EQ(viewer.calls, expected);
    // Once the routing goes, the hook it replaced answers again.
    EXPECT_EQ(earlierHook, QList<qint32>{contextNumber(HelpTopicId::Disclaimer)});
}

} // namespace
