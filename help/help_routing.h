#pragma once

#include "help/use_html_help.h"

class Application;
class HtmlHelpViewer;

// The help routing for the program's whole run: creates the one router and makes it the
// application's help hook; removing it clears the hook again. Create it before any window
// and destroy it before the windows, so that no request made while they are destroyed
// reaches the viewer.
class HelpRouting {
public:
    HelpRouting(Application& app, HtmlHelpViewer& viewer);
    ~HelpRouting();

    HelpRouting(const HelpRouting&) = delete;
    HelpRouting& operator=(const HelpRouting&) = delete;

private:
    Application& m_app;
    TUseHTMLHelp m_router;
};
