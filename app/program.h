#pragma once

#include "app/program_layout.h"
#include "services/application.h"

#include <memory>

class Clock;
class HtmlHelpViewer;
class Journal;
class MessageBoxes;
class SaveFileDialog;
class TAboutFrm;
class TForm1;
class TSettingsForm;
class TUseHTMLHelp;
class TerminationSignals;

// The program's start and end: where its files are, the help routing, then the title, the
// journal (its file still closed), the main window, the about box and the settings dialog
// in that order; at the end the routing goes before the windows do, and the journal after
// them. SIGTERM and SIGHUP end it the way Quit does.
class Program {
public:
    // What the program takes from outside it; tests hand in their own.
    struct Seams {
        const Clock& clock;
        MessageBoxes& boxes;
        HtmlHelpViewer& helpViewer;
        SaveFileDialog& fileDialog;
    };

    // This process: the system's clock, the platform's message boxes, the help window, the
    // desktop's file dialog, and the files of this copy, its help in `language` where the
    // copy has it.
    explicit Program(const QString& language = {});
    Program(const Seams& seams, ProgramLayout layout);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Application& application() { return m_app; }
    Journal& journal() const { return *m_journal; }
    TForm1& mainWindow() const { return *m_form1; }
    TAboutFrm& aboutBox() const { return *m_aboutFrm; }
    TSettingsForm& settingsDialog() const { return *m_settingsForm; }

    // Shows the main window and runs the event loop until the program ends.
    int run();

private:
    struct ProcessSeams;

    void start();

    // Only when the program runs on this process's own seams.
    std::unique_ptr<ProcessSeams> m_processSeams;
    ProgramLayout m_layout;
    Application m_app;
    HtmlHelpViewer& m_helpViewer;
    SaveFileDialog& m_fileDialog;
    // Destroyed from the bottom up: the signals first, then the help routing, so that help
    // asked for while the windows go never reaches the viewer, then the dialogs before the
    // main window they belong to, and the journal the main window uses last.
    std::unique_ptr<Journal> m_journal;
    std::unique_ptr<TForm1> m_form1;
    std::unique_ptr<TAboutFrm> m_aboutFrm;
    std::unique_ptr<TSettingsForm> m_settingsForm;
    std::unique_ptr<TUseHTMLHelp> m_helpRouting;
    std::unique_ptr<TerminationSignals> m_terminationSignals;
};
