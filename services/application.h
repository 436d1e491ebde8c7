#pragma once

#include "services/help_topic.h"
#include "widget_support/error_guard.h"

#include <functional>
#include <QString>
#include <utility>

class Clock;
class MessageBoxes;
class QDate;
class SettingsFile;

// The classic help commands that reach the help hook.
namespace HelpCommand {
constexpr quint16 Context = 1;
constexpr quint16 Quit = 2;
constexpr quint16 ContextPopup = 8;
constexpr quint16 Key = 0x0101;
} // namespace HelpCommand

// Where the program keeps its settings file and its journal and finds its help file,
// decided once at start.
struct ProgramFiles {
    static constexpr auto HelpFileName = "Zindara.qch";
    static constexpr auto JournalFileName = "Zindara.db";

    QString settingsFile;
    QString helpFile;
    QString journalFile;

    // All three beside the executable in `directory`.
    static ProgramFiles beside(const QString& directory);
};

// What the windows share of their platform: the title, the program's files, the help hook,
// the error box, and the seams tests replace (clock, message boxes, the program's files).
class Application {
public:
    // Answers whether it handled the command. `callHelp` is the platform's request for its
    // own help engine as well; this program has none, so nothing reads it afterwards.
    using HelpHook = std::function<bool(quint16 command, qint32 data, bool& callHelp)>;

    Application(const Clock& clock, MessageBoxes& boxes, ProgramFiles files);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Where the settings file and the help file are, fixed at start for the whole run.
    const ProgramFiles& files() const { return m_files; }
    const QString& helpFile() const { return m_files.helpFile; }
    // The settings file, opened anew by each of its operations.
    SettingsFile settingsFile() const;

    // Gives the hook it replaces.
    HelpHook setHelpHook(HelpHook hook) { return std::exchange(m_helpHook, std::move(hook)); }
    // Shows help topic `topic` through the hook; without a hook nothing is shown.
    void HelpContext(HelpTopicId topic);

    const Clock& clock() const { return m_clock; }
    MessageBoxes& boxes() const { return m_boxes; }
    const ErrorGuard& guard() const { return m_guard; }

    // The error box: the application title, an error icon and OK.
    void showError(const QString& text) const;

    // Neither way of setting the last menstruation date takes a day after today: shows
    // "A menstruation date cannot be set in the future" for such a `date`, and says whether
    // it did.
    bool refusedFutureDate(QDate date) const;

private:
    const Clock& m_clock;
    MessageBoxes& m_boxes;
    ProgramFiles m_files;
    ErrorGuard m_guard;
    QString m_title;
    HelpHook m_helpHook;
};
