#pragma once

#include "controls/error_guard.h"

#include <functional>
#include <QString>

class Clock;
class MessageBoxes;

// The classic help commands that reach the help hook.
namespace HelpCommand {
constexpr quint16 Context = 1;
constexpr quint16 Quit = 2;
constexpr quint16 ContextPopup = 8;
constexpr quint16 Key = 0x0101;
} // namespace HelpCommand

// What the windows share of their platform: the title, the help file and hook, the
// error box, and the seams tests replace (clock, message boxes, program directory).
class Application {
public:
    // Answers whether it handled the command; sets `callHelp` to ask for the classic
    // help engine as well.
    using HelpHook = std::function<bool(quint16 command, qint32 data, bool& callHelp)>;

    Application(const Clock& clock, MessageBoxes& boxes, QString executableDirectory);

    // The normalised directory of the running executable.
    static QString programDirectory();
    // Free stand-ins for the fonts the windows name.
    static void installFontSubstitutes();

    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    const QString& helpFile() const { return m_helpFile; }
    void setHelpFile(const QString& path) { m_helpFile = path; }

    void setHelpHook(HelpHook hook) { m_helpHook = std::move(hook); }
    void clearHelpHook() { m_helpHook = nullptr; }
    // Shows help topic `topic` through the hook; without a hook nothing is shown.
    void HelpContext(int topic);

    const Clock& clock() const { return m_clock; }
    MessageBoxes& boxes() const { return m_boxes; }
    const ErrorGuard& guard() const { return m_guard; }

    // The directory the settings and help files live in, with no trailing separator.
    const QString& executableDirectory() const { return m_executableDirectory; }

    // The error box: the application title, an error icon and OK.
    void showError(const QString& text) const;

private:
    const Clock& m_clock;
    MessageBoxes& m_boxes;
    QString m_executableDirectory;
    ErrorGuard m_guard;
    QString m_title;
    QString m_helpFile;
    HelpHook m_helpHook;
};
