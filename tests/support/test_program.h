#pragma once

#include "app/program.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_help_viewer.h"
#include "tests/support/scripted_message_boxes.h"
#include "tests/support/scripted_save_file_dialog.h"
#include "tests/support/temporary_directory.h"

#include <memory>
#include <QDateTime>

class HelpWindowViewer;

// The program as main() starts it, its windows created in their order, on seams of the
// test's own: a clock that stands still (Monday 15 March 2010, 10:30, until a test moves
// it), scripted message boxes, a help viewer that records every request, a file dialog
// that gives the test's answer, and a scratch folder that is the program's own and holds
// its settings file.
class TestProgram {
public:
    static QDate defaultToday() { return QDate(2010, 3, 15); }

    TestProgram();
    virtual ~TestProgram();

    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;

    // Starts the program, ending the one running, with the scratch folder as its own or in
    // `layout`, and shows its main window; gives whether the window came on the screen.
    bool start();
    bool start(ProgramLayout layout);
    // Ends the program without its quit path: its windows go as they do at the end.
    void stop();
    // Help requests from the next start on go to a real help window.
    HelpWindowViewer& useHelpWindow();

    bool isRunning() const { return m_program != nullptr; }
    Program& program() const { return *m_program; }
    Application& app() const { return m_program->application(); }
    TForm1& mainWindow() const { return m_program->mainWindow(); }
    TAboutFrm& aboutBox() const { return m_program->aboutBox(); }
    TSettingsForm& settingsDialog() const { return m_program->settingsDialog(); }
    Journal& journal() const { return m_program->journal(); }

    QString settingsPath() const;
    void writeSettings(const QByteArray& bytes) const;
    // Empty while there is no settings file.
    QByteArray settingsBytes() const;

    FixedClock clock{QDateTime(defaultToday(), QTime(10, 30))};
    ScriptedMessageBoxes boxes;
    RecordingHelpViewer helpRequests;
    ScriptedSaveFileDialog fileDialog;
    TemporaryDirectory directory;

private:
    std::unique_ptr<HelpWindowViewer> m_helpWindow;
    std::unique_ptr<Program> m_program;
};
