<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarExportText</name>
    <message>
        <source>%1 (the prognosis ends here)</source>
        <extracomment>%1 is what the event stands for, such as fertile days.</extracomment>
        <translation>%1 (hier endet die Prognose)</translation>
    </message>
    <message>
        <source>no prognosis from this day on</source>
        <translation>keine Prognose ab diesem Tag</translation>
    </message>
    <message>
        <source>Zindara computed no prognosis for this day and the days after it: any of them may be fertile. Export again for the days from here on.</source>
        <translation>Zindara hat für diesen Tag und die Tage danach keine Prognose berechnet: Jeder von ihnen kann fruchtbar sein. Exportieren Sie erneut für die Tage ab hier.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option&apos;s name, %4 the value given to it.</extracomment>
        <translation>--%1 erwartet eine ganze Zahl von %2 bis %3, nicht %4</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>Unexpected argument %1</source>
        <translation>Unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <extracomment>%1 lists the formats, such as text|json; %2 is the value given.</extracomment>
        <translation>--format erwartet %1, nicht %2</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Heute:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Ausgewählter Tag:  %1</translation>
    </message>
    <message>
        <source>The file&apos;s name ends in .ics (a calendar) or .pdf (a report): %1</source>
        <translation>Der Name der Datei endet auf .ics (ein Kalender) oder .pdf (ein Bericht): %1</translation>
    </message>
    <message>
        <source>--reminder is for a calendar file (.ics)</source>
        <translation>--reminder gilt nur für eine Kalenderdatei (.ics)</translation>
    </message>
    <message>
        <source>The PDF report needs Qt Gui, which this start did not load</source>
        <translation>Der PDF-Bericht braucht Qt Gui, das bei diesem Start nicht geladen wurde</translation>
    </message>
    <message>
        <source>The prognosis was written to %1; its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 is the file written, %2 why the settings file refused.</extracomment>
        <translation>Die Prognose wurde in %1 geschrieben; Ordner und Auswahl konnten für den nächsten Export nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Unbekannte Option %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>Try &apos;zindara --help&apos;.</source>
        <translation>Versuchen Sie &apos;zindara --help&apos;.</translation>
    </message>
    <message>
        <source>The next menstruation is expected today.</source>
        <translation>Die nächste Menstruation wird heute erwartet.</translation>
    </message>
    <message>
        <source>The next menstruation is expected tomorrow.</source>
        <translation>Die nächste Menstruation wird morgen erwartet.</translation>
    </message>
    <message>
        <source>The next menstruation is expected in %1 days.</source>
        <translation>Die nächste Menstruation wird in %1 Tagen erwartet.</translation>
    </message>
    <message>
        <source>Menstruation due on %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Menstruation erwartet am %1</translation>
    </message>
    <message>
        <source>Fertile days from %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Fruchtbare Tage ab %1</translation>
    </message>
    <message>
        <source>The fertile days are expected from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Die fruchtbaren Tage werden vom %1 bis %2 erwartet.</translation>
    </message>
    <message>
        <source>No session bus: the reminder was not shown</source>
        <translation>Kein Sitzungsbus: Die Erinnerung wurde nicht angezeigt</translation>
    </message>
    <message>
        <source>No notification service on the session bus: the reminder was not shown</source>
        <translation>Kein Benachrichtigungsdienst auf dem Sitzungsbus: Die Erinnerung wurde nicht angezeigt</translation>
    </message>
    <message>
        <source>The notification service refused the reminder: %1</source>
        <extracomment>%1 is the notification service&apos;s own words.</extracomment>
        <translation>Der Benachrichtigungsdienst hat die Erinnerung abgelehnt: %1</translation>
    </message>
    <message>
        <source>Zindara could not be opened from its notification: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Zindara konnte nicht aus seiner Benachrichtigung geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Open Zindara</source>
        <translation>Zindara öffnen</translation>
    </message>
    <message>
        <source>  list [--from DATE] [--days N] [--format text|tsv|json]
      The prognosis list, one line a day, from the last menstruation date or
      from DATE on, at most N lines. tsv and json give the ISO date, the day&apos;s
      code and its words.</source>
        <translation>  list [--from DATUM] [--days N] [--format text|tsv|json]
      Die Prognoseliste, eine Zeile pro Tag, ab dem letzten Periodenbeginn oder
      ab DATUM, höchstens N Zeilen. tsv und json geben das ISO-Datum, den Code
      des Tages und seine Wörter aus.</translation>
    </message>
    <message>
        <source>  today [--date DATE]
      What the day panel says of today, or of DATE.</source>
        <translation>  today [--date DATUM]
      Was die Tagesanzeige über heute oder über DATUM sagt.</translation>
    </message>
    <message>
        <source>  export FILE.ics|FILE.pdf [--reminder N|none]
      Writes the calendar file or the PDF report as the Export button does,
      replacing FILE. The calendar reminds N days (0 to 7) before each expected
      menstruation, or not at all; without --reminder, as the last export did.</source>
        <translation>  export DATEI.ics|DATEI.pdf [--reminder N|none]
      Schreibt die Kalenderdatei oder den PDF-Bericht wie Exportieren und
      ersetzt DATEI. Der Kalender erinnert N Tage (0 bis 7) vor jeder
      erwarteten Menstruation oder gar nicht; ohne --reminder wie zuletzt.</translation>
    </message>
    <message>
        <source>  history [--format text|json]
      The past first days, each cycle&apos;s length and the statistics.</source>
        <translation>  history [--format text|json]
      Die früheren ersten Tage, die Länge jedes Zyklus und die Statistik.</translation>
    </message>
    <message>
        <source>  notify
      Shows a desktop notification when the next menstruation is due within
      the export&apos;s reminder days or, for the goal to conceive, when the fertile
      days begin; each once. Where the desktop supports it, clicking the
      notification opens zindara&apos;s window; notify then waits until the
      notification is clicked or closed, at most five minutes.</source>
        <translation>  notify
      Zeigt eine Desktop-Benachrichtigung, wenn die nächste Menstruation in den
      Erinnerungstagen des Exports fällig ist oder, beim Ziel Empfängnis, wenn
      die fruchtbaren Tage beginnen; jeweils einmal. Wo der Desktop es kann,
      öffnet ein Klick auf die Benachrichtigung das Fenster von zindara; notify
      wartet dann bis zum Klick oder Schließen, höchstens fünf Minuten.</translation>
    </message>
    <message>
        <source>Usage: zindara [COMMAND [OPTION...]]</source>
        <translation>Aufruf: zindara [BEFEHL [OPTION...]]</translation>
    </message>
    <message>
        <source>Without a command, zindara opens its window. A command prints what the window
shows, from the same settings file, and needs no display:</source>
        <translation>Ohne Befehl öffnet zindara sein Fenster. Ein Befehl gibt aus, was das Fenster
zeigt, aus derselben Einstellungsdatei, und braucht keinen Bildschirm:</translation>
    </message>
    <message>
        <source>DATE is written as 2026-12-21 or in your locale&apos;s short date format.</source>
        <translation>DATUM schreiben Sie als 2026-12-21 oder im kurzen Datumsformat Ihrer Sprache.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help.
  -v, --version  Shows the program&apos;s version.</source>
        <translation>Optionen:
  -h, --help     Zeigt diese Hilfe.
  -v, --version  Zeigt die Version des Programms.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command
line that does not read.</source>
        <translation>Rückgabewert: 0 erledigt, 1 ein Fehler (mit seinem Satz auf stderr), 2 eine
Befehlszeile, die sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>The daily reminder at 09:00 is a systemd user timer, off until you turn it on:
  systemctl --user enable --now zindara-reminder.timer
and off again:
  systemctl --user disable --now zindara-reminder.timer</source>
        <translation>Die tägliche Erinnerung um 09:00 ist ein systemd-Timer, aus bis zum Einschalten:
  systemctl --user enable --now zindara-reminder.timer
und zum Ausschalten:
  systemctl --user disable --now zindara-reminder.timer</translation>
    </message>
</context>
<context>
    <name>ControlsText</name>
    <message>
        <source>Date is less than minimum of %1</source>
        <translation>Das Datum liegt vor dem Minimum %1</translation>
    </message>
    <message>
        <source>Date exceeds maximum of %1</source>
        <translation>Das Datum liegt nach dem Maximum %1</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>heute</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>the name of a number field&apos;s up arrow; %1 is what the field holds</extracomment>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>the name of a number field&apos;s down arrow; %1 is what the field holds</extracomment>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>Hover with mouse over components for immediate help</source>
        <translation>Bewegen Sie die Maus über die Bedienelemente für sofortige Hilfe</translation>
    </message>
    <message>
        <source>Immediate help</source>
        <translation>Sofortige Hilfe</translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Cervical mucus along the top:</source>
        <translation>Zervixschleim am oberen Rand:</translation>
    </message>
    <message>
        <source>Cycle from %1, running: day %2</source>
        <extracomment>%1 is the cycle&apos;s first day, %2 the number of the day today is in it.</extracomment>
        <translation>Zyklus ab %1, laufend: Tag %2</translation>
    </message>
    <message>
        <source>Cycle from %1 to %2: %3 days</source>
        <extracomment>%1 and %2 are the cycle&apos;s first and last day, %3 its length.</extracomment>
        <translation>Zyklus vom %1 bis %2: %3 Tage</translation>
    </message>
    <message>
        <source>Cycle chart</source>
        <translation>Zykluskurve</translation>
    </message>
    <message>
        <source>Your temperatures, bleeding and mucus in this cycle</source>
        <translation>Ihre Temperaturen, Blutung und Zervixschleim in diesem Zyklus</translation>
    </message>
    <message>
        <source>Chart of the cycle&apos;s temperatures</source>
        <translation>Kurve der Temperaturen des Zyklus</translation>
    </message>
    <message>
        <source>The temperature rise by the 3-over-6 rule</source>
        <translation>Der Temperaturanstieg nach der 3-über-6-Regel</translation>
    </message>
    <message>
        <source>The temperature rise is information only: the prognosis, the calendar&apos;s marks and the list do not change.</source>
        <translation>Der Temperaturanstieg dient nur der Information: Prognose, Markierungen und Liste ändern sich nicht.</translation>
    </message>
    <message>
        <source>What neither the calendar nor the chart can tell you</source>
        <translation>Was weder der Kalender noch die Kurve Ihnen sagen kann</translation>
    </message>
    <message>
        <source>&amp;Previous cycle</source>
        <translation>&amp;Voriger Zyklus</translation>
    </message>
    <message>
        <source>Show the cycle before</source>
        <translation>Den vorigen Zyklus zeigen</translation>
    </message>
    <message>
        <source>&amp;Next cycle</source>
        <translation>&amp;Nächster Zyklus</translation>
    </message>
    <message>
        <source>Show the cycle after</source>
        <translation>Den nächsten Zyklus zeigen</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Hilfe</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Mehr Hilfe zu diesem Fenster</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fertig</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
    <message>
        <source>The cycle shown, from its first day in the history of your periods</source>
        <translation>Der gezeigte Zyklus, ab seinem ersten Tag im Verlauf Ihrer Perioden</translation>
    </message>
    <message>
        <source>Hollow points are disturbed readings, left out; the dashed line is the cover line</source>
        <translation>Hohle Punkte sind gestörte, ausgelassene Messwerte; die gestrichelte Linie ist die Hilfslinie</translation>
    </message>
    <message>
        <source>Three readings over the six before them, as the symptothermal methods count them</source>
        <translation>Drei Messwerte über den sechs davor, wie die symptothermalen Methoden zählen</translation>
    </message>
    <message>
        <source>The symbols of the cervical mucus along the chart&apos;s top</source>
        <translation>Die Symbole des Zervixschleims am oberen Rand der Kurve</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Lesen Sie dies, bevor Sie sich auf einen fruchtbaren Tag verlassen</translation>
    </message>
    <message>
        <source>Show the cycle before this one</source>
        <translation>Den Zyklus vor diesem zeigen</translation>
    </message>
    <message>
        <source>Show the cycle after this one</source>
        <translation>Den Zyklus nach diesem zeigen</translation>
    </message>
    <message>
        <source>No cycle to show</source>
        <translation>Kein Zyklus zum Anzeigen</translation>
    </message>
    <message>
        <source>The history of your periods holds no cycle of the journal yet.</source>
        <translation>Der Verlauf Ihrer Perioden enthält noch keinen Zyklus des Tagebuchs.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>In the legend: the line of the undisturbed readings.</extracomment>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Disturbed</source>
        <extracomment>In the legend: the readings left out, as hollow points.</extracomment>
        <translation>Gestört</translation>
    </message>
    <message>
        <source>Cover line</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>Rise confirmed</source>
        <translation>Anstieg bestätigt</translation>
    </message>
    <message>
        <source>Cycle day and date</source>
        <translation>Zyklustag und Datum</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>Temperatur (%1)</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The month&apos;s caption: %1 is the month&apos;s name, %2 the year.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>Keine Daten für dieses Datum</translation>
    </message>
    <message>
        <source>Last period</source>
        <translation>Letzte Periode</translation>
    </message>
    <message>
        <source>menstruation is due</source>
        <translation>Periode erwartet</translation>
    </message>
    <message>
        <source>menstruation</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>low fertility
Small chance to conceive a girl.</source>
        <translation>Wenig fruchtbar
Geringe Chance auf ein Mädchen.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a girl.</source>
        <translation>Dies ist ein fruchtbarer Tag
Ein günstiger Tag für ein Mädchen.</translation>
    </message>
    <message>
        <source>Ovulation is due
You are very fertile this day
A likely day to conceive a boy.</source>
        <translation>Eisprung erwartet
An diesem Tag sehr fruchtbar
Ein günstiger Tag für einen Jungen.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a boy.</source>
        <translation>Dies ist ein fruchtbarer Tag
Ein günstiger Tag für einen Jungen.</translation>
    </message>
    <message>
        <source>Low fertility
Small chance to conceive a boy.</source>
        <translation>Wenig fruchtbar
Geringe Chance auf einen Jungen.</translation>
    </message>
    <message>
        <source>You are not fertile this day.</source>
        <translation>An diesem Tag nicht fruchtbar.</translation>
    </message>
    <message>
        <source>A calendar method is not a reliable way to avoid pregnancy: any day, including one shown as not fertile, can lead to a pregnancy.</source>
        <translation>Eine Kalendermethode ist keine zuverlässige Verhütung: Jeder Tag, auch ein als nicht fruchtbar angezeigter, kann zu einer Schwangerschaft führen.</translation>
    </message>
    <message>
        <source>The &quot;girl&quot; and &quot;boy&quot; tendency is a folk belief without scientific support.</source>
        <translation>Die Tendenz „Mädchen“ oder „Junge“ ist ein Volksglaube ohne wissenschaftliche Grundlage.</translation>
    </message>
    <message>
        <source>Unable to write to %1: the value %2 holds a line break or another control character</source>
        <extracomment>%1 is the file, %2 the value in quotes.</extracomment>
        <translation>Schreiben in %1 fehlgeschlagen: Der Wert %2 enthält einen Zeilenumbruch oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. Its lock file %2 belongs to another user and cannot be taken over; removing that file lets the program save.</source>
        <extracomment>%1 is the file that was not written, %2 the lock file beside it.</extracomment>
        <translation>Schreiben in %1 fehlgeschlagen. Die Sperrdatei %2 gehört einem anderen Benutzer und kann nicht übernommen werden; wenn Sie diese Datei entfernen, kann das Programm speichern.</translation>
    </message>
    <message>
        <source>fertile days</source>
        <translation>fruchtbare Tage</translation>
    </message>
    <message>
        <source>ovulation due</source>
        <translation>Eisprung erwartet</translation>
    </message>
    <message>
        <source>last menstruation</source>
        <translation>letzte Periode</translation>
    </message>
    <message>
        <source>low fertility (girl)</source>
        <translation>wenig fertil (Mädchen)</translation>
    </message>
    <message>
        <source>fertile day (girl)</source>
        <translation>fruchtbar (Mädchen)</translation>
    </message>
    <message>
        <source>ovulation due (boy)</source>
        <translation>Eisprung (Junge)</translation>
    </message>
    <message>
        <source>fertile day (boy)</source>
        <translation>fruchtbar (Junge)</translation>
    </message>
    <message>
        <source>low fertility (boy)</source>
        <translation>wenig fertil (Junge)</translation>
    </message>
    <message>
        <source>no prognosis</source>
        <translation>keine Prognose</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not read</source>
        <extracomment>%1 is the settings file, %2 its size limit in MiB.</extracomment>
        <translation>Die Einstellungsdatei %1 ist zu groß (mehr als %2 MiB) und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not changed</source>
        <translation>Die Einstellungsdatei %1 ist zu groß (mehr als %2 MiB) und wurde nicht geändert</translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>Export the prognosis</source>
        <translation>Die Prognose exportieren</translation>
    </message>
    <message>
        <source>%1.

Its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 says what was written where, %2 why the settings file refused the write.</extracomment>
        <translation>%1.

Ordner und Auswahl konnten für den nächsten Export nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>
Importing the next calendar export may add its events beside these instead of replacing them.</source>
        <translation>
Der Import des nächsten Kalenderexports kann seine Termine neben diesen hinzufügen, statt sie zu ersetzen.</translation>
    </message>
    <message>
        <source>There is no prognosis to export</source>
        <translation>Es gibt keine Prognose zum Exportieren</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The journal was written to %1</source>
        <translation>Das Tagebuch wurde in %1 geschrieben</translation>
    </message>
    <message>
        <source>The prognosis was written to %1</source>
        <translation>Die Prognose wurde in %1 geschrieben</translation>
    </message>
    <message>
        <source>Calendar (*.ics)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Kalender (*.ics)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Journal (*.csv)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Tagebuch (*.csv)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zindara Help</source>
        <translation>Zindara-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Stichwörter</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation>Es wurde keine Hilfedatei angegeben.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <extracomment>%1 is the number of a help topic, %2 the help file&apos;s path</extracomment>
        <translation>Das Hilfethema %1 steht nicht in der Hilfedatei %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation>Die Hilfedatei %1 hat keine Startseite.</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the window&apos;s caption, %2 the title of the help page shown</extracomment>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>HistoryText</name>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>One cycle so far, of %1.</source>
        <extracomment>%1 is the cycle&apos;s length, such as 28 days.</extracomment>
        <translation>Bisher ein Zyklus: %1.</translation>
    </message>
    <message>
        <source>Over the last %1 cycles: average %2 days, shortest %3, longest %4, spread (standard deviation) %5 days.</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 26 days.</extracomment>
        <translation>Über die letzten %1 Zyklen: Durchschnitt %2 Tage, kürzester %3, längster %4, Streuung (Standardabweichung) %5 Tage.</translation>
    </message>
    <message>
        <source>No past period is recorded yet. The history begins when you set a new menstruation date, or add a past one here.</source>
        <translation>Noch ist keine frühere Periode erfasst. Der Verlauf beginnt, wenn Sie einen neuen Periodenbeginn setzen oder hier einen früheren nachtragen.</translation>
    </message>
    <message>
        <source>By the calendar method, the fertile days of this cycle are day %1 to day %2 (shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8.</source>
        <extracomment>%1 and %2 are cycle days; %3 - %4 and %5 - %6 the calendar method&apos;s subtractions (such as 26 - 18); %7 and %8 are dates.</extracomment>
        <translation>Nach der Kalendermethode sind die fruchtbaren Tage dieses Zyklus Tag %1 bis Tag %2 (kürzester Zyklus %3 - %4, längster Zyklus %5 - %6): %7 bis %8.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycle is needed.</source>
        <extracomment>%1 is the number of cycles the method needs, %2 how many are still missing.</extracomment>
        <translation>Die Kalendermethode braucht mindestens %1 Zyklen; es fehlt noch %2 Zyklus.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycles are needed.</source>
        <translation>Die Kalendermethode braucht mindestens %1 Zyklen; es fehlen noch %2 Zyklen.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected on day %1 of this cycle, after cycles of %2: %3.</source>
        <extracomment>%1 is a cycle day, %2 a cycle length such as 28 days, %3 a date.</extracomment>
        <translation>Ihre nächste Menstruation wird an Tag %1 dieses Zyklus erwartet, bei Zyklen von je %2: %3.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected from day %1 to day %2 of this cycle, after your shortest and your longest cycle: %3 to %4.</source>
        <extracomment>%1 and %2 are cycle days, %3 and %4 dates.</extracomment>
        <translation>Ihre nächste Menstruation wird von Tag %1 bis Tag %2 dieses Zyklus erwartet, nach Ihrem kürzesten und Ihrem längsten Zyklus: %3 bis %4.</translation>
    </message>
    <message>
        <source>Use the average cycle length</source>
        <translation>Die durchschnittliche Zykluslänge verwenden</translation>
    </message>
    <message>
        <source>Your last %1 cycles averaged %2 days, and your cycle length setting is %3. Use %4 as your cycle length?</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 28 days.</extracomment>
        <translation>Ihre letzten %1 Zyklen dauerten im Durchschnitt %2 Tage, und Ihre eingestellte Zykluslänge ist %3. %4 als Ihre Zykluslänge verwenden?</translation>
    </message>
    <message>
        <source>gap, %1</source>
        <extracomment>A gap in the history, too long to be one cycle; %1 is its length, such as 90 days.</extracomment>
        <translation>Lücke, %1</translation>
    </message>
    <message>
        <source>%1 gap of more than %2 days is not a cycle: the statistics and the chart leave it out.</source>
        <translation>%1 Lücke von mehr als %2 Tagen ist kein Zyklus: Die Statistik und das Diagramm lassen sie aus.</translation>
    </message>
    <message>
        <source>%1 gaps of more than %2 days are not cycles: the statistics and the chart leave them out.</source>
        <translation>%1 Lücken von mehr als %2 Tagen sind keine Zyklen: Die Statistik und das Diagramm lassen sie aus.</translation>
    </message>
    <message>
        <source>Your settings did not load from the settings file, so the history cannot be shown or changed: it depends on them. Once they load without an error, open this window again.</source>
        <translation>Ihre Einstellungen wurden nicht aus der Einstellungsdatei geladen, daher kann der Verlauf, der von ihnen abhängt, weder gezeigt noch geändert werden. Sobald sie ohne Fehler geladen werden, öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>current, day %1</source>
        <extracomment>The cycle going on; %1 is the number of today&apos;s day in it.</extracomment>
        <translation>aktuell, Tag %1</translation>
    </message>
    <message>
        <source>1 line of the history in the settings file was skipped; it stays in the file as it is.</source>
        <translation>1 Zeile des Verlaufs in der Einstellungsdatei wurde übersprungen; sie bleibt unverändert in der Datei.</translation>
    </message>
    <message>
        <source>%1 lines of the history in the settings file were skipped; they stay in the file as they are.</source>
        <translation>%1 Zeilen des Verlaufs in der Einstellungsdatei wurden übersprungen; sie bleiben unverändert in der Datei.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Cycle length</source>
        <translation>Zykluslänge</translation>
    </message>
    <message>
        <source>Cycle length setting</source>
        <translation>Eingestellte Zykluslänge</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The title of the axis of the cycle lengths.</extracomment>
        <translation>Tage</translation>
    </message>
    <message>
        <source>History of your periods</source>
        <translation>Verlauf Ihrer Perioden</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>A column: the length of the cycle begun on the first day.</extracomment>
        <translation>Zyklus</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A column: the bleeding days of the period.</extracomment>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Your past periods, newest first</source>
        <translation>Ihre früheren Perioden, die neueste zuerst</translation>
    </message>
    <message>
        <source>Past periods</source>
        <translation>Frühere Perioden</translation>
    </message>
    <message>
        <source>&amp;Past periods:</source>
        <translation>F&amp;rühere Perioden:</translation>
    </message>
    <message>
        <source>&amp;Remove date...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>Take the selected date out of the history</source>
        <translation>Das ausgewählte Datum aus dem Verlauf nehmen</translation>
    </message>
    <message>
        <source>Char&amp;t...</source>
        <translation>&amp;Kurve...</translation>
    </message>
    <message>
        <source>Show the temperatures of the selected period&apos;s cycle as a chart</source>
        <translation>Die Temperaturen des Zyklus der ausgewählten Periode als Kurve zeigen</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Tagebuch...</translation>
    </message>
    <message>
        <source>Open the journal on the first day of the selected period</source>
        <translation>Das Tagebuch am ersten Tag der ausgewählten Periode öffnen</translation>
    </message>
    <message>
        <source>The first day of a period you did not record</source>
        <translation>Der erste Tag einer Periode, die Sie nicht erfasst haben</translation>
    </message>
    <message>
        <source>Forgotten past first day</source>
        <translation>Vergessener früherer erster Tag</translation>
    </message>
    <message>
        <source>&amp;Forgotten first day:</source>
        <translation>&amp;Vergessener erster Tag:</translation>
    </message>
    <message>
        <source>A&amp;dd past date</source>
        <translation>&amp;Nachtragen</translation>
    </message>
    <message>
        <source>Add the date beside to the history</source>
        <translation>Das Datum daneben in den Verlauf aufnehmen</translation>
    </message>
    <message>
        <source>Your cycle lengths over time and your cycle length setting</source>
        <translation>Ihre Zykluslängen im Zeitverlauf und Ihre eingestellte Zykluslänge</translation>
    </message>
    <message>
        <source>Chart of the cycle lengths</source>
        <translation>Diagramm der Zykluslängen</translation>
    </message>
    <message>
        <source>When your next menstruation is expected, from your cycles</source>
        <translation>Wann Ihre nächste Menstruation erwartet wird, aus Ihren Zyklen</translation>
    </message>
    <message>
        <source>The average length of your periods, from your journal</source>
        <translation>Die durchschnittliche Dauer Ihrer Perioden, aus Ihrem Tagebuch</translation>
    </message>
    <message>
        <source>Use &amp;average as cycle length</source>
        <translation>&amp;Durchschnitt als Zykluslänge</translation>
    </message>
    <message>
        <source>Take the rounded average as your cycle length</source>
        <translation>Den gerundeten Durchschnitt als Ihre Zykluslänge übernehmen</translation>
    </message>
    <message>
        <source>Use average as &amp;menstruation length</source>
        <translation>Durchschnitt als &amp;Periodendauer</translation>
    </message>
    <message>
        <source>Take the rounded average of the periods in your journal as your menstruation length</source>
        <translation>Den gerundeten Durchschnitt der Perioden in Ihrem Tagebuch als Periodendauer übernehmen</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Hilfe</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Mehr Hilfe zu diesem Fenster</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fertig</translation>
    </message>
    <message>
        <source>Close this window. Return to Calendar</source>
        <translation>Dieses Fenster schließen. Zurück zum Kalender</translation>
    </message>
    <message>
        <source>Your past periods with the length of each cycle. Select one to remove it</source>
        <translation>Ihre früheren Perioden mit der Länge jedes Zyklus. Wählen Sie eine aus, um sie zu entfernen</translation>
    </message>
    <message>
        <source>A first day you did not record, before your last menstruation</source>
        <translation>Ein erster Tag, den Sie nicht erfasst haben, vor Ihrer letzten Menstruation</translation>
    </message>
    <message>
        <source>Each cycle&apos;s length; the dashed line is your cycle length setting</source>
        <translation>Die Länge jedes Zyklus; die gestrichelte Linie ist Ihre eingestellte Zykluslänge</translation>
    </message>
    <message>
        <source>Remove the selected date from the history</source>
        <translation>Das ausgewählte Datum aus dem Verlauf entfernen</translation>
    </message>
    <message>
        <source>The selected period&apos;s cycle as a chart of its temperatures, bleeding and mucus</source>
        <translation>Der Zyklus der ausgewählten Periode als Kurve seiner Temperaturen, Blutung und Zervixschleim</translation>
    </message>
    <message>
        <source>Add the forgotten date to the history</source>
        <translation>Das vergessene Datum in den Verlauf aufnehmen</translation>
    </message>
    <message>
        <source>Computed from your last cycles, at most 12</source>
        <translation>Berechnet aus Ihren letzten Zyklen, höchstens 12</translation>
    </message>
    <message>
        <source>Computed from the bleeding days in your journal, at most 12 periods</source>
        <translation>Berechnet aus den Blutungstagen in Ihrem Tagebuch, höchstens 12 Perioden</translation>
    </message>
    <message>
        <source>Your last menstruation date plus your shortest and your longest cycle</source>
        <translation>Ihr letzter Periodenbeginn plus Ihr kürzester und Ihr längster Zyklus</translation>
    </message>
    <message>
        <source>The calendar method: shortest cycle - 18 to longest cycle - 11</source>
        <translation>Die Kalendermethode: kürzester Zyklus - 18 bis längster Zyklus - 11</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Lesen Sie dies, bevor Sie sich auf einen fruchtbaren Tag verlassen</translation>
    </message>
    <message>
        <source>Save the rounded average as your cycle length, as Apply does</source>
        <translation>Den gerundeten Durchschnitt als Ihre Zykluslänge speichern, wie Übernehmen es tut</translation>
    </message>
    <message>
        <source>Save the periods&apos; rounded average as your menstruation length, as Apply does</source>
        <translation>Den gerundeten Durchschnitt der Perioden als Periodendauer speichern, wie Übernehmen es tut</translation>
    </message>
    <message>
        <source>Remove a past period</source>
        <translation>Eine frühere Periode entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from the history of your periods?</source>
        <translation>%1 aus dem Verlauf Ihrer Perioden entfernen?</translation>
    </message>
    <message>
        <source>A past period begins before the last menstruation date, %1</source>
        <translation>Eine frühere Periode beginnt vor dem letzten Periodenbeginn, %1</translation>
    </message>
    <message>
        <source>%1 is in the history already</source>
        <translation>%1 ist bereits im Verlauf</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Unable to read from %1</source>
        <translation>Lesen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is damaged.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: it is not a file.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Es ist keine Datei.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: this user may not read it.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Dieser Benutzer darf es nicht lesen.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is empty.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is not a database.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Die Datei ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is another program&apos;s database.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Die Datei ist die Datenbank eines anderen Programms.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file cannot be opened.</source>
        <translation>Das Tagebuch %1 ist nicht lesbar: Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of Zindara: it can be read but not changed.</source>
        <translation>Das Tagebuch %1 stammt von einer neueren Version von Zindara: Es ist lesbar, aber nicht änderbar.</translation>
    </message>
    <message>
        <source>The journal keeps days of the years 1 to 9999 only</source>
        <translation>Das Tagebuch hält nur Tage der Jahre 1 bis 9999 fest</translation>
    </message>
    <message>
        <source>A temperature lies between 34.00 and 42.00 °C</source>
        <translation>Eine Temperatur liegt zwischen 34,00 und 42,00 °C</translation>
    </message>
    <message>
        <source>A temperature&apos;s time is kept in hours and minutes</source>
        <translation>Die Uhrzeit einer Messung wird in Stunden und Minuten festgehalten</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Eine Notiz fasst höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>The journal %1 cannot be brought up to this version of Zindara: unable to write to it.</source>
        <translation>Das Tagebuch %1 kann nicht auf diese Zindara-Version umgestellt werden: Schreiben fehlgeschlagen.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s bleeding</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>spotting</source>
        <translation>Schmierblutung</translation>
    </message>
    <message>
        <source>light</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>heavy</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>illness</source>
        <translation>Krankheit</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>short or broken sleep</source>
        <translation>kurze/gestörte Nacht</translation>
    </message>
    <message>
        <source>other</source>
        <translation>anderes</translation>
    </message>
    <message>
        <source>dry</source>
        <translation>trocken</translation>
    </message>
    <message>
        <source>nothing felt or seen</source>
        <translation>nicht gefühlt/gesehen</translation>
    </message>
    <message>
        <source>moist</source>
        <translation>feucht</translation>
    </message>
    <message>
        <source>creamy</source>
        <translation>cremig</translation>
    </message>
    <message>
        <source>clear and stretchy</source>
        <translation>glasig und spinnbar</translation>
    </message>
    <message>
        <source>d</source>
        <comment>mucus symbol of the chart</comment>
        <translation>t</translation>
    </message>
    <message>
        <source>∅</source>
        <comment>mucus symbol of the chart</comment>
        <translation>∅</translation>
    </message>
    <message>
        <source>m</source>
        <comment>mucus symbol of the chart</comment>
        <translation>f</translation>
    </message>
    <message>
        <source>S</source>
        <comment>mucus symbol of the chart</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>S+</source>
        <comment>mucus symbol of the chart</comment>
        <translation>S+</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s pain</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>mild</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>mäßig</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>cramps</source>
        <translation>Krämpfe</translation>
    </message>
    <message>
        <source>headache</source>
        <translation>Kopf</translation>
    </message>
    <message>
        <source>breasts</source>
        <translation>Brust</translation>
    </message>
    <message>
        <source>back</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>ruhig</translation>
    </message>
    <message>
        <source>tired</source>
        <translation>müde</translation>
    </message>
    <message>
        <source>irritable</source>
        <translation>gereizt</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>traurig</translation>
    </message>
    <message>
        <source>anxious</source>
        <translation>ängstlich</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s sex</comment>
        <translation>kein</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>geschützt</translation>
    </message>
    <message>
        <source>unprotected</source>
        <translation>ungeschützt</translation>
    </message>
    <message>
        <source>no bleeding</source>
        <translation>keine Blutung</translation>
    </message>
    <message>
        <source>light bleeding</source>
        <translation>leichte Blutung</translation>
    </message>
    <message>
        <source>medium bleeding</source>
        <translation>mittlere Blutung</translation>
    </message>
    <message>
        <source>heavy bleeding</source>
        <translation>starke Blutung</translation>
    </message>
    <message>
        <source>pain</source>
        <translation>Schmerzen</translation>
    </message>
    <message>
        <source>no pain</source>
        <translation>keine Schmerzen</translation>
    </message>
    <message>
        <source>mild pain</source>
        <translation>leichte Schmerzen</translation>
    </message>
    <message>
        <source>moderate pain</source>
        <translation>mäßige Schmerzen</translation>
    </message>
    <message>
        <source>severe pain</source>
        <translation>starke Schmerzen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is the pain, such as mild pain; %2 its places, such as cramps, back.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no sex</source>
        <translation>kein Geschlechtsverkehr</translation>
    </message>
    <message>
        <source>protected sex</source>
        <translation>geschützter Geschlechtsverkehr</translation>
    </message>
    <message>
        <source>unprotected sex</source>
        <translation>ungeschützter Geschlechtsverkehr</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>taken at %1</source>
        <extracomment>%1 is the time a temperature was taken; its reading is missing.</extracomment>
        <translation>gemessen um %1</translation>
    </message>
    <message>
        <source>disturbed: %1</source>
        <extracomment>%1 is what disturbed the temperature reading, such as alcohol.</extracomment>
        <translation>gestört: %1</translation>
    </message>
    <message>
        <source>mucus: %1</source>
        <translation>Zervixschleim: %1</translation>
    </message>
    <message>
        <source>mood: %1</source>
        <translation>Stimmung: %1</translation>
    </message>
    <message>
        <source>note</source>
        <comment>the day has a note</comment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>A period still going on; %1 is its length so far, such as 2 days.</extracomment>
        <translation>%1 bisher</translation>
    </message>
    <message>
        <source>Your journal records no period yet: the days of light bleeding or stronger from a first day on are its length.</source>
        <translation>Ihr Tagebuch verzeichnet noch keine Periode: Die Tage leichter oder stärkerer Blutung ab einem ersten Tag sind ihre Dauer.</translation>
    </message>
    <message>
        <source>One period in your journal so far, of %1.</source>
        <extracomment>%1 is the period&apos;s length, such as 5 days.</extracomment>
        <translation>Bisher eine Periode in Ihrem Tagebuch: %1.</translation>
    </message>
    <message>
        <source>Over the last %1 periods in your journal: average %2 days.</source>
        <extracomment>%1 is the number of periods, %2 their average length.</extracomment>
        <translation>Über die letzten %1 Perioden in Ihrem Tagebuch: Durchschnitt %2 Tage.</translation>
    </message>
    <message>
        <source>The cover line, the highest of the six readings before it, is at %1.</source>
        <extracomment>%1 is a temperature, such as 36.55 °C.</extracomment>
        <translation>Die Hilfslinie liegt beim höchsten der sechs Messwerte davor: %1.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading.</source>
        <translation>Temperaturanstieg bestätigt am %1: Abend des dritten höheren Messwerts.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the fourth higher reading, as the third stayed below %2.</source>
        <extracomment>%1 is a date, %2 a temperature.</extracomment>
        <translation>Temperaturanstieg bestätigt am %1: Abend des vierten höheren Messwerts, da der dritte unter %2 blieb.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading; the reading of %2 fell back to the cover line and is not counted.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Temperaturanstieg bestätigt am %1: Abend des dritten höheren Messwerts; der Messwert vom %2 sank auf die Hilfslinie und zählt nicht.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated yet: it needs nine undisturbed readings, six low and three higher, and this cycle has %1.</source>
        <extracomment>%1 is the number of undisturbed readings the cycle has.</extracomment>
        <translation>Der Temperaturanstieg kann noch nicht ausgewertet werden: Er braucht neun ungestörte Messwerte, sechs tiefe und drei höhere, und dieser Zyklus hat %1.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated: no temperature is recorded on %1, among the readings it would rest on.</source>
        <translation>Der Temperaturanstieg kann nicht ausgewertet werden: Am %1 ist keine Temperatur erfasst, unter den Messwerten, auf denen er beruhen würde.</translation>
    </message>
    <message>
        <source>No temperature rise in this cycle so far: no three readings are higher than the six before them.</source>
        <translation>Bisher kein Temperaturanstieg in diesem Zyklus: Keine drei Messwerte sind höher als die sechs davor.</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <extracomment>The window&apos;s title: the diary of the user&apos;s days.</extracomment>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Cyc&amp;le chart...</source>
        <translation>Zyk&amp;luskurve...</translation>
    </message>
    <message>
        <source>Save the day and show its cycle as a chart</source>
        <translation>Den Tag speichern und seinen Zyklus als Kurve zeigen</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Hilfe</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Mehr Hilfe zu diesem Fenster</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fertig</translation>
    </message>
    <message>
        <source>Save the day and close this window. Return to Calendar</source>
        <translation>Den Tag speichern und dieses Fenster schließen. Zurück zum Kalender</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>&amp;Voriger Tag</translation>
    </message>
    <message>
        <source>Save this day and show the day before</source>
        <translation>Diesen Tag speichern und den Tag davor zeigen</translation>
    </message>
    <message>
        <source>The day shown; type or pick another past day</source>
        <translation>Der gezeigte Tag; geben Sie einen anderen vergangenen Tag ein oder wählen Sie ihn</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Gezeigter Tag</translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>Save this day and show the day after</source>
        <translation>Diesen Tag speichern und den Tag danach zeigen</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Blutung</translation>
    </message>
    <message>
        <source>&amp;Bleeding:</source>
        <translation>&amp;Blutung:</translation>
    </message>
    <message>
        <source>How strongly you bleed this day</source>
        <translation>Wie stark Sie an diesem Tag bluten</translation>
    </message>
    <message>
        <source>Basal body temperature in %1</source>
        <translation>Basaltemperatur in %1</translation>
    </message>
    <message>
        <source>Your temperature on waking, before you get up</source>
        <translation>Ihre Temperatur nach dem Aufwachen, bevor Sie aufstehen</translation>
    </message>
    <message>
        <source>Time the temperature was taken</source>
        <translation>Uhrzeit der Messung</translation>
    </message>
    <message>
        <source>When you took the temperature, such as %1</source>
        <translation>Wann Sie die Temperatur gemessen haben, etwa %1</translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation>Gemessen &amp;um:</translation>
    </message>
    <message>
        <source>&amp;Temperature (%1):</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>Tem&amp;peratur (%1):</translation>
    </message>
    <message>
        <source>Temperature disturbed by</source>
        <translation>Temperatur gestört durch</translation>
    </message>
    <message>
        <source>&amp;Disturbed by:</source>
        <translation>Gestört &amp;durch:</translation>
    </message>
    <message>
        <source>What may have changed the temperature; it is then left out of evaluations</source>
        <translation>Was die Temperatur verändert haben kann; sie wird dann bei Auswertungen ausgelassen</translation>
    </message>
    <message>
        <source>Cervical mucus</source>
        <translation>Zervixschleim</translation>
    </message>
    <message>
        <source>Cervical m&amp;ucus:</source>
        <translation>&amp;Zervixschleim:</translation>
    </message>
    <message>
        <source>What you felt or saw of the cervical mucus</source>
        <translation>Was Sie vom Zervixschleim gefühlt oder gesehen haben</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Schmerz</translation>
    </message>
    <message>
        <source>Pa&amp;in:</source>
        <translation>S&amp;chmerz:</translation>
    </message>
    <message>
        <source>How strong the pain was</source>
        <translation>Wie stark der Schmerz war</translation>
    </message>
    <message>
        <source>C&amp;ramps</source>
        <translation>&amp;Krämpfe</translation>
    </message>
    <message>
        <source>H&amp;eadache</source>
        <translation>K&amp;opf</translation>
    </message>
    <message>
        <source>Brea&amp;sts</source>
        <translation>B&amp;rust</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>Kr&amp;euz</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>&amp;Mood:</source>
        <translation>Sti&amp;mmung:</translation>
    </message>
    <message>
        <source>How you felt this day</source>
        <translation>Wie Sie sich an diesem Tag gefühlt haben</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>Geschlechtsverkehr</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>&amp;Geschlechtsverkehr:</translation>
    </message>
    <message>
        <source>Whether you had sex, and protected or not</source>
        <translation>Ob Sie Geschlechtsverkehr hatten, geschützt oder nicht</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The name of the field of the day&apos;s note.</extracomment>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Anything else of this day, at most %1 characters</source>
        <translation>Alles andere zu diesem Tag, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>Not&amp;iz:</translation>
    </message>
    <message>
        <source>Pain: %1</source>
        <extracomment>%1 names where it hurts: cramps, headache, breasts or back.</extracomment>
        <translation>Schmerz: %1</translation>
    </message>
    <message>
        <source>The day shown; a day in the future cannot be chosen</source>
        <translation>Der gezeigte Tag; ein Tag in der Zukunft kann nicht gewählt werden</translation>
    </message>
    <message>
        <source>None, spotting, light, medium or heavy; leave it empty when you do not know</source>
        <translation>Keine, Schmierblutung, leicht, mittel oder stark; leer lassen, wenn Sie es nicht wissen</translation>
    </message>
    <message>
        <source>Your basal body temperature in %1, taken on waking before you get up</source>
        <translation>Ihre Basaltemperatur in %1, gemessen nach dem Aufwachen, bevor Sie aufstehen</translation>
    </message>
    <message>
        <source>The time you took the temperature</source>
        <translation>Die Uhrzeit, zu der Sie die Temperatur gemessen haben</translation>
    </message>
    <message>
        <source>Illness, alcohol, a short or broken sleep: the reading is then left out</source>
        <translation>Krankheit, Alkohol, kurzer oder gestörter Schlaf: Der Messwert wird dann ausgelassen</translation>
    </message>
    <message>
        <source>Dry, nothing felt or seen, moist, creamy, or clear and stretchy</source>
        <translation>Trocken, nichts gefühlt oder gesehen, feucht, cremig oder glasig und spinnbar</translation>
    </message>
    <message>
        <source>How strong the pain was; tick below where it hurt</source>
        <translation>Wie stark der Schmerz war; kreuzen Sie unten an, wo es wehtat</translation>
    </message>
    <message>
        <source>None, protected or unprotected</source>
        <translation>Kein, geschützt oder ungeschützt</translation>
    </message>
    <message>
        <source>Anything else of this day, as plain text</source>
        <translation>Alles andere zu diesem Tag, als reiner Text</translation>
    </message>
    <message>
        <source>Save this day and show the day after, up to today</source>
        <translation>Diesen Tag speichern und den Tag danach zeigen, bis heute</translation>
    </message>
    <message>
        <source>Cramps in the belly</source>
        <translation>Krämpfe im Unterleib</translation>
    </message>
    <message>
        <source>A headache</source>
        <translation>Kopfschmerzen</translation>
    </message>
    <message>
        <source>Tender or painful breasts</source>
        <translation>Empfindliche oder schmerzende Brüste</translation>
    </message>
    <message>
        <source>Back pain</source>
        <translation>Rückenschmerzen</translation>
    </message>
    <message>
        <source>Why the journal cannot be changed</source>
        <translation>Warum das Tagebuch nicht geändert werden kann</translation>
    </message>
    <message>
        <source>Save this day and show its cycle&apos;s temperatures, bleeding and mucus as a chart</source>
        <translation>Diesen Tag speichern und Temperaturen, Blutung und Zervixschleim seines Zyklus als Kurve zeigen</translation>
    </message>
    <message>
        <source>The temperature %1 is not a reading from %2 to %3 %4; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.</extracomment>
        <translation>Die Temperatur %1 ist kein Messwert von %2 bis %3 %4; nichts von diesem Tag wurde gespeichert</translation>
    </message>
    <message>
        <source>The time %1 is not a time of day such as %2; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 a time of day.</extracomment>
        <translation>Die Angabe %1 ist keine Uhrzeit wie %2; nichts von diesem Tag wurde gespeichert</translation>
    </message>
    <message>
        <source>A new period</source>
        <translation>Eine neue Periode</translation>
    </message>
    <message>
        <source>Is %1 the first day of your last menstruation?</source>
        <translation>Ist %1 der erste Tag Ihrer letzten Menstruation?</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Eine Notiz fasst höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>The day could not be saved. Close the journal without its changes?</source>
        <translation>Der Tag konnte nicht gespeichert werden. Das Tagebuch ohne die Änderungen des Tages schließen?</translation>
    </message>
</context>
<context>
    <name>ReminderOptionsBox</name>
    <message>
        <source>Calendar reminder</source>
        <translation>Kalender-Erinnerung</translation>
    </message>
    <message>
        <source>Reminder before each expected menstruation:</source>
        <translation>Erinnerung vor jeder erwarteten Menstruation:</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>E&amp;rinnern</translation>
    </message>
    <message>
        <source>Remind me before each expected menstruation</source>
        <translation>Vor jeder erwarteten Menstruation erinnern</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <translation>Standardwert: %1</translation>
    </message>
    <message>
        <source>&amp;days before, at 09:00</source>
        <extracomment>Follows the number of days; the reminder comes at nine in the morning.</extracomment>
        <translation>&amp;Tage vorher, um 09:00</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Hilfe</translation>
    </message>
    <message>
        <source> &amp;Export</source>
        <translation> &amp;Exportieren</translation>
    </message>
    <message>
        <source> &amp;Cancel</source>
        <translation> &amp;Abbrechen</translation>
    </message>
    <message>
        <source>0 to 7 days before the first day; 0 reminds you on the day itself</source>
        <translation>0 bis 7 Tage vor dem ersten Tag; 0 erinnert Sie am Tag selbst</translation>
    </message>
    <message>
        <source>A reminder in your calendar before each expected menstruation</source>
        <translation>Eine Erinnerung in Ihrem Kalender vor jeder erwarteten Menstruation</translation>
    </message>
    <message>
        <source>More help on exporting</source>
        <translation>Mehr Hilfe zum Exportieren</translation>
    </message>
    <message>
        <source>Write the calendar file</source>
        <translation>Die Kalenderdatei schreiben</translation>
    </message>
    <message>
        <source>Write nothing. Return to Calendar</source>
        <translation>Nichts schreiben. Zurück zum Kalender</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>disturbed, left out</source>
        <extracomment>A reading drawn as a ring: disturbed, so left out of the evaluation.</extracomment>
        <translation>gestört, ausgelassen</translation>
    </message>
    <message>
        <source>cover line</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>rise confirmed</source>
        <translation>Anstieg bestätigt</translation>
    </message>
    <message>
        <source>Mucus: %1</source>
        <extracomment>%1 lists each mucus symbol with its words, such as d dry, m moist.</extracomment>
        <translation>Zervixschleim: %1</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Blutung</translation>
    </message>
    <message>
        <source>Mucus</source>
        <translation>Zervixschleim</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The row of the cycle days.
----------
The column of the cycle days.</extracomment>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Schmerz</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The journal could not be read: %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>Das Tagebuch konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Journal: the cycle from %1 to %2 (%3 days)</source>
        <extracomment>%1 and %2 are dates, %3 the cycle&apos;s length in days.</extracomment>
        <translation>Tagebuch: der Zyklus vom %1 bis %2 (%3 Tage)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>%1, disturbed: %2</source>
        <extracomment>%1 is a temperature reading, %2 what disturbed it, such as alcohol.</extracomment>
        <translation>%1, gestört: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is how strong the pain was, %2 its places.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Menstruation</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Fruchtbare Tage</translation>
    </message>
    <message>
        <source>Expected ovulation</source>
        <translation>Erwarteter Eisprung</translation>
    </message>
    <message>
        <source>No prognosis</source>
        <translation>Keine Prognose</translation>
    </message>
    <message>
        <source>Cycle prognosis from %1</source>
        <extracomment>%1 is the last menstruation date.</extracomment>
        <translation>Zyklusprognose ab %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Menstruation %1</source>
        <extracomment>%1 is a length such as 5 days.</extracomment>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <extracomment>%1 is a length such as 28 days.</extracomment>
        <translation>Zyklus %1</translation>
    </message>
    <message>
        <source>Luteal phase %1</source>
        <extracomment>%1 is a length such as 14 days.</extracomment>
        <translation>Lutealphase %1</translation>
    </message>
    <message>
        <source>Goal: conceive</source>
        <translation>Ziel: Empfängnis</translation>
    </message>
    <message>
        <source>Goal: avoid pregnancy</source>
        <translation>Ziel: Verhütung</translation>
    </message>
    <message>
        <source>Expected ovulation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Erwarteter Eisprung %1</translation>
    </message>
    <message>
        <source>Expected menstruation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Erwartete Menstruation %1</translation>
    </message>
    <message>
        <source>not within the prognosis</source>
        <translation>nicht innerhalb der Prognose</translation>
    </message>
    <message>
        <source>Prognosis by day</source>
        <translation>Prognose nach Tagen</translation>
    </message>
    <message>
        <source>Prognosis by day, continued</source>
        <translation>Prognose nach Tagen, Fortsetzung</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Unable to create the PDF report</source>
        <translation>Der PDF-Bericht konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>ServicesText</name>
    <message>
        <source>A menstruation date cannot be set in the future</source>
        <translation>Ein Periodenbeginn kann nicht in der Zukunft liegen</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Fehler beim Drucken des Textes.</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>Es ist kein Standarddrucker installiert</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation>Mondaufgang über der Wiese</translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation>Zindara, der Schmetterling</translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation>Sogar der Papst liebt dieses Programm</translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation>© 2026 die Zindara-Entwickler</translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation>Hier klicken für den Haftungsausschluss.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation> &amp;Mehr..</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Menstrual cycle  and  
fertility Calendar</source>
        <extracomment>the tagline under the program&apos;s name, over two lines</extracomment>
        <translation>Menstruationszyklus- und
Fruchtbarkeitskalender</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>v%1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fertility Calendar</source>
        <translation>Fruchtbarkeitskalender</translation>
    </message>
    <message>
        <source>Flutters when you are fertile.
Click me !</source>
        <translation>Flattert, wenn Sie fruchtbar sind.
Klicken Sie mich an!</translation>
    </message>
    <message>
        <source>Mascot</source>
        <extracomment>the name of the butterfly picture for screen readers</extracomment>
        <translation>Maskottchen</translation>
    </message>
    <message>
        <source>Click me for a quickstart.</source>
        <translation>Hier klicken für den Schnellstart.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>the status bar&apos;s name for screen readers</extracomment>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Click for today</source>
        <translation>Klicken für heute</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Anzeigeart</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Fruchtbar</translation>
    </message>
    <message>
        <source>Set a new menstruation date</source>
        <translation>Neuen Periodenbeginn setzen</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Conceive</source>
        <translation>Empfängnis</translation>
    </message>
    <message>
        <source>Avoid pregnancy</source>
        <translation>Verhütung</translation>
    </message>
    <message>
        <source> &amp;Settings</source>
        <translation> &amp;Optionen</translation>
    </message>
    <message>
        <source>Open &amp;List </source>
        <translation>&amp;Liste öffnen </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Beenden</translation>
    </message>
    <message>
        <source>Prognosis list</source>
        <translation>Prognoseliste</translation>
    </message>
    <message>
        <source> &amp;Close List</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source> &amp;Print List</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Export the prognosis to a calendar file or a PDF document, or the journal to a CSV file</source>
        <translation>Die Prognose als Kalenderdatei oder PDF-Dokument, das Tagebuch als CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Histor&amp;y...</source>
        <translation>&amp;Verlauf...</translation>
    </message>
    <message>
        <source>The history of your periods</source>
        <translation>Der Verlauf Ihrer Perioden</translation>
    </message>
    <message>
        <source>Click to select a date</source>
        <translation>Klicken, um ein Datum auszuwählen</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>Keine Daten für dieses Datum</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is the date</extracomment>
        <translation>Heute:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Ausgewählter Tag:  %1</translation>
    </message>
    <message>
        <source>Calendar view. Click to select a date.</source>
        <translation>Kalenderansicht. Klicken, um ein Datum zu wählen.</translation>
    </message>
    <message>
        <source>Open the journal of this day.</source>
        <translation>Das Tagebuch dieses Tages öffnen.</translation>
    </message>
    <message>
        <source>Change your settings for your cycle</source>
        <translation>Die Einstellungen Ihres Zyklus ändern</translation>
    </message>
    <message>
        <source>Go to the next month</source>
        <translation>Zum nächsten Monat gehen</translation>
    </message>
    <message>
        <source>Go to the previous month.</source>
        <translation>Zum vorigen Monat gehen.</translation>
    </message>
    <message>
        <source>Selected month. Click to select present month</source>
        <translation>Gewählter Monat. Klicken für den aktuellen Monat</translation>
    </message>
    <message>
        <source>Display modes: menstruation or fertile days</source>
        <translation>Anzeigearten: Periode oder fruchtbare Tage</translation>
    </message>
    <message>
        <source>Select your goal: to conceive or avoid pregnancy</source>
        <translation>Wählen Sie Ihr Ziel: schwanger werden oder verhüten</translation>
    </message>
    <message>
        <source>More help on the subject</source>
        <translation>Mehr Hilfe zum Thema</translation>
    </message>
    <message>
        <source>Information about this program.</source>
        <translation>Informationen über dieses Programm.</translation>
    </message>
    <message>
        <source>Quit program ...</source>
        <translation>Programm beenden ...</translation>
    </message>
    <message>
        <source>Zindara flutters when you are fertile. Click me.</source>
        <translation>Zindara flattert an fruchtbaren Tagen. Bitte klicken.</translation>
    </message>
    <message>
        <source>Move the mouse above components for help</source>
        <translation>Für Hilfe die Maus über die Bedienelemente bewegen</translation>
    </message>
    <message>
        <source>Close the listview (panel above).</source>
        <translation>Die Liste schließen (Bereich oben).</translation>
    </message>
    <message>
        <source>Select a date above to display prognosis.</source>
        <translation>Wählen Sie oben ein Datum für die Prognose.</translation>
    </message>
    <message>
        <source>Print the list above.</source>
        <translation>Die Liste oben drucken.</translation>
    </message>
    <message>
        <source>Export the prognosis or the journal to a file.</source>
        <translation>Prognose oder Tagebuch als Datei exportieren.</translation>
    </message>
    <message>
        <source>Your past periods, cycle lengths and their chart.</source>
        <translation>Frühere Perioden, Zykluslängen und Diagramm.</translation>
    </message>
    <message>
        <source>Open a listview of uncoming cycles</source>
        <translation>Eine Liste der kommenden Zyklen öffnen</translation>
    </message>
    <message>
        <source>Close the listview (panel 2)</source>
        <translation>Die Liste schließen (Bereich 2)</translation>
    </message>
    <message>
        <source>%1, journal: %2</source>
        <extracomment>a calendar day&apos;s description: %1 is what the prognosis says of the day, %2 what its journal holds</extracomment>
        <translation>%1, Tagebuch: %2</translation>
    </message>
    <message>
        <source>&amp;Journal for %1...</source>
        <extracomment>%1 is the date</extracomment>
        <translation>&amp;Tagebuch für %1...</translation>
    </message>
    <message>
        <source>Bleeding, temperature, mucus, pain, mood and a note for this day</source>
        <translation>Blutung, Temperatur, Zervixschleim, Schmerz, Stimmung und Notiz für diesen Tag</translation>
    </message>
    <message>
        <source>Set first day of menstrual cycle</source>
        <translation>Ersten Tag des Menstruationszyklus setzen</translation>
    </message>
    <message>
        <source>Are you sure to set the selected date as the new menstruation date?</source>
        <translation>Möchten Sie das ausgewählte Datum wirklich als neuen Periodenbeginn setzen?</translation>
    </message>
    <message>
        <source>The goal could not be saved. Quit anyway?</source>
        <translation>Das Ziel konnte nicht gespeichert werden. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Close &amp;List </source>
        <translation>&amp;Liste zu </translation>
    </message>
    <message>
        <source>Print listbox. Prepare printer.</source>
        <translation>Liste drucken. Drucker vorbereiten.</translation>
    </message>
    <message>
        <source>You are about to print the list. Continue?...</source>
        <translation>Sie sind dabei, die Liste zu drucken. Fortfahren?...</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>the title of an error box</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Fehler beim Drucken des Textes.</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Last menstrual cycle&apos;s parameters</source>
        <translation>Daten des letzten Zyklus</translation>
    </message>
    <message>
        <source>First menstruation day date:</source>
        <translation>Erster Tag der Periode:</translation>
    </message>
    <message>
        <source>Menstrual period length:</source>
        <translation>Dauer der Periode:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Cycle length:</source>
        <translation>Zykluslänge:</translation>
    </message>
    <message>
        <source>Luteal phase length:</source>
        <translation>Dauer der Lutealphase:</translation>
    </message>
    <message>
        <source>Immediate help see bar below. Hover with mouse over components.</source>
        <translation>Hilfe in der Leiste unten: die Maus über ein Element bewegen.</translation>
    </message>
    <message>
        <source>menstrual period length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase menstrual period length&quot;</extracomment>
        <translation>Periodendauer</translation>
    </message>
    <message>
        <source>cycle length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase cycle length&quot;</extracomment>
        <translation>Zykluslänge</translation>
    </message>
    <message>
        <source>luteal phase length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase luteal phase length&quot;</extracomment>
        <translation>Dauer der Lutealphase</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <extracomment>%1 is a number of days</extracomment>
        <translation>Standardwert: %1</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation> &amp;Hilfe</translation>
    </message>
    <message>
        <source> &amp;Apply changes</source>
        <translation> Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>First menstruation date to the last menstruation day inclusive</source>
        <translation>Vom ersten bis zum letzten Tag der Menstruation, beide eingeschlossen</translation>
    </message>
    <message>
        <source>From the first menstruation day to the day before next menstruation</source>
        <translation>Vom ersten Tag der Menstruation bis zum Tag vor der nächsten</translation>
    </message>
    <message>
        <source>Do not change this value (%1) unless you know what you are doing.</source>
        <extracomment>%1 is the luteal phase&apos;s usual length in days</extracomment>
        <translation>Ändern Sie diesen Wert (%1) nur, wenn Sie wissen, was Sie tun.</translation>
    </message>
    <message>
        <source>Cycles will be recalculated by this date</source>
        <translation>Die Zyklen werden ab diesem Datum neu berechnet</translation>
    </message>
    <message>
        <source>More help on this form</source>
        <translation>Mehr Hilfe zu diesem Dialog</translation>
    </message>
    <message>
        <source>Apply and save the new settings. Then click close</source>
        <translation>Die neuen Einstellungen übernehmen und speichern. Dann auf Schließen klicken</translation>
    </message>
    <message>
        <source>Close this form. Return to Calendar</source>
        <translation>Diesen Dialog schließen. Zurück zum Kalender</translation>
    </message>
</context>
<context>
    <name>WidgetSupportText</name>
    <message>
        <source>Zindara ran out of memory and could not finish this action</source>
        <translation>Zindara hatte nicht genug Arbeitsspeicher und konnte diese Aktion nicht abschließen</translation>
    </message>
    <message>
        <source>Zindara could not finish this action because of an internal error</source>
        <translation>Zindara konnte diese Aktion wegen eines internen Fehlers nicht abschließen</translation>
    </message>
</context>
</TS>
