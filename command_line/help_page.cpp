#include "command_line/help_page.h"

#include "command_line/command_line_text.h"

#include <QStringList>

using namespace Qt::StringLiterals;

// A text for each paragraph and each command, so that a translation can rewrap each on
// its own; the commands and options keep their names.
QString helpPage() {
    const QString commands =
        QStringList{
            CommandLineText::tr(
                "  list [--from DATE] [--days N] [--format text|tsv|json]\n"
                "      The prognosis list, one line a day, from the last menstruation date or\n"
                "      from DATE on, at most N lines. tsv and json give the ISO date, the day's\n"
                "      code and its words."),
            CommandLineText::tr("  today [--date DATE]\n"
                                "      What the day panel says of today, or of DATE."),
            CommandLineText::tr(
                "  export FILE.ics|FILE.pdf [--reminder N|none]\n"
                "      Writes the calendar file or the PDF report as the Export button does,\n"
                "      replacing FILE. The calendar reminds N days (0 to 7) before each expected\n"
                "      menstruation, or not at all; without --reminder, as the last export did."),
            CommandLineText::tr(
                "  history [--format text|json]\n"
                "      The past first days, each cycle's length and the statistics."),
            CommandLineText::tr(
                "  notify\n"
                "      Shows a desktop notification when the next menstruation is due within\n"
                "      the export's reminder days or, for the goal to conceive, when the fertile\n"
                "      days begin; each once. Where the desktop supports it, clicking the\n"
                "      notification opens zindara's window; notify then waits until the\n"
                "      notification is clicked or closed, at most five minutes."),
        }
            .join(u'\n');
    return QStringList{
               CommandLineText::tr("Usage: zindara [COMMAND [OPTION...]]"),
               CommandLineText::tr(
                   "Without a command, zindara opens its window. A command prints what the window\n"
                   "shows, from the same settings file, and needs no display:"),
               commands,
               CommandLineText::tr(
                   "DATE is written as 2026-12-21 or in your locale's short date format."),
               CommandLineText::tr("Options:\n"
                                   "  -h, --help     Shows this help.\n"
                                   "  -v, --version  Shows the program's version."),
               CommandLineText::tr(
                   "Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command\n"
                   "line that does not read."),
               CommandLineText::tr("The daily reminder at 09:00 is a systemd user timer, off until "
                                   "you turn it on:\n"
                                   "  systemctl --user enable --now zindara-reminder.timer\n"
                                   "and off again:\n"
                                   "  systemctl --user disable --now zindara-reminder.timer"),
           }
               .join(u"\n\n"_s) +
           u'\n';
}
