#include "command_line/help_page.h"

using namespace Qt::StringLiterals;

QString helpPage() {
    return uR"(Usage: zindara [COMMAND [OPTION...]]

Without a command, zindara opens its window. A command prints what the window
shows, from the same settings file, and needs no display:

  list [--from DATE] [--days N] [--format text|tsv|json]
      The prognosis list, one line a day, from the last menstruation date or
      from DATE on, at most N lines. tsv and json give the ISO date, the day's
      code and its words.
  today [--date DATE]
      What the day panel says of today, or of DATE.
  export FILE.ics|FILE.pdf [--reminder N|none]
      Writes the calendar file or the PDF report as the Export button does,
      replacing FILE. The calendar reminds N days (0 to 7) before each expected
      menstruation, or not at all; without --reminder, as the last export did.
  history [--format text|json]
      The past first days, each cycle's length and the statistics.
  notify
      Shows a desktop notification when the next menstruation is due within
      the export's reminder days or, for the goal to conceive, when the fertile
      days begin; each once. Where the desktop supports it, clicking the
      notification opens zindara's window; notify then waits until the
      notification is clicked or closed, at most five minutes.

DATE is written as 2026-12-21 or in your locale's short date format.

Options:
  -h, --help     Shows this help.
  -v, --version  Shows the program's version.

Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command
line that does not read.

The daily reminder at 09:00 is a systemd user timer, off until you turn it on:
  systemctl --user enable --now zindara-reminder.timer
and off again:
  systemctl --user disable --now zindara-reminder.timer
)"_s;
}
