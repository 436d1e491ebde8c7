#pragma once

#include "services/error_guard.h"
#include "services/help_topic.h"

#include <functional>
#include <QString>
#include <utility>

class Clock;
class MessageBoxes;

// The classic help commands that reach the help hook.
namespace HelpCommand {
constexpr quint16 Context = 1;
constexpr quint16 Quit = 2;
constexpr quint16 ContextPopup = 8;
constexpr quint16 Key = 0x0101;
} // namespace HelpCommand

// Where the program keeps its settings file and finds its help file, decided once at start.
struct ProgramFiles {
    static constexpr auto HelpFileName = "Zindara.qch";

    QString settingsFile;
    QString helpFile;

    // Both beside the executable in `directory`.
    static ProgramFiles beside(const QString& directory);
};

// What the windows share of their platform: the title, the help file and hook, the
// error box, and the seams tests replace (clock, message boxes, the program's files).
class Application {
public:
    // Answers whether it handled the command; sets `callHelp` to ask for the classic
    // help engine as well.
    using HelpHook = std::function<bool(quint16 command, qint32 data, bool& callHelp)>;

    Application(const Clock& clock, MessageBoxes& boxes, ProgramFiles files);
    // Every file beside the executable in `executableDirectory`.
    Application(const Clock& clock, MessageBoxes& boxes, const QString& executableDirectory)
        : Application(clock, boxes, ProgramFiles::beside(executableDirectory)) {}

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    const QString& helpFile() const { return m_helpFile; }
    void setHelpFile(const QString& path) { m_helpFile = path; }

    // Gives the hook it replaces.
    HelpHook setHelpHook(HelpHook hook) { return std::exchange(m_helpHook, std::move(hook)); }
    // Shows help topic `topic` through the hook; without a hook nothing is shown.
    void HelpContext(HelpTopicId topic);

    const Clock& clock() const { return m_clock; }
    MessageBoxes& boxes() const { return m_boxes; }
    const ErrorGuard& guard() const { return m_guard; }

    // Where the settings file and the help file are; the main window reads them at every load.
    const ProgramFiles& files() const { return m_files; }

    // The error box: the application title, an error icon and OK.
    void showError(const QString& text) const;

private:
    const Clock& m_clock;
    MessageBoxes& m_boxes;
    ProgramFiles m_files;
    ErrorGuard m_guard;
    QString m_title;
    QString m_helpFile;
    HelpHook m_helpHook;
};
