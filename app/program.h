#pragma once

#include "app/program_layout.h"
#include "engine/clock.h"
#include "help/help_window_viewer.h"
#include "services/application.h"
#include "services/message_boxes.h"

#include <memory>

class TAboutFrm;
class TForm1;
class TSettingsForm;
class TUseHTMLHelp;
class TerminationSignals;

// The program's start and end: where its files are, the help routing, then the title, the
// main window, the about box and the settings dialog in that order; at the end the routing
// goes before the windows do. SIGTERM and SIGHUP end it the way Quit does.
class Program {
public:
    Program();
    ~Program();

    TForm1& mainWindow() const { return *m_form1; }

    // Shows the main window and runs the event loop until the program ends.
    int run();

private:
    ProgramLayout m_layout;
    SystemClock m_clock;
    QtMessageBoxes m_boxes;
    Application m_app;
    HelpWindowViewer m_helpViewer;
    std::unique_ptr<TUseHTMLHelp> m_helpRouting;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TAboutFrm> m_aboutFrm;
    std::unique_ptr<TSettingsForm> m_settingsForm;
    std::unique_ptr<TerminationSignals> m_terminationSignals;
};
