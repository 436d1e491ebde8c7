<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ControlsText</name>
    <message>
        <source>Date is less than minimum of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date exceeds maximum of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>the name of a number field&apos;s up arrow; %1 is what the field holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>the name of a number field&apos;s down arrow; %1 is what the field holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover with mouse over components for immediate help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediate help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Cervical mucus along the top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle from %1, running: day %2</source>
        <extracomment>%1 is the cycle&apos;s first day, %2 the number of the day today is in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle from %1 to %2: %3 days</source>
        <extracomment>%1 and %2 are the cycle&apos;s first and last day, %3 its length.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your temperatures, bleeding and mucus in this cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the cycle&apos;s temperatures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature rise by the 3-over-6 rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature rise is information only: the prognosis, the calendar&apos;s marks and the list do not change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What neither the calendar nor the chart can tell you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the cycle before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the cycle after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cycle shown, from its first day in the history of your periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hollow points are disturbed readings, left out; the dashed line is the cover line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three readings over the six before them, as the symptothermal methods count them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The symbols of the cervical mucus along the chart&apos;s top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the cycle before this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the cycle after this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cycle to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of your periods holds no cycle of the journal yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>In the legend: the line of the undisturbed readings.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disturbed</source>
        <extracomment>In the legend: the readings left out, as hollow points.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rise confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle day and date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>Export the prognosis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.

Its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 says what was written where, %2 why the settings file refused the write.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Importing the next calendar export may add its events beside these instead of replacing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no prognosis to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal was written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The prognosis was written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar (*.ics)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal (*.csv)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zindara Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <extracomment>%1 is the number of a help topic, %2 the help file&apos;s path</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>%1 is the window&apos;s caption, %2 the title of the help page shown</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Cycle length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle length setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The title of the axis of the cycle lengths.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History of your periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>A column: the length of the cycle begun on the first day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A column: the bleeding days of the period.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your past periods, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Past periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Past periods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove date...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the selected date out of the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char&amp;t...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the temperatures of the selected period&apos;s cycle as a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the journal on the first day of the selected period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first day of a period you did not record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgotten past first day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forgotten first day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd past date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the date beside to the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your cycle lengths over time and your cycle length setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the cycle lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When your next menstruation is expected, from your cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average length of your periods, from your journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;average as cycle length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the rounded average as your cycle length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use average as &amp;menstruation length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the rounded average of the periods in your journal as your menstruation length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this window. Return to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your past periods with the length of each cycle. Select one to remove it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A first day you did not record, before your last menstruation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cycle&apos;s length; the dashed line is your cycle length setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the selected date from the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected period&apos;s cycle as a chart of its temperatures, bleeding and mucus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the forgotten date to the history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed from your last cycles, at most 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computed from the bleeding days in your journal, at most 12 periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last menstruation date plus your shortest and your longest cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar method: shortest cycle - 18 to longest cycle - 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the rounded average as your cycle length, as Apply does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the periods&apos; rounded average as your menstruation length, as Apply does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a past period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 from the history of your periods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A past period begins before the last menstruation date, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in the history already</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <extracomment>The window&apos;s title: the diary of the user&apos;s days.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyc&amp;le chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the day and show its cycle as a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the day and close this window. Return to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this day and show the day before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day shown; type or pick another past day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this day and show the day after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bleeding:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strongly you bleed this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basal body temperature in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your temperature on waking, before you get up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time the temperature was taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you took the temperature, such as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Temperature (%1):</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature disturbed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disturbed by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What may have changed the temperature; it is then left out of evaluations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cervical mucus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cervical m&amp;ucus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you felt or saw of the cervical mucus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strong the pain was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ramps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;eadache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brea&amp;sts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mood:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How you felt this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether you had sex, and protected or not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The name of the field of the day&apos;s note.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything else of this day, at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pain: %1</source>
        <extracomment>%1 names where it hurts: cramps, headache, breasts or back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day shown; a day in the future cannot be chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None, spotting, light, medium or heavy; leave it empty when you do not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your basal body temperature in %1, taken on waking before you get up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time you took the temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illness, alcohol, a short or broken sleep: the reading is then left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry, nothing felt or seen, moist, creamy, or clear and stretchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How strong the pain was; tick below where it hurt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None, protected or unprotected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything else of this day, as plain text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this day and show the day after, up to today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cramps in the belly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A headache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tender or painful breasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back pain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the journal cannot be changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save this day and show its cycle&apos;s temperatures, bleeding and mucus as a chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temperature %1 is not a reading from %2 to %3 %4; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time %1 is not a time of day such as %2; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 a time of day.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is %1 the first day of your last menstruation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day could not be saved. Close the journal without its changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderOptionsBox</name>
    <message>
        <source>Calendar reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder before each expected menstruation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me before each expected menstruation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;days before, at 09:00</source>
        <extracomment>Follows the number of days; the reminder comes at nine in the morning.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 to 7 days before the first day; 0 reminds you on the day itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reminder in your calendar before each expected menstruation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help on exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the calendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write nothing. Return to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServicesText</name>
    <message>
        <source>A menstruation date cannot be set in the future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menstrual cycle  and  
fertility Calendar</source>
        <extracomment>the tagline under the program&apos;s name, over two lines</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fertility Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flutters when you are fertile.
Click me !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mascot</source>
        <extracomment>the name of the butterfly picture for screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click me for a quickstart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>the status bar&apos;s name for screen readers</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set a new menstruation date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conceive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avoid pregnancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prognosis list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the prognosis to a calendar file or a PDF document, or the journal to a CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histor&amp;y...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history of your periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is the date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar view. Click to select a date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the journal of this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change your settings for your cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the previous month.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected month. Click to select present month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display modes: menstruation or fertile days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your goal: to conceive or avoid pregnancy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help on the subject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information about this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit program ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zindara flutters when you are fertile. Click me.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the mouse above components for help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the listview (panel above).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a date above to display prognosis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the list above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the prognosis or the journal to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your past periods, cycle lengths and their chart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a listview of uncoming cycles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the listview (panel 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, journal: %2</source>
        <extracomment>a calendar day&apos;s description: %1 is what the prognosis says of the day, %2 what its journal holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Journal for %1...</source>
        <extracomment>%1 is the date</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleeding, temperature, mucus, pain, mood and a note for this day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set first day of menstrual cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to set the selected date as the new menstruation date?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal could not be saved. Quit anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close &amp;List </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print listbox. Prepare printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to print the list. Continue?...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>the title of an error box</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Last menstrual cycle&apos;s parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First menstruation day date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menstrual period length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luteal phase length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immediate help see bar below. Hover with mouse over components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>menstrual period length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase menstrual period length&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cycle length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase cycle length&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>luteal phase length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase luteal phase length&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <extracomment>%1 is a number of days</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First menstruation date to the last menstruation day inclusive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the first menstruation day to the day before next menstruation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not change this value (%1) unless you know what you are doing.</source>
        <extracomment>%1 is the luteal phase&apos;s usual length in days</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycles will be recalculated by this date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More help on this form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply and save the new settings. Then click close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this form. Return to Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetSupportText</name>
    <message>
        <source>Zindara ran out of memory and could not finish this action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zindara could not finish this action because of an internal error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
