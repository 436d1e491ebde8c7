<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CalendarExportText</name>
    <message>
        <source>%1 (the prognosis ends here)</source>
        <extracomment>%1 is what the event stands for, such as fertile days.</extracomment>
        <translation>%1 (qui finisce la prognosi)</translation>
    </message>
    <message>
        <source>no prognosis from this day on</source>
        <translation>nessuna prognosi da questo giorno in poi</translation>
    </message>
    <message>
        <source>Zindara computed no prognosis for this day and the days after it: any of them may be fertile. Export again for the days from here on.</source>
        <translation>Zindara non ha calcolato alcuna prognosi per questo giorno e per i successivi: ognuno di essi può essere fertile. Esporta di nuovo per i giorni da qui in poi.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 non è una data valida</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option&apos;s name, %4 the value given to it.</extracomment>
        <translation>--%1 richiede un numero intero da %2 a %3, non %4</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>%1 richiede un nome di file</translation>
    </message>
    <message>
        <source>Unexpected argument %1</source>
        <translation>Argomento inatteso %1</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <extracomment>%1 lists the formats, such as text|json; %2 is the value given.</extracomment>
        <translation>--format accetta %1, non %2</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Oggi:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Giorno selezionato:  %1</translation>
    </message>
    <message>
        <source>The file&apos;s name ends in .ics (a calendar) or .pdf (a report): %1</source>
        <translation>Il nome del file deve terminare con .ics (un calendario) o .pdf (un documento): %1</translation>
    </message>
    <message>
        <source>--reminder is for a calendar file (.ics)</source>
        <translation>--reminder vale solo per un file di calendario (.ics)</translation>
    </message>
    <message>
        <source>The PDF report needs Qt Gui, which this start did not load</source>
        <translation>Il documento PDF richiede Qt Gui, che questo avvio non ha caricato</translation>
    </message>
    <message>
        <source>The prognosis was written to %1; its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 is the file written, %2 why the settings file refused.</extracomment>
        <translation>La prognosi è stata scritta in %1; la cartella e le scelte non sono state memorizzate per la prossima esportazione: %2</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Comando sconosciuto %1</translation>
    </message>
    <message>
        <source>Try &apos;zindara --help&apos;.</source>
        <translation>Prova &apos;zindara --help&apos;.</translation>
    </message>
    <message>
        <source>The next menstruation is expected today.</source>
        <translation>Le prossime mestruazioni sono attese oggi.</translation>
    </message>
    <message>
        <source>The next menstruation is expected tomorrow.</source>
        <translation>Le prossime mestruazioni sono attese domani.</translation>
    </message>
    <message>
        <source>The next menstruation is expected in %1 days.</source>
        <translation>Le prossime mestruazioni sono attese fra %1 giorni.</translation>
    </message>
    <message>
        <source>Menstruation due on %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Mestruazioni attese il %1</translation>
    </message>
    <message>
        <source>Fertile days from %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Giorni fertili dal %1</translation>
    </message>
    <message>
        <source>The fertile days are expected from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>I giorni fertili sono attesi dal %1 al %2.</translation>
    </message>
    <message>
        <source>No session bus: the reminder was not shown</source>
        <translation>Nessun bus di sessione: il promemoria non è stato mostrato</translation>
    </message>
    <message>
        <source>No notification service on the session bus: the reminder was not shown</source>
        <translation>Nessun servizio di notifica sul bus di sessione: il promemoria non è stato mostrato</translation>
    </message>
    <message>
        <source>The notification service refused the reminder: %1</source>
        <extracomment>%1 is the notification service&apos;s own words.</extracomment>
        <translation>Il servizio di notifica ha rifiutato il promemoria: %1</translation>
    </message>
    <message>
        <source>Zindara could not be opened from its notification: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Non è stato possibile aprire Zindara dalla sua notifica: %1</translation>
    </message>
    <message>
        <source>Open Zindara</source>
        <translation>Apri Zindara</translation>
    </message>
    <message>
        <source>  list [--from DATE] [--days N] [--format text|tsv|json]
      The prognosis list, one line a day, from the last menstruation date or
      from DATE on, at most N lines. tsv and json give the ISO date, the day&apos;s
      code and its words.</source>
        <translation>  list [--from DATA] [--days N] [--format text|tsv|json]
      La lista della prognosi, una riga al giorno, dalla data delle ultime
      mestruazioni o da DATA in poi, al massimo N righe. tsv e json danno la
      data ISO, il codice del giorno e le sue parole.</translation>
    </message>
    <message>
        <source>  today [--date DATE]
      What the day panel says of today, or of DATE.</source>
        <translation>  today [--date DATA]
      Ciò che il pannello del giorno dice di oggi, o di DATA.</translation>
    </message>
    <message>
        <source>  export FILE.ics|FILE.pdf [--reminder N|none]
      Writes the calendar file or the PDF report as the Export button does,
      replacing FILE. The calendar reminds N days (0 to 7) before each expected
      menstruation, or not at all; without --reminder, as the last export did.</source>
        <translation>  export FILE.ics|FILE.pdf [--reminder N|none]
      Scrive il file di calendario o il documento PDF come il pulsante Esporta,
      sostituendo FILE. Il calendario avvisa N giorni (da 0 a 7) prima di ogni
      mestruazione attesa, o mai; senza --reminder, come l&apos;ultima esportazione.</translation>
    </message>
    <message>
        <source>  history [--format text|json]
      The past first days, each cycle&apos;s length and the statistics.</source>
        <translation>  history [--format text|json]
      I primi giorni passati, la durata di ogni ciclo e le statistiche.</translation>
    </message>
    <message>
        <source>  notify
      Shows a desktop notification when the next menstruation is due within
      the export&apos;s reminder days or, for the goal to conceive, when the fertile
      days begin; each once. Where the desktop supports it, clicking the
      notification opens zindara&apos;s window; notify then waits until the
      notification is clicked or closed, at most five minutes.</source>
        <translation>  notify
      Mostra una notifica sul desktop quando le prossime mestruazioni sono
      attese entro i giorni di promemoria dell&apos;esportazione o, con l&apos;obiettivo
      di concepire, quando iniziano i giorni fertili; ognuna una volta. Dove il
      desktop lo consente, un clic sulla notifica apre la finestra di zindara;
      notify attende allora il clic o la chiusura, al massimo cinque minuti.</translation>
    </message>
    <message>
        <source>Usage: zindara [COMMAND [OPTION...]]</source>
        <translation>Uso: zindara [COMANDO [OPZIONE...]]</translation>
    </message>
    <message>
        <source>Without a command, zindara opens its window. A command prints what the window
shows, from the same settings file, and needs no display:</source>
        <translation>Senza un comando, zindara apre la sua finestra. Un comando stampa ciò che la
finestra mostra, dallo stesso file delle impostazioni, e non serve uno schermo:</translation>
    </message>
    <message>
        <source>DATE is written as 2026-12-21 or in your locale&apos;s short date format.</source>
        <translation>DATA si scrive come 2026-12-21 o nel formato breve delle date della tua lingua.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help.
  -v, --version  Shows the program&apos;s version.</source>
        <translation>Opzioni:
  -h, --help     Mostra questo aiuto.
  -v, --version  Mostra la versione del programma.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command
line that does not read.</source>
        <translation>Stato di uscita: 0 fatto, 1 un errore (la sua frase sullo standard error),
2 una riga di comando che non si può leggere.</translation>
    </message>
    <message>
        <source>The daily reminder at 09:00 is a systemd user timer, off until you turn it on:
  systemctl --user enable --now zindara-reminder.timer
and off again:
  systemctl --user disable --now zindara-reminder.timer</source>
        <translation>Il promemoria giornaliero delle 09:00 è un timer utente di systemd, spento
finché non lo attivi:
  systemctl --user enable --now zindara-reminder.timer
e per disattivarlo:
  systemctl --user disable --now zindara-reminder.timer</translation>
    </message>
</context>
<context>
    <name>ControlsText</name>
    <message>
        <source>Date is less than minimum of %1</source>
        <translation>La data è anteriore al minimo di %1</translation>
    </message>
    <message>
        <source>Date exceeds maximum of %1</source>
        <translation>La data supera il massimo di %1</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>oggi</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>the name of a number field&apos;s up arrow; %1 is what the field holds</extracomment>
        <translation>Aumenta %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>the name of a number field&apos;s down arrow; %1 is what the field holds</extracomment>
        <translation>Diminuisci %1</translation>
    </message>
    <message>
        <source>Hover with mouse over components for immediate help</source>
        <translation>Passa il mouse sui controlli per un aiuto immediato</translation>
    </message>
    <message>
        <source>Immediate help</source>
        <translation>Aiuto immediato</translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Cervical mucus along the top:</source>
        <translation>Muco cervicale in alto:</translation>
    </message>
    <message>
        <source>Cycle from %1, running: day %2</source>
        <extracomment>%1 is the cycle&apos;s first day, %2 the number of the day today is in it.</extracomment>
        <translation>Ciclo dal %1, in corso: giorno %2</translation>
    </message>
    <message>
        <source>Cycle from %1 to %2: %3 days</source>
        <extracomment>%1 and %2 are the cycle&apos;s first and last day, %3 its length.</extracomment>
        <translation>Ciclo dal %1 al %2: %3 giorni</translation>
    </message>
    <message>
        <source>Cycle chart</source>
        <translation>Grafico del ciclo</translation>
    </message>
    <message>
        <source>Your temperatures, bleeding and mucus in this cycle</source>
        <translation>Temperature, flusso e muco di questo ciclo</translation>
    </message>
    <message>
        <source>Chart of the cycle&apos;s temperatures</source>
        <translation>Grafico delle temperature del ciclo</translation>
    </message>
    <message>
        <source>The temperature rise by the 3-over-6 rule</source>
        <translation>Il rialzo della temperatura con la regola del 3 su 6</translation>
    </message>
    <message>
        <source>The temperature rise is information only: the prognosis, the calendar&apos;s marks and the list do not change.</source>
        <translation>Il rialzo della temperatura è solo un&apos;informazione: la prognosi, i segni del calendario e la lista non cambiano.</translation>
    </message>
    <message>
        <source>What neither the calendar nor the chart can tell you</source>
        <translation>Ciò che né il calendario né il grafico possono dirti</translation>
    </message>
    <message>
        <source>&amp;Previous cycle</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Show the cycle before</source>
        <translation>Mostra il ciclo precedente</translation>
    </message>
    <message>
        <source>&amp;Next cycle</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>Show the cycle after</source>
        <translation>Mostra il ciclo successivo</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aiuto</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Altro aiuto su questa finestra</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Chiudi</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Chiudi questa finestra</translation>
    </message>
    <message>
        <source>The cycle shown, from its first day in the history of your periods</source>
        <translation>Il ciclo mostrato, dal suo primo giorno nello storico delle mestruazioni</translation>
    </message>
    <message>
        <source>Hollow points are disturbed readings, left out; the dashed line is the cover line</source>
        <translation>I punti vuoti sono misurazioni disturbate, escluse; la linea tratteggiata è la linea di copertura</translation>
    </message>
    <message>
        <source>Three readings over the six before them, as the symptothermal methods count them</source>
        <translation>Tre misurazioni sopra le sei precedenti, come contano i metodi sintotermici</translation>
    </message>
    <message>
        <source>The symbols of the cervical mucus along the chart&apos;s top</source>
        <translation>I simboli del muco cervicale in cima al grafico</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Leggi qui prima di fidarti di un giorno fertile</translation>
    </message>
    <message>
        <source>Show the cycle before this one</source>
        <translation>Mostra il ciclo prima di questo</translation>
    </message>
    <message>
        <source>Show the cycle after this one</source>
        <translation>Mostra il ciclo dopo questo</translation>
    </message>
    <message>
        <source>No cycle to show</source>
        <translation>Nessun ciclo da mostrare</translation>
    </message>
    <message>
        <source>The history of your periods holds no cycle of the journal yet.</source>
        <translation>Lo storico delle mestruazioni non contiene ancora alcun ciclo del diario.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>In the legend: the line of the undisturbed readings.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Disturbed</source>
        <extracomment>In the legend: the readings left out, as hollow points.</extracomment>
        <translation>Disturbata</translation>
    </message>
    <message>
        <source>Cover line</source>
        <translation>Linea di copertura</translation>
    </message>
    <message>
        <source>Rise confirmed</source>
        <translation>Rialzo confermato</translation>
    </message>
    <message>
        <source>Cycle day and date</source>
        <translation>Giorno del ciclo e data</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>Temperatura (%1)</translation>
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
        <translation>Nessun dato per questa data</translation>
    </message>
    <message>
        <source>Last period</source>
        <translation>Ultime mestruazioni</translation>
    </message>
    <message>
        <source>menstruation is due</source>
        <translation>mestruazione attesa</translation>
    </message>
    <message>
        <source>menstruation</source>
        <translation>mestruazione</translation>
    </message>
    <message>
        <source>low fertility
Small chance to conceive a girl.</source>
        <translation>bassa fertilità
Poche probabilità di una bimba.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a girl.</source>
        <translation>Questo è un giorno fertile
Giorno probabile per una bimba.</translation>
    </message>
    <message>
        <source>Ovulation is due
You are very fertile this day
A likely day to conceive a boy.</source>
        <translation>Ovulazione attesa
In questo giorno sei molto fertile
Giorno probabile per un bimbo.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a boy.</source>
        <translation>Questo è un giorno fertile
Giorno probabile per un bimbo.</translation>
    </message>
    <message>
        <source>Low fertility
Small chance to conceive a boy.</source>
        <translation>Bassa fertilità
Poche probabilità di un bimbo.</translation>
    </message>
    <message>
        <source>You are not fertile this day.</source>
        <translation>In questo giorno non sei fertile.</translation>
    </message>
    <message>
        <source>A calendar method is not a reliable way to avoid pregnancy: any day, including one shown as not fertile, can lead to a pregnancy.</source>
        <translation>Il metodo del calendario non è affidabile per evitare una gravidanza: qualsiasi giorno, anche uno indicato come non fertile, può portare a una gravidanza.</translation>
    </message>
    <message>
        <source>The &quot;girl&quot; and &quot;boy&quot; tendency is a folk belief without scientific support.</source>
        <translation>La tendenza &quot;bimba&quot; o &quot;bimbo&quot; è una credenza popolare senza alcun fondamento scientifico.</translation>
    </message>
    <message>
        <source>Unable to write to %1: the value %2 holds a line break or another control character</source>
        <extracomment>%1 is the file, %2 the value in quotes.</extracomment>
        <translation>Impossibile scrivere su %1: il valore %2 contiene un a capo o un altro carattere di controllo</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere su %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. Its lock file %2 belongs to another user and cannot be taken over; removing that file lets the program save.</source>
        <extracomment>%1 is the file that was not written, %2 the lock file beside it.</extracomment>
        <translation>Impossibile scrivere su %1. Il suo file di blocco %2 appartiene a un altro utente e non può essere rilevato; rimuovendo quel file il programma potrà salvare.</translation>
    </message>
    <message>
        <source>fertile days</source>
        <translation>giorni fertili</translation>
    </message>
    <message>
        <source>ovulation due</source>
        <translation>ovulazione attesa</translation>
    </message>
    <message>
        <source>last menstruation</source>
        <translation>ultima mestruazione</translation>
    </message>
    <message>
        <source>low fertility (girl)</source>
        <translation>bassa fertilità (bimba)</translation>
    </message>
    <message>
        <source>fertile day (girl)</source>
        <translation>giorno fertile (bimba)</translation>
    </message>
    <message>
        <source>ovulation due (boy)</source>
        <translation>ovulazione (bimbo)</translation>
    </message>
    <message>
        <source>fertile day (boy)</source>
        <translation>giorno fertile (bimbo)</translation>
    </message>
    <message>
        <source>low fertility (boy)</source>
        <translation>bassa fertilità (bimbo)</translation>
    </message>
    <message>
        <source>no prognosis</source>
        <translation>nessuna prognosi</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 non è un numero intero valido</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 non è una data valida</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not read</source>
        <extracomment>%1 is the settings file, %2 its size limit in MiB.</extracomment>
        <translation>Il file delle impostazioni %1 è troppo grande (più di %2 MiB) e non è stato letto</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not changed</source>
        <translation>Il file delle impostazioni %1 è troppo grande (più di %2 MiB) e non è stato modificato</translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>Export the prognosis</source>
        <translation>Esporta la prognosi</translation>
    </message>
    <message>
        <source>%1.

Its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 says what was written where, %2 why the settings file refused the write.</extracomment>
        <translation>%1.

La cartella e le scelte non sono state memorizzate per la prossima esportazione: %2</translation>
    </message>
    <message>
        <source>
Importing the next calendar export may add its events beside these instead of replacing them.</source>
        <translation>
Importando la prossima esportazione del calendario, i suoi eventi potrebbero aggiungersi a questi invece di sostituirli.</translation>
    </message>
    <message>
        <source>There is no prognosis to export</source>
        <translation>Non c&apos;è alcuna prognosi da esportare</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>The journal was written to %1</source>
        <translation>Il diario è stato scritto in %1</translation>
    </message>
    <message>
        <source>The prognosis was written to %1</source>
        <translation>La prognosi è stata scritta in %1</translation>
    </message>
    <message>
        <source>Calendar (*.ics)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Calendario (*.ics)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Journal (*.csv)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Diario (*.csv)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zindara Help</source>
        <translation>Guida di Zindara</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>In&amp;dietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>Il file della guida %1 non può essere aperto.</translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation>Non è stato indicato alcun file della guida.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <extracomment>%1 is the number of a help topic, %2 the help file&apos;s path</extracomment>
        <translation>L&apos;argomento %1 non è nel file della guida %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation>Il file della guida %1 non ha una pagina iniziale.</translation>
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
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>One cycle so far, of %1.</source>
        <extracomment>%1 is the cycle&apos;s length, such as 28 days.</extracomment>
        <translation>Finora un solo ciclo, di %1.</translation>
    </message>
    <message>
        <source>Over the last %1 cycles: average %2 days, shortest %3, longest %4, spread (standard deviation) %5 days.</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 26 days.</extracomment>
        <translation>Negli ultimi %1 cicli: media %2 giorni, più breve %3, più lungo %4, dispersione (deviazione standard) %5 giorni.</translation>
    </message>
    <message>
        <source>No past period is recorded yet. The history begins when you set a new menstruation date, or add a past one here.</source>
        <translation>Nessuna mestruazione passata è ancora registrata. Lo storico inizia quando imposti una nuova data delle mestruazioni, o ne aggiungi qui una passata.</translation>
    </message>
    <message>
        <source>By the calendar method, the fertile days of this cycle are day %1 to day %2 (shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8.</source>
        <extracomment>%1 and %2 are cycle days; %3 - %4 and %5 - %6 the calendar method&apos;s subtractions (such as 26 - 18); %7 and %8 are dates.</extracomment>
        <translation>Secondo il metodo del calendario, i giorni fertili di questo ciclo vanno dal giorno %1 al giorno %2 (ciclo più breve %3 - %4, ciclo più lungo %5 - %6): dal %7 al %8.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycle is needed.</source>
        <extracomment>%1 is the number of cycles the method needs, %2 how many are still missing.</extracomment>
        <translation>Il metodo del calendario richiede almeno %1 cicli; ne manca ancora %2.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycles are needed.</source>
        <translation>Il metodo del calendario richiede almeno %1 cicli; ne mancano ancora %2.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected on day %1 of this cycle, after cycles of %2: %3.</source>
        <extracomment>%1 is a cycle day, %2 a cycle length such as 28 days, %3 a date.</extracomment>
        <translation>Le prossime mestruazioni sono attese il giorno %1 di questo ciclo, dopo cicli di %2: %3.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected from day %1 to day %2 of this cycle, after your shortest and your longest cycle: %3 to %4.</source>
        <extracomment>%1 and %2 are cycle days, %3 and %4 dates.</extracomment>
        <translation>Le prossime mestruazioni sono attese dal giorno %1 al giorno %2 di questo ciclo, secondo il ciclo più breve e il più lungo: dal %3 al %4.</translation>
    </message>
    <message>
        <source>Use the average cycle length</source>
        <translation>Usa la durata media del ciclo</translation>
    </message>
    <message>
        <source>Your last %1 cycles averaged %2 days, and your cycle length setting is %3. Use %4 as your cycle length?</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 28 days.</extracomment>
        <translation>I tuoi ultimi %1 cicli sono durati in media %2 giorni, e la durata del ciclo impostata è %3. Usare %4 come durata del ciclo?</translation>
    </message>
    <message>
        <source>gap, %1</source>
        <extracomment>A gap in the history, too long to be one cycle; %1 is its length, such as 90 days.</extracomment>
        <translation>interruzione, %1</translation>
    </message>
    <message>
        <source>%1 gap of more than %2 days is not a cycle: the statistics and the chart leave it out.</source>
        <translation>%1 interruzione di più di %2 giorni non è un ciclo: le statistiche e il grafico la escludono.</translation>
    </message>
    <message>
        <source>%1 gaps of more than %2 days are not cycles: the statistics and the chart leave them out.</source>
        <translation>%1 interruzioni di più di %2 giorni non sono cicli: le statistiche e il grafico le escludono.</translation>
    </message>
    <message>
        <source>Your settings did not load from the settings file, so the history cannot be shown or changed: it depends on them. Once they load without an error, open this window again.</source>
        <translation>I tuoi parametri non sono stati caricati dal file delle impostazioni, quindi lo storico non può essere mostrato né modificato: dipende da essi. Quando si caricano senza errori, apri di nuovo questa finestra.</translation>
    </message>
    <message>
        <source>current, day %1</source>
        <extracomment>The cycle going on; %1 is the number of today&apos;s day in it.</extracomment>
        <translation>in corso, giorno %1</translation>
    </message>
    <message>
        <source>1 line of the history in the settings file was skipped; it stays in the file as it is.</source>
        <translation>1 riga dello storico nel file delle impostazioni è stata saltata; resta nel file così com&apos;è.</translation>
    </message>
    <message>
        <source>%1 lines of the history in the settings file were skipped; they stay in the file as they are.</source>
        <translation>%1 righe dello storico nel file delle impostazioni sono state saltate; restano nel file così come sono.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Cycle length</source>
        <translation>Durata ciclo</translation>
    </message>
    <message>
        <source>Cycle length setting</source>
        <translation>Durata ciclo impostata</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The title of the axis of the cycle lengths.</extracomment>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>History of your periods</source>
        <translation>Storico delle mestruazioni</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>A column: the length of the cycle begun on the first day.</extracomment>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A column: the bleeding days of the period.</extracomment>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>Your past periods, newest first</source>
        <translation>Le tue mestruazioni passate, dalla più recente</translation>
    </message>
    <message>
        <source>Past periods</source>
        <translation>Cicli passati</translation>
    </message>
    <message>
        <source>&amp;Past periods:</source>
        <translation>Cicli &amp;passati:</translation>
    </message>
    <message>
        <source>&amp;Remove date...</source>
        <translation>&amp;Rimuovi data...</translation>
    </message>
    <message>
        <source>Take the selected date out of the history</source>
        <translation>Togli la data selezionata dallo storico</translation>
    </message>
    <message>
        <source>Char&amp;t...</source>
        <translation>&amp;Grafico...</translation>
    </message>
    <message>
        <source>Show the temperatures of the selected period&apos;s cycle as a chart</source>
        <translation>Mostra come grafico le temperature del ciclo selezionato</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Diario...</translation>
    </message>
    <message>
        <source>Open the journal on the first day of the selected period</source>
        <translation>Apri il diario al primo giorno della mestruazione selezionata</translation>
    </message>
    <message>
        <source>The first day of a period you did not record</source>
        <translation>Il primo giorno di una mestruazione non registrata</translation>
    </message>
    <message>
        <source>Forgotten past first day</source>
        <translation>Primo giorno passato omesso</translation>
    </message>
    <message>
        <source>&amp;Forgotten first day:</source>
        <translation>Primo giorno &amp;omesso:</translation>
    </message>
    <message>
        <source>A&amp;dd past date</source>
        <translation>Aggi&amp;ungi data</translation>
    </message>
    <message>
        <source>Add the date beside to the history</source>
        <translation>Aggiungi allo storico la data accanto</translation>
    </message>
    <message>
        <source>Your cycle lengths over time and your cycle length setting</source>
        <translation>Le durate dei tuoi cicli nel tempo e la durata del ciclo impostata</translation>
    </message>
    <message>
        <source>Chart of the cycle lengths</source>
        <translation>Grafico delle durate dei cicli</translation>
    </message>
    <message>
        <source>When your next menstruation is expected, from your cycles</source>
        <translation>Quando sono attese le prossime mestruazioni, secondo i tuoi cicli</translation>
    </message>
    <message>
        <source>The average length of your periods, from your journal</source>
        <translation>La durata media delle tue mestruazioni, dal diario</translation>
    </message>
    <message>
        <source>Use &amp;average as cycle length</source>
        <translation>Usa m&amp;edia come durata ciclo</translation>
    </message>
    <message>
        <source>Take the rounded average as your cycle length</source>
        <translation>Usa la media arrotondata come durata del ciclo</translation>
    </message>
    <message>
        <source>Use average as &amp;menstruation length</source>
        <translation>Usa media come durata &amp;mestruazione</translation>
    </message>
    <message>
        <source>Take the rounded average of the periods in your journal as your menstruation length</source>
        <translation>Usa la media arrotondata delle mestruazioni del diario come durata delle mestruazioni</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aiuto</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Altro aiuto su questa finestra</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Chiudi</translation>
    </message>
    <message>
        <source>Close this window. Return to Calendar</source>
        <translation>Chiudi questa finestra. Torna al calendario</translation>
    </message>
    <message>
        <source>Your past periods with the length of each cycle. Select one to remove it</source>
        <translation>Le mestruazioni passate con la durata di ogni ciclo. Selezionane una per rimuoverla</translation>
    </message>
    <message>
        <source>A first day you did not record, before your last menstruation</source>
        <translation>Un primo giorno non registrato, prima delle ultime mestruazioni</translation>
    </message>
    <message>
        <source>Each cycle&apos;s length; the dashed line is your cycle length setting</source>
        <translation>La durata di ogni ciclo; la linea tratteggiata è la durata del ciclo impostata</translation>
    </message>
    <message>
        <source>Remove the selected date from the history</source>
        <translation>Rimuovi la data selezionata dallo storico</translation>
    </message>
    <message>
        <source>The selected period&apos;s cycle as a chart of its temperatures, bleeding and mucus</source>
        <translation>Il ciclo selezionato come grafico di temperature, flusso e muco</translation>
    </message>
    <message>
        <source>Add the forgotten date to the history</source>
        <translation>Aggiungi allo storico la data omessa</translation>
    </message>
    <message>
        <source>Computed from your last cycles, at most 12</source>
        <translation>Calcolato dagli ultimi cicli, al massimo 12</translation>
    </message>
    <message>
        <source>Computed from the bleeding days in your journal, at most 12 periods</source>
        <translation>Calcolata dai giorni di flusso del diario, al massimo 12 mestruazioni</translation>
    </message>
    <message>
        <source>Your last menstruation date plus your shortest and your longest cycle</source>
        <translation>La data delle ultime mestruazioni più il ciclo più breve e il più lungo</translation>
    </message>
    <message>
        <source>The calendar method: shortest cycle - 18 to longest cycle - 11</source>
        <translation>Il metodo del calendario: da ciclo più breve - 18 a ciclo più lungo - 11</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Leggi qui prima di fidarti di un giorno fertile</translation>
    </message>
    <message>
        <source>Save the rounded average as your cycle length, as Apply does</source>
        <translation>Salva la media arrotondata come durata del ciclo, come fa Applica</translation>
    </message>
    <message>
        <source>Save the periods&apos; rounded average as your menstruation length, as Apply does</source>
        <translation>Salva la media arrotondata come durata delle mestruazioni, come fa Applica</translation>
    </message>
    <message>
        <source>Remove a past period</source>
        <translation>Rimuovi una mestruazione passata</translation>
    </message>
    <message>
        <source>Remove %1 from the history of your periods?</source>
        <translation>Rimuovere %1 dallo storico delle mestruazioni?</translation>
    </message>
    <message>
        <source>A past period begins before the last menstruation date, %1</source>
        <translation>Una mestruazione passata inizia prima della data delle ultime mestruazioni, %1</translation>
    </message>
    <message>
        <source>%1 is in the history already</source>
        <translation>%1 è già nello storico</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Unable to read from %1</source>
        <translation>Impossibile leggere da %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is damaged.</source>
        <translation>Il diario %1 non può essere letto: il file è danneggiato.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: it is not a file.</source>
        <translation>Il diario %1 non può essere letto: non è un file.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: this user may not read it.</source>
        <translation>Il diario %1 non può essere letto: questo utente non ha il permesso di leggerlo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is empty.</source>
        <translation>Il diario %1 non può essere letto: il file è vuoto.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is not a database.</source>
        <translation>Il diario %1 non può essere letto: il file non è un database.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is another program&apos;s database.</source>
        <translation>Il diario %1 non può essere letto: il file è il database di un altro programma.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file cannot be opened.</source>
        <translation>Il diario %1 non può essere letto: il file non può essere aperto.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of Zindara: it can be read but not changed.</source>
        <translation>Il diario %1 è stato scritto da una versione più recente di Zindara: può essere letto ma non modificato.</translation>
    </message>
    <message>
        <source>The journal keeps days of the years 1 to 9999 only</source>
        <translation>Il diario conserva solo i giorni degli anni da 1 a 9999</translation>
    </message>
    <message>
        <source>A temperature lies between 34.00 and 42.00 °C</source>
        <translation>Una temperatura è compresa fra 34,00 e 42,00 °C</translation>
    </message>
    <message>
        <source>A temperature&apos;s time is kept in hours and minutes</source>
        <translation>L&apos;ora di una temperatura è conservata in ore e minuti</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Una nota contiene al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>The journal %1 cannot be brought up to this version of Zindara: unable to write to it.</source>
        <translation>Il diario %1 non può essere aggiornato a questa versione di Zindara: impossibile scrivervi.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s bleeding</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>spotting</source>
        <translation>tracce di sangue</translation>
    </message>
    <message>
        <source>light</source>
        <translation>leggero</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>heavy</source>
        <translation>abbondante</translation>
    </message>
    <message>
        <source>illness</source>
        <translation>malattia</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>alcol</translation>
    </message>
    <message>
        <source>short or broken sleep</source>
        <translation>sonno breve/interrotto</translation>
    </message>
    <message>
        <source>other</source>
        <translation>altro</translation>
    </message>
    <message>
        <source>dry</source>
        <translation>asciutto</translation>
    </message>
    <message>
        <source>nothing felt or seen</source>
        <translation>nulla sentito o visto</translation>
    </message>
    <message>
        <source>moist</source>
        <translation>umido</translation>
    </message>
    <message>
        <source>creamy</source>
        <translation>cremoso</translation>
    </message>
    <message>
        <source>clear and stretchy</source>
        <translation>trasparente e filante</translation>
    </message>
    <message>
        <source>d</source>
        <comment>mucus symbol of the chart</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>∅</source>
        <comment>mucus symbol of the chart</comment>
        <translation>∅</translation>
    </message>
    <message>
        <source>m</source>
        <comment>mucus symbol of the chart</comment>
        <translation>m</translation>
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
        <translation>nessuno</translation>
    </message>
    <message>
        <source>mild</source>
        <translation>lieve</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderato</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>cramps</source>
        <translation>crampi</translation>
    </message>
    <message>
        <source>headache</source>
        <translation>cefalea</translation>
    </message>
    <message>
        <source>breasts</source>
        <translation>seno</translation>
    </message>
    <message>
        <source>back</source>
        <translation>dorso</translation>
    </message>
    <message>
        <source>good</source>
        <translation>buono</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>calmo</translation>
    </message>
    <message>
        <source>tired</source>
        <translation>stanco</translation>
    </message>
    <message>
        <source>irritable</source>
        <translation>irritabile</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>anxious</source>
        <translation>ansioso</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s sex</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protetti</translation>
    </message>
    <message>
        <source>unprotected</source>
        <translation>non protetti</translation>
    </message>
    <message>
        <source>no bleeding</source>
        <translation>nessun flusso</translation>
    </message>
    <message>
        <source>light bleeding</source>
        <translation>flusso leggero</translation>
    </message>
    <message>
        <source>medium bleeding</source>
        <translation>flusso medio</translation>
    </message>
    <message>
        <source>heavy bleeding</source>
        <translation>flusso abbondante</translation>
    </message>
    <message>
        <source>pain</source>
        <translation>dolore</translation>
    </message>
    <message>
        <source>no pain</source>
        <translation>nessun dolore</translation>
    </message>
    <message>
        <source>mild pain</source>
        <translation>dolore lieve</translation>
    </message>
    <message>
        <source>moderate pain</source>
        <translation>dolore moderato</translation>
    </message>
    <message>
        <source>severe pain</source>
        <translation>dolore forte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is the pain, such as mild pain; %2 its places, such as cramps, back.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no sex</source>
        <translation>nessun rapporto</translation>
    </message>
    <message>
        <source>protected sex</source>
        <translation>rapporti protetti</translation>
    </message>
    <message>
        <source>unprotected sex</source>
        <translation>rapporti non protetti</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>taken at %1</source>
        <extracomment>%1 is the time a temperature was taken; its reading is missing.</extracomment>
        <translation>misurata alle %1</translation>
    </message>
    <message>
        <source>disturbed: %1</source>
        <extracomment>%1 is what disturbed the temperature reading, such as alcohol.</extracomment>
        <translation>disturbata: %1</translation>
    </message>
    <message>
        <source>mucus: %1</source>
        <translation>muco: %1</translation>
    </message>
    <message>
        <source>mood: %1</source>
        <translation>umore: %1</translation>
    </message>
    <message>
        <source>note</source>
        <comment>the day has a note</comment>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>A period still going on; %1 is its length so far, such as 2 days.</extracomment>
        <translation>%1 finora</translation>
    </message>
    <message>
        <source>Your journal records no period yet: the days of light bleeding or stronger from a first day on are its length.</source>
        <translation>Il diario non registra ancora alcuna mestruazione: la sua durata sono i giorni di flusso leggero o più forte a partire da un primo giorno.</translation>
    </message>
    <message>
        <source>One period in your journal so far, of %1.</source>
        <extracomment>%1 is the period&apos;s length, such as 5 days.</extracomment>
        <translation>Finora una sola mestruazione nel diario, di %1.</translation>
    </message>
    <message>
        <source>Over the last %1 periods in your journal: average %2 days.</source>
        <extracomment>%1 is the number of periods, %2 their average length.</extracomment>
        <translation>Nelle ultime %1 mestruazioni del diario: media %2 giorni.</translation>
    </message>
    <message>
        <source>The cover line, the highest of the six readings before it, is at %1.</source>
        <extracomment>%1 is a temperature, such as 36.55 °C.</extracomment>
        <translation>La linea di copertura, la più alta delle sei misurazioni precedenti, è a %1.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading.</source>
        <translation>Rialzo della temperatura confermato il %1: sera della terza misurazione più alta.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the fourth higher reading, as the third stayed below %2.</source>
        <extracomment>%1 is a date, %2 a temperature.</extracomment>
        <translation>Rialzo della temperatura confermato il %1: sera della quarta misurazione più alta, perché la terza è rimasta sotto %2.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading; the reading of %2 fell back to the cover line and is not counted.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Rialzo della temperatura confermato il %1: sera della terza misurazione più alta; quella del %2 è ricaduta sulla linea di copertura e non conta.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated yet: it needs nine undisturbed readings, six low and three higher, and this cycle has %1.</source>
        <extracomment>%1 is the number of undisturbed readings the cycle has.</extracomment>
        <translation>Il rialzo della temperatura non può ancora essere valutato: servono nove misurazioni non disturbate, sei basse e tre più alte, e questo ciclo ne ha %1.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated: no temperature is recorded on %1, among the readings it would rest on.</source>
        <translation>Il rialzo della temperatura non può essere valutato: nessuna temperatura è registrata il %1, fra le misurazioni su cui si baserebbe.</translation>
    </message>
    <message>
        <source>No temperature rise in this cycle so far: no three readings are higher than the six before them.</source>
        <translation>Finora nessun rialzo della temperatura in questo ciclo: non ci sono tre misurazioni più alte delle sei precedenti.</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <extracomment>The window&apos;s title: the diary of the user&apos;s days.</extracomment>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Cyc&amp;le chart...</source>
        <translation>Grafico cic&amp;lo...</translation>
    </message>
    <message>
        <source>Save the day and show its cycle as a chart</source>
        <translation>Salva il giorno e mostra il grafico del suo ciclo</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aiuto</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Altro aiuto su questa finestra</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> C&amp;hiudi</translation>
    </message>
    <message>
        <source>Save the day and close this window. Return to Calendar</source>
        <translation>Salva il giorno e chiudi la finestra. Torna al calendario</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>Save this day and show the day before</source>
        <translation>Salva questo giorno e mostra il giorno prima</translation>
    </message>
    <message>
        <source>The day shown; type or pick another past day</source>
        <translation>Il giorno mostrato; digita o scegli un altro giorno passato</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Giorno mostrato</translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation>&amp;Giorno:</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>Successi&amp;vo</translation>
    </message>
    <message>
        <source>Save this day and show the day after</source>
        <translation>Salva questo giorno e mostra il giorno dopo</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>&amp;Bleeding:</source>
        <translation>&amp;Flusso:</translation>
    </message>
    <message>
        <source>How strongly you bleed this day</source>
        <translation>Quanto è intenso il flusso in questo giorno</translation>
    </message>
    <message>
        <source>Basal body temperature in %1</source>
        <translation>Temperatura basale in %1</translation>
    </message>
    <message>
        <source>Your temperature on waking, before you get up</source>
        <translation>La temperatura al risveglio, prima di alzarti</translation>
    </message>
    <message>
        <source>Time the temperature was taken</source>
        <translation>Ora della misurazione della temperatura</translation>
    </message>
    <message>
        <source>When you took the temperature, such as %1</source>
        <translation>Quando hai misurato la temperatura, per esempio %1</translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation>&amp;Ora:</translation>
    </message>
    <message>
        <source>&amp;Temperature (%1):</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>&amp;Temperatura (%1):</translation>
    </message>
    <message>
        <source>Temperature disturbed by</source>
        <translation>Temperatura disturbata da</translation>
    </message>
    <message>
        <source>&amp;Disturbed by:</source>
        <translation>Distur&amp;bata da:</translation>
    </message>
    <message>
        <source>What may have changed the temperature; it is then left out of evaluations</source>
        <translation>Ciò che può aver modificato la temperatura; viene allora esclusa dalle valutazioni</translation>
    </message>
    <message>
        <source>Cervical mucus</source>
        <translation>Muco cervicale</translation>
    </message>
    <message>
        <source>Cervical m&amp;ucus:</source>
        <translation>&amp;Muco cervicale:</translation>
    </message>
    <message>
        <source>What you felt or saw of the cervical mucus</source>
        <translation>Ciò che hai sentito o visto del muco cervicale</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Dolore</translation>
    </message>
    <message>
        <source>Pa&amp;in:</source>
        <translation>Dolor&amp;e:</translation>
    </message>
    <message>
        <source>How strong the pain was</source>
        <translation>Quanto era forte il dolore</translation>
    </message>
    <message>
        <source>C&amp;ramps</source>
        <translation>Cramp&amp;i</translation>
    </message>
    <message>
        <source>H&amp;eadache</source>
        <translation>&amp;Cefalea</translation>
    </message>
    <message>
        <source>Brea&amp;sts</source>
        <translation>&amp;Seno</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>&amp;Dorso</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Umore</translation>
    </message>
    <message>
        <source>&amp;Mood:</source>
        <translation>&amp;Umore:</translation>
    </message>
    <message>
        <source>How you felt this day</source>
        <translation>Come ti sei sentita in questo giorno</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>Rapporti</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>&amp;Rapporti:</translation>
    </message>
    <message>
        <source>Whether you had sex, and protected or not</source>
        <translation>Se hai avuto rapporti, protetti o no</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The name of the field of the day&apos;s note.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Anything else of this day, at most %1 characters</source>
        <translation>Qualsiasi altra cosa del giorno, al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Pain: %1</source>
        <extracomment>%1 names where it hurts: cramps, headache, breasts or back.</extracomment>
        <translation>Dolore: %1</translation>
    </message>
    <message>
        <source>The day shown; a day in the future cannot be chosen</source>
        <translation>Il giorno mostrato; un giorno nel futuro non può essere scelto</translation>
    </message>
    <message>
        <source>None, spotting, light, medium or heavy; leave it empty when you do not know</source>
        <translation>Nessuno, tracce di sangue, leggero, medio o abbondante; lascia vuoto se non lo sai</translation>
    </message>
    <message>
        <source>Your basal body temperature in %1, taken on waking before you get up</source>
        <translation>La tua temperatura basale in %1, misurata al risveglio prima di alzarti</translation>
    </message>
    <message>
        <source>The time you took the temperature</source>
        <translation>L&apos;ora in cui hai misurato la temperatura</translation>
    </message>
    <message>
        <source>Illness, alcohol, a short or broken sleep: the reading is then left out</source>
        <translation>Malattia, alcol, sonno breve o interrotto: la misurazione viene allora esclusa</translation>
    </message>
    <message>
        <source>Dry, nothing felt or seen, moist, creamy, or clear and stretchy</source>
        <translation>Asciutto, nulla sentito o visto, umido, cremoso, o trasparente e filante</translation>
    </message>
    <message>
        <source>How strong the pain was; tick below where it hurt</source>
        <translation>Quanto era forte il dolore; spunta sotto dove lo hai sentito</translation>
    </message>
    <message>
        <source>None, protected or unprotected</source>
        <translation>Nessuno, protetti o non protetti</translation>
    </message>
    <message>
        <source>Anything else of this day, as plain text</source>
        <translation>Qualsiasi altra cosa del giorno, come testo semplice</translation>
    </message>
    <message>
        <source>Save this day and show the day after, up to today</source>
        <translation>Salva questo giorno e mostra il giorno dopo, fino a oggi</translation>
    </message>
    <message>
        <source>Cramps in the belly</source>
        <translation>Crampi alla pancia</translation>
    </message>
    <message>
        <source>A headache</source>
        <translation>Mal di testa</translation>
    </message>
    <message>
        <source>Tender or painful breasts</source>
        <translation>Seno teso o dolente</translation>
    </message>
    <message>
        <source>Back pain</source>
        <translation>Mal di schiena</translation>
    </message>
    <message>
        <source>Why the journal cannot be changed</source>
        <translation>Perché il diario non può essere modificato</translation>
    </message>
    <message>
        <source>Save this day and show its cycle&apos;s temperatures, bleeding and mucus as a chart</source>
        <translation>Salva questo giorno e mostra come grafico temperature, flusso e muco del suo ciclo</translation>
    </message>
    <message>
        <source>The temperature %1 is not a reading from %2 to %3 %4; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.</extracomment>
        <translation>La temperatura %1 non è una misurazione da %2 a %3 %4; nulla del giorno è stato salvato</translation>
    </message>
    <message>
        <source>The time %1 is not a time of day such as %2; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 a time of day.</extracomment>
        <translation>L&apos;ora %1 non è un&apos;ora del giorno come %2; nulla del giorno è stato salvato</translation>
    </message>
    <message>
        <source>A new period</source>
        <translation>Una nuova mestruazione</translation>
    </message>
    <message>
        <source>Is %1 the first day of your last menstruation?</source>
        <translation>Il %1 è il primo giorno delle tue ultime mestruazioni?</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Una nota contiene al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>The day could not be saved. Close the journal without its changes?</source>
        <translation>Non è stato possibile salvare il giorno. Chiudere il diario senza le sue modifiche?</translation>
    </message>
</context>
<context>
    <name>ReminderOptionsBox</name>
    <message>
        <source>Calendar reminder</source>
        <translation>Promemoria del calendario</translation>
    </message>
    <message>
        <source>Reminder before each expected menstruation:</source>
        <translation>Promemoria prima di ogni mestruazione attesa:</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Promemoria</translation>
    </message>
    <message>
        <source>Remind me before each expected menstruation</source>
        <translation>Ricordamelo prima di ogni mestruazione attesa</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <translation>Valore predefinito: %1</translation>
    </message>
    <message>
        <source>&amp;days before, at 09:00</source>
        <extracomment>Follows the number of days; the reminder comes at nine in the morning.</extracomment>
        <translation>&amp;giorni prima, alle 09:00</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aiuto</translation>
    </message>
    <message>
        <source> &amp;Export</source>
        <translation> &amp;Esporta</translation>
    </message>
    <message>
        <source> &amp;Cancel</source>
        <translation> A&amp;nnulla</translation>
    </message>
    <message>
        <source>0 to 7 days before the first day; 0 reminds you on the day itself</source>
        <translation>Da 0 a 7 giorni prima del primo giorno; con 0 il promemoria arriva il giorno stesso</translation>
    </message>
    <message>
        <source>A reminder in your calendar before each expected menstruation</source>
        <translation>Un promemoria nel calendario prima di ogni mestruazione attesa</translation>
    </message>
    <message>
        <source>More help on exporting</source>
        <translation>Altro aiuto sull&apos;esportazione</translation>
    </message>
    <message>
        <source>Write the calendar file</source>
        <translation>Scrivi il file di calendario</translation>
    </message>
    <message>
        <source>Write nothing. Return to Calendar</source>
        <translation>Non scrivere nulla. Torna al calendario</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>disturbed, left out</source>
        <extracomment>A reading drawn as a ring: disturbed, so left out of the evaluation.</extracomment>
        <translation>disturbata, esclusa</translation>
    </message>
    <message>
        <source>cover line</source>
        <translation>linea di copertura</translation>
    </message>
    <message>
        <source>rise confirmed</source>
        <translation>rialzo confermato</translation>
    </message>
    <message>
        <source>Mucus: %1</source>
        <extracomment>%1 lists each mucus symbol with its words, such as d dry, m moist.</extracomment>
        <translation>Muco: %1</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>Mucus</source>
        <translation>Muco</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The row of the cycle days.
----------
The column of the cycle days.</extracomment>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Dolore</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The journal could not be read: %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>Non è stato possibile leggere il diario: %1</translation>
    </message>
    <message>
        <source>Journal: the cycle from %1 to %2 (%3 days)</source>
        <extracomment>%1 and %2 are dates, %3 the cycle&apos;s length in days.</extracomment>
        <translation>Diario: il ciclo dal %1 al %2 (%3 giorni)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>%1, disturbed: %2</source>
        <extracomment>%1 is a temperature reading, %2 what disturbed it, such as alcohol.</extracomment>
        <translation>%1, disturbata: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is how strong the pain was, %2 its places.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Mestruazioni</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Giorni fertili</translation>
    </message>
    <message>
        <source>Expected ovulation</source>
        <translation>Ovulazione prevista</translation>
    </message>
    <message>
        <source>No prognosis</source>
        <translation>Nessuna prognosi</translation>
    </message>
    <message>
        <source>Cycle prognosis from %1</source>
        <extracomment>%1 is the last menstruation date.</extracomment>
        <translation>Prognosi del ciclo dal %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>Menstruation %1</source>
        <extracomment>%1 is a length such as 5 days.</extracomment>
        <translation>Mestruazione %1</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <extracomment>%1 is a length such as 28 days.</extracomment>
        <translation>Ciclo %1</translation>
    </message>
    <message>
        <source>Luteal phase %1</source>
        <extracomment>%1 is a length such as 14 days.</extracomment>
        <translation>Fase luteale %1</translation>
    </message>
    <message>
        <source>Goal: conceive</source>
        <translation>Obiettivo: concepire</translation>
    </message>
    <message>
        <source>Goal: avoid pregnancy</source>
        <translation>Obiettivo: non concepire</translation>
    </message>
    <message>
        <source>Expected ovulation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Ovulazione prevista %1</translation>
    </message>
    <message>
        <source>Expected menstruation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Mestruazioni previste %1</translation>
    </message>
    <message>
        <source>not within the prognosis</source>
        <translation>fuori dalla prognosi</translation>
    </message>
    <message>
        <source>Prognosis by day</source>
        <translation>Prognosi giorno per giorno</translation>
    </message>
    <message>
        <source>Prognosis by day, continued</source>
        <translation>Prognosi giorno per giorno, continua</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Unable to create the PDF report</source>
        <translation>Impossibile creare il documento PDF</translation>
    </message>
</context>
<context>
    <name>ServicesText</name>
    <message>
        <source>A menstruation date cannot be set in the future</source>
        <translation>Una data delle mestruazioni non può essere nel futuro</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Errore nella stampa del testo.</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>Nessuna stampante predefinita installata</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante selezionata non è valida</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation>La luna sorge sul prato</translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation>Zindara la farfalla</translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation>Anche il Papa ama questo programma</translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation>© 2026 gli sviluppatori di Zindara</translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation>Cliccami per le avvertenze.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Scrivici</translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation> A&amp;ltro..</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Menstrual cycle  and  
fertility Calendar</source>
        <extracomment>the tagline under the program&apos;s name, over two lines</extracomment>
        <translation>Calendario del ciclo
e della fertilità</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Vers. %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fertility Calendar</source>
        <translation>Calendario della fertilità</translation>
    </message>
    <message>
        <source>Flutters when you are fertile.
Click me !</source>
        <translation>Batte le ali quando sei fertile.
Cliccami!</translation>
    </message>
    <message>
        <source>Mascot</source>
        <extracomment>the name of the butterfly picture for screen readers</extracomment>
        <translation>Mascotte</translation>
    </message>
    <message>
        <source>Click me for a quickstart.</source>
        <translation>Fai clic per la guida &quot;Per iniziare&quot;.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>the status bar&apos;s name for screen readers</extracomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Click for today</source>
        <translation>Clic per oggi</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Mestruazioni</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Giorni fertili</translation>
    </message>
    <message>
        <source>Set a new menstruation date</source>
        <translation>Nuova data mestruazione</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Obiettivo</translation>
    </message>
    <message>
        <source>Conceive</source>
        <translation>Concepire</translation>
    </message>
    <message>
        <source>Avoid pregnancy</source>
        <translation>Non concepire</translation>
    </message>
    <message>
        <source> &amp;Settings</source>
        <translation> &amp;Opzioni</translation>
    </message>
    <message>
        <source>Open &amp;List </source>
        <translation>Apri &amp;lista </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Esci</translation>
    </message>
    <message>
        <source>Prognosis list</source>
        <translation>Lista della prognosi</translation>
    </message>
    <message>
        <source> &amp;Close List</source>
        <translation> &amp;Chiudi lista</translation>
    </message>
    <message>
        <source> &amp;Print List</source>
        <translation> &amp;Stampa lista</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>Es&amp;porta...</translation>
    </message>
    <message>
        <source>Export the prognosis to a calendar file or a PDF document, or the journal to a CSV file</source>
        <translation>Esporta la prognosi in un file di calendario o in un documento PDF, o il diario in un file CSV</translation>
    </message>
    <message>
        <source>Histor&amp;y...</source>
        <translation>S&amp;torico...</translation>
    </message>
    <message>
        <source>The history of your periods</source>
        <translation>Lo storico delle tue mestruazioni</translation>
    </message>
    <message>
        <source>Click to select a date</source>
        <translation>Clic per selezionare una data</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>Nessun dato per questa data</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is the date</extracomment>
        <translation>Oggi:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Giorno selezionato:  %1</translation>
    </message>
    <message>
        <source>Calendar view. Click to select a date.</source>
        <translation>Calendario. Clic per selezionare una data.</translation>
    </message>
    <message>
        <source>Open the journal of this day.</source>
        <translation>Apri il diario di questo giorno.</translation>
    </message>
    <message>
        <source>Change your settings for your cycle</source>
        <translation>Modifica i parametri del tuo ciclo</translation>
    </message>
    <message>
        <source>Go to the next month</source>
        <translation>Vai al mese successivo</translation>
    </message>
    <message>
        <source>Go to the previous month.</source>
        <translation>Vai al mese precedente.</translation>
    </message>
    <message>
        <source>Selected month. Click to select present month</source>
        <translation>Mese selezionato. Clic per il mese attuale</translation>
    </message>
    <message>
        <source>Display modes: menstruation or fertile days</source>
        <translation>Visualizza: mestruazioni o giorni fertili</translation>
    </message>
    <message>
        <source>Select your goal: to conceive or avoid pregnancy</source>
        <translation>Scegli l&apos;obiettivo: concepire o evitare una gravidanza</translation>
    </message>
    <message>
        <source>More help on the subject</source>
        <translation>Altro aiuto sull&apos;argomento</translation>
    </message>
    <message>
        <source>Information about this program.</source>
        <translation>Informazioni sul programma.</translation>
    </message>
    <message>
        <source>Quit program ...</source>
        <translation>Esci dal programma ...</translation>
    </message>
    <message>
        <source>Zindara flutters when you are fertile. Click me.</source>
        <translation>Zindara batte le ali quando sei fertile. Cliccami.</translation>
    </message>
    <message>
        <source>Move the mouse above components for help</source>
        <translation>Passa il mouse sui controlli per un aiuto</translation>
    </message>
    <message>
        <source>Close the listview (panel above).</source>
        <translation>Chiudi la lista (pannello sopra).</translation>
    </message>
    <message>
        <source>Select a date above to display prognosis.</source>
        <translation>Scegli una data sopra per la prognosi.</translation>
    </message>
    <message>
        <source>Print the list above.</source>
        <translation>Stampa la lista sopra.</translation>
    </message>
    <message>
        <source>Export the prognosis or the journal to a file.</source>
        <translation>Esporta la prognosi o il diario in un file.</translation>
    </message>
    <message>
        <source>Your past periods, cycle lengths and their chart.</source>
        <translation>Mestruazioni passate, durate dei cicli e grafico.</translation>
    </message>
    <message>
        <source>Open a listview of uncoming cycles</source>
        <translation>Apri la lista dei prossimi cicli</translation>
    </message>
    <message>
        <source>Close the listview (panel 2)</source>
        <translation>Chiudi la lista (pannello 2)</translation>
    </message>
    <message>
        <source>%1, journal: %2</source>
        <extracomment>a calendar day&apos;s description: %1 is what the prognosis says of the day, %2 what its journal holds</extracomment>
        <translation>%1, diario: %2</translation>
    </message>
    <message>
        <source>&amp;Journal for %1...</source>
        <extracomment>%1 is the date</extracomment>
        <translation>&amp;Diario del %1...</translation>
    </message>
    <message>
        <source>Bleeding, temperature, mucus, pain, mood and a note for this day</source>
        <translation>Flusso, temperatura, muco, dolore, umore e una nota per questo giorno</translation>
    </message>
    <message>
        <source>Set first day of menstrual cycle</source>
        <translation>Imposta il primo giorno del ciclo</translation>
    </message>
    <message>
        <source>Are you sure to set the selected date as the new menstruation date?</source>
        <translation>Vuoi davvero impostare la data selezionata come nuova data delle mestruazioni?</translation>
    </message>
    <message>
        <source>The goal could not be saved. Quit anyway?</source>
        <translation>Non è stato possibile salvare l&apos;obiettivo. Uscire comunque?</translation>
    </message>
    <message>
        <source>Close &amp;List </source>
        <translation>Chiudi &amp;lista </translation>
    </message>
    <message>
        <source>Print listbox. Prepare printer.</source>
        <translation>Stampa la lista. Prepara la stampante.</translation>
    </message>
    <message>
        <source>You are about to print the list. Continue?...</source>
        <translation>Stai per stampare la lista. Continuare?...</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>the title of an error box</extracomment>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Errore nella stampa del testo.</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Last menstrual cycle&apos;s parameters</source>
        <translation>Parametri dell&apos;ultimo ciclo</translation>
    </message>
    <message>
        <source>First menstruation day date:</source>
        <translation>Primo giorno mestruazione:</translation>
    </message>
    <message>
        <source>Menstrual period length:</source>
        <translation>Durata mestruazione:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>gg</translation>
    </message>
    <message>
        <source>Cycle length:</source>
        <translation>Durata ciclo:</translation>
    </message>
    <message>
        <source>Luteal phase length:</source>
        <translation>Durata fase luteale:</translation>
    </message>
    <message>
        <source>Immediate help see bar below. Hover with mouse over components.</source>
        <translation>Aiuto immediato nella barra sotto. Passa il mouse sui controlli.</translation>
    </message>
    <message>
        <source>menstrual period length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase menstrual period length&quot;</extracomment>
        <translation>durata mestruazione</translation>
    </message>
    <message>
        <source>cycle length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase cycle length&quot;</extracomment>
        <translation>durata ciclo</translation>
    </message>
    <message>
        <source>luteal phase length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase luteal phase length&quot;</extracomment>
        <translation>durata fase luteale</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <extracomment>%1 is a number of days</extracomment>
        <translation>Valore predefinito: %1</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation> &amp;Aiuto</translation>
    </message>
    <message>
        <source> &amp;Apply changes</source>
        <translation> A&amp;pplica</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Chiudi</translation>
    </message>
    <message>
        <source>First menstruation date to the last menstruation day inclusive</source>
        <translation>Dal primo all&apos;ultimo giorno delle mestruazioni, entrambi compresi</translation>
    </message>
    <message>
        <source>From the first menstruation day to the day before next menstruation</source>
        <translation>Dal primo giorno delle mestruazioni al giorno prima delle successive</translation>
    </message>
    <message>
        <source>Do not change this value (%1) unless you know what you are doing.</source>
        <extracomment>%1 is the luteal phase&apos;s usual length in days</extracomment>
        <translation>Non modificare questo valore (%1) a meno che tu non sappia cosa stai facendo.</translation>
    </message>
    <message>
        <source>Cycles will be recalculated by this date</source>
        <translation>I cicli saranno ricalcolati da questa data</translation>
    </message>
    <message>
        <source>More help on this form</source>
        <translation>Altro aiuto su questa finestra</translation>
    </message>
    <message>
        <source>Apply and save the new settings. Then click close</source>
        <translation>Applica e salva i nuovi valori. Poi fai clic su Chiudi</translation>
    </message>
    <message>
        <source>Close this form. Return to Calendar</source>
        <translation>Chiudi questa finestra. Torna al calendario</translation>
    </message>
</context>
<context>
    <name>WidgetSupportText</name>
    <message>
        <source>Zindara ran out of memory and could not finish this action</source>
        <translation>Zindara ha esaurito la memoria e non ha potuto completare questa azione</translation>
    </message>
    <message>
        <source>Zindara could not finish this action because of an internal error</source>
        <translation>Zindara non ha potuto completare questa azione per un errore interno</translation>
    </message>
</context>
</TS>
