<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Der Temperaturanstieg dient nur der Information: Die Prognose, die Markierungen im Kalender und die Liste ändern sich nicht.</translation>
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
Der Import des nächsten Kalenderexports kann seine Termine neben diese setzen, statt sie zu ersetzen.</translation>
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
        <translation> &amp;Okay</translation>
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
Klick mich!</translation>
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
        <translation>Zindara flattert, wenn Sie fruchtbar sind. Klick mich.</translation>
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
        <translation>Sofortige Hilfe in der Leiste unten. Bewegen Sie die Maus über die Bedienelemente.</translation>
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
