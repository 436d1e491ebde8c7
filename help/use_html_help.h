#pragma once

#include "services/application.h"

class HtmlHelpViewer;

// The help routing: for its lifetime the application's help hook, handing every classic
// help command to the compiled help viewer and answering it as handled, so the classic
// help engine is never asked. Create it before any window and destroy it before the
// windows, so that no request made while they are destroyed reaches the viewer; the hook
// it replaced then comes back.
class TUseHTMLHelp {
public:
    TUseHTMLHelp(Application& app, HtmlHelpViewer& viewer);
    ~TUseHTMLHelp();

    TUseHTMLHelp(const TUseHTMLHelp&) = delete;
    TUseHTMLHelp& operator=(const TUseHTMLHelp&) = delete;

    bool RouteHelp(quint16 command, qint32 data, bool& callHelp);

private:
    Application& m_app;
    HtmlHelpViewer& m_viewer;
    Application::HelpHook m_replacedHook;
};
