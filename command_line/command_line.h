#pragma once

#include <QString>
#include <QStringList>

class Clock;
struct ReminderDesktop;
class QTextStream;

// The program without its window: the commands a script or a timer runs, on the settings
// file the window reads, by the same rules and in the same words. Nothing here opens a
// window or needs a display; the PDF report needs Qt Gui, on any platform.
struct CommandLineSeams {
    const Clock& clock;
    QString settingsFile;
    QTextStream& out;
    QTextStream& err;
    // Where `notify` shows its reminders; none: the session bus, and this program's window.
    const ReminderDesktop* desktop = nullptr;
    // The journal the PDF report charts; none: the report has no journal pages.
    QString journalFile = {};
};

// What a run's exit status means.
enum ExitStatus { ExitSuccess = 0, ExitError = 1, ExitUsage = 2 };

// Runs the command `arguments` name (the program's name first) and answers its exit
// status: an error's sentence, the one the window would show, goes to `err`.
int runCommandLine(const QStringList& arguments, const CommandLineSeams& seams);

// Whether `arguments` ask for the PDF report, which draws with Qt Gui's painter.
bool drawsReport(const QStringList& arguments);
