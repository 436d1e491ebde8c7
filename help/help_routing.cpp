#include "help/help_routing.h"

#include "services/application.h"

HelpRouting::HelpRouting(Application& app, HtmlHelpViewer& viewer)
    : m_app(app)
    , m_router(app, viewer) {
    m_app.setHelpHook([this](quint16 command, qint32 data, bool& callHelp) {
        return m_router.RouteHelp(command, data, callHelp);
    });
}

HelpRouting::~HelpRouting() {
    m_app.clearHelpHook();
}
