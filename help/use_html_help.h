#pragma once

#include <QtGlobal>

class Application;
class HtmlHelpViewer;

// The help hook's router: hands every classic help command to the compiled help viewer
// and answers it as handled, so the classic help engine is never asked.
class TUseHTMLHelp {
public:
    TUseHTMLHelp(const Application& app, HtmlHelpViewer& viewer);

    bool RouteHelp(quint16 command, qint32 data, bool& callHelp);

private:
    const Application& m_app;
    HtmlHelpViewer& m_viewer;
};
