#include "help/use_html_help.h"

#include "help/html_help_viewer.h"
#include "services/application.h"

TUseHTMLHelp::TUseHTMLHelp(Application& app, HtmlHelpViewer& viewer)
    : m_app(app)
    , m_viewer(viewer)
    , m_replacedHook(app.setHelpHook([this](quint16 command, qint32 data, bool& callHelp) {
        return RouteHelp(command, data, callHelp);
    })) {}

TUseHTMLHelp::~TUseHTMLHelp() {
    m_app.setHelpHook(std::move(m_replacedHook));
}

bool TUseHTMLHelp::RouteHelp(quint16 command, qint32 data, bool& callHelp) {
    callHelp = false;
    const QString file = m_app.helpFile();
    switch (command) {
    case HelpCommand::Context:
    case HelpCommand::ContextPopup:
        m_viewer.HtmlHelp(nullptr, file, HtmlHelpCommand::HelpContext, data);
        break;
    case HelpCommand::Key:
        m_viewer.HtmlHelp(nullptr, file, HtmlHelpCommand::DisplayIndex, data);
        break;
    case HelpCommand::Quit:
        m_viewer.HtmlHelp(nullptr, std::nullopt, HtmlHelpCommand::CloseAll, 0);
        break;
    default:
        m_viewer.HtmlHelp(nullptr, file, HtmlHelpCommand::DisplayTopic, 0);
        break;
    }
    return true;
}
