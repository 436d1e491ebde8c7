<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarExportText</name>
    <message>
        <source>%1 (the prognosis ends here)</source>
        <extracomment>%1 is what the event stands for, such as fertile days.</extracomment>
        <translation>%1 (fin des prévisions)</translation>
    </message>
    <message>
        <source>no prognosis from this day on</source>
        <translation>plus de prévision à partir de ce jour</translation>
    </message>
    <message>
        <source>Zindara computed no prognosis for this day and the days after it: any of them may be fertile. Export again for the days from here on.</source>
        <translation>Zindara n&apos;a calculé aucune prévision pour ce jour et les jours suivants&#xa0;: chacun d&apos;eux peut être fertile. Exportez de nouveau pour les jours à partir d&apos;ici.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option&apos;s name, %4 the value given to it.</extracomment>
        <translation>--%1 prend un nombre entier de %2 à %3, pas %4</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>Unexpected argument %1</source>
        <translation>Argument inattendu %1</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <extracomment>%1 lists the formats, such as text|json; %2 is the value given.</extracomment>
        <translation>--format prend %1, pas %2</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Aujourd&apos;hui&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Jour choisi&#xa0;:  %1</translation>
    </message>
    <message>
        <source>The file&apos;s name ends in .ics (a calendar) or .pdf (a report): %1</source>
        <translation>Le nom du fichier doit se terminer par .ics (un calendrier) ou .pdf (un document)&#xa0;: %1</translation>
    </message>
    <message>
        <source>--reminder is for a calendar file (.ics)</source>
        <translation>--reminder est réservé à un fichier de calendrier (.ics)</translation>
    </message>
    <message>
        <source>The PDF report needs Qt Gui, which this start did not load</source>
        <translation>Le document PDF a besoin de Qt Gui, que ce démarrage n&apos;a pas chargé</translation>
    </message>
    <message>
        <source>The prognosis was written to %1; its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 is the file written, %2 why the settings file refused.</extracomment>
        <translation>Les prévisions ont été écrites dans %1&#xa0;; leur dossier et leurs choix n&apos;ont pas pu être mémorisés pour le prochain export&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Option inconnue %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Commande inconnue %1</translation>
    </message>
    <message>
        <source>Try &apos;zindara --help&apos;.</source>
        <translation>Essayez «&#xa0;zindara --help&#xa0;».</translation>
    </message>
    <message>
        <source>The next menstruation is expected today.</source>
        <translation>Les prochaines règles sont attendues aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>The next menstruation is expected tomorrow.</source>
        <translation>Les prochaines règles sont attendues demain.</translation>
    </message>
    <message>
        <source>The next menstruation is expected in %1 days.</source>
        <translation>Les prochaines règles sont attendues dans %1 jours.</translation>
    </message>
    <message>
        <source>Menstruation due on %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Règles prévues le %1</translation>
    </message>
    <message>
        <source>Fertile days from %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Jours fertiles à partir du %1</translation>
    </message>
    <message>
        <source>The fertile days are expected from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Les jours fertiles sont attendus du %1 au %2.</translation>
    </message>
    <message>
        <source>No session bus: the reminder was not shown</source>
        <translation>Pas de bus de session&#xa0;: le rappel n&apos;a pas été affiché</translation>
    </message>
    <message>
        <source>No notification service on the session bus: the reminder was not shown</source>
        <translation>Aucun service de notification sur le bus de session&#xa0;: le rappel n&apos;a pas été affiché</translation>
    </message>
    <message>
        <source>The notification service refused the reminder: %1</source>
        <extracomment>%1 is the notification service&apos;s own words.</extracomment>
        <translation>Le service de notification a refusé le rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Zindara could not be opened from its notification: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Zindara n&apos;a pas pu être ouvert depuis sa notification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open Zindara</source>
        <translation>Ouvrir Zindara</translation>
    </message>
    <message>
        <source>  list [--from DATE] [--days N] [--format text|tsv|json]
      The prognosis list, one line a day, from the last menstruation date or
      from DATE on, at most N lines. tsv and json give the ISO date, the day&apos;s
      code and its words.</source>
        <translation>  list [--from DATE] [--days N] [--format text|tsv|json]
      La liste des prévisions, une ligne par jour, à partir de la date des
      dernières règles ou à partir de DATE, au plus N lignes. tsv et json
      donnent la date ISO, le code du jour et ses mots.</translation>
    </message>
    <message>
        <source>  today [--date DATE]
      What the day panel says of today, or of DATE.</source>
        <translation>  today [--date DATE]
      Ce que le panneau du jour dit d&apos;aujourd&apos;hui, ou de DATE.</translation>
    </message>
    <message>
        <source>  export FILE.ics|FILE.pdf [--reminder N|none]
      Writes the calendar file or the PDF report as the Export button does,
      replacing FILE. The calendar reminds N days (0 to 7) before each expected
      menstruation, or not at all; without --reminder, as the last export did.</source>
        <translation>  export FICHIER.ics|FICHIER.pdf [--reminder N|none]
      Écrit le fichier de calendrier ou le document PDF comme le fait le bouton
      Exporter, en remplaçant FICHIER. Le calendrier rappelle N jours (0 à 7)
      avant chaque période de règles attendue, ou jamais&#xa0;; sans --reminder,
      comme le dernier export.</translation>
    </message>
    <message>
        <source>  history [--format text|json]
      The past first days, each cycle&apos;s length and the statistics.</source>
        <translation>  history [--format text|json]
      Les premiers jours passés, la durée de chaque cycle et les statistiques.</translation>
    </message>
    <message>
        <source>  notify
      Shows a desktop notification when the next menstruation is due within
      the export&apos;s reminder days or, for the goal to conceive, when the fertile
      days begin; each once. Where the desktop supports it, clicking the
      notification opens zindara&apos;s window; notify then waits until the
      notification is clicked or closed, at most five minutes.</source>
        <translation>  notify
      Affiche une notification du bureau quand les prochaines règles sont
      attendues dans les jours de rappel de l&apos;export ou, avec l&apos;objectif de
      concevoir, quand les jours fertiles commencent&#xa0;; une fois chacune. Là où
      le bureau le permet, un clic sur la notification ouvre la fenêtre de
      zindara&#xa0;; notify attend alors que la notification soit cliquée ou fermée,
      cinq minutes au plus.</translation>
    </message>
    <message>
        <source>Usage: zindara [COMMAND [OPTION...]]</source>
        <translation>Utilisation&#xa0;: zindara [COMMANDE [OPTION...]]</translation>
    </message>
    <message>
        <source>Without a command, zindara opens its window. A command prints what the window
shows, from the same settings file, and needs no display:</source>
        <translation>Sans commande, zindara ouvre sa fenêtre. Une commande affiche ce que montre la
fenêtre, à partir du même fichier de réglages, et se passe d&apos;écran graphique&#xa0;:</translation>
    </message>
    <message>
        <source>DATE is written as 2026-12-21 or in your locale&apos;s short date format.</source>
        <translation>DATE s&apos;écrit 2026-12-21 ou au format de date court de vos réglages régionaux.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help.
  -v, --version  Shows the program&apos;s version.</source>
        <translation>Options&#xa0;:
  -h, --help     Affiche cette aide.
  -v, --version  Affiche la version du programme.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command
line that does not read.</source>
        <translation>Code de sortie&#xa0;: 0 fait, 1 une erreur (sa phrase sur la sortie d&apos;erreur
standard), 2 une ligne de commande illisible.</translation>
    </message>
    <message>
        <source>The daily reminder at 09:00 is a systemd user timer, off until you turn it on:
  systemctl --user enable --now zindara-reminder.timer
and off again:
  systemctl --user disable --now zindara-reminder.timer</source>
        <translation>Le rappel quotidien de 09:00 est un minuteur utilisateur de systemd, inactif
tant que vous ne l&apos;activez pas&#xa0;:
  systemctl --user enable --now zindara-reminder.timer
et pour le désactiver&#xa0;:
  systemctl --user disable --now zindara-reminder.timer</translation>
    </message>
</context>
<context>
    <name>ControlsText</name>
    <message>
        <source>Date is less than minimum of %1</source>
        <translation>La date ne peut pas précéder le %1</translation>
    </message>
    <message>
        <source>Date exceeds maximum of %1</source>
        <translation>La date ne peut pas dépasser le %1</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>choisi</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>the name of a number field&apos;s up arrow; %1 is what the field holds</extracomment>
        <translation>Augmenter %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>the name of a number field&apos;s down arrow; %1 is what the field holds</extracomment>
        <translation>Diminuer %1</translation>
    </message>
    <message>
        <source>Hover with mouse over components for immediate help</source>
        <translation>Placez la souris sur un élément pour obtenir de l&apos;aide</translation>
    </message>
    <message>
        <source>Immediate help</source>
        <translation>Aide immédiate</translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Cervical mucus along the top:</source>
        <translation>Glaire cervicale, en haut&#xa0;:</translation>
    </message>
    <message>
        <source>Cycle from %1, running: day %2</source>
        <extracomment>%1 is the cycle&apos;s first day, %2 the number of the day today is in it.</extracomment>
        <translation>Cycle du %1, en cours&#xa0;: jour %2</translation>
    </message>
    <message>
        <source>Cycle from %1 to %2: %3 days</source>
        <extracomment>%1 and %2 are the cycle&apos;s first and last day, %3 its length.</extracomment>
        <translation>Cycle du %1 au %2&#xa0;: %3 jours</translation>
    </message>
    <message>
        <source>Cycle chart</source>
        <translation>Courbe du cycle</translation>
    </message>
    <message>
        <source>Your temperatures, bleeding and mucus in this cycle</source>
        <translation>Vos températures, saignements et glaire dans ce cycle</translation>
    </message>
    <message>
        <source>Chart of the cycle&apos;s temperatures</source>
        <translation>Courbe des températures du cycle</translation>
    </message>
    <message>
        <source>The temperature rise by the 3-over-6 rule</source>
        <translation>La montée de température selon la règle des 3 sur 6</translation>
    </message>
    <message>
        <source>The temperature rise is information only: the prognosis, the calendar&apos;s marks and the list do not change.</source>
        <translation>La montée de température est une information&#xa0;: les prévisions, les marques du calendrier et la liste ne changent pas.</translation>
    </message>
    <message>
        <source>What neither the calendar nor the chart can tell you</source>
        <translation>Ce que ni le calendrier ni la courbe ne peuvent vous dire</translation>
    </message>
    <message>
        <source>&amp;Previous cycle</source>
        <translation>Cycle &amp;précédent</translation>
    </message>
    <message>
        <source>Show the cycle before</source>
        <translation>Afficher le cycle précédent</translation>
    </message>
    <message>
        <source>&amp;Next cycle</source>
        <translation>Cycle &amp;suivant</translation>
    </message>
    <message>
        <source>Show the cycle after</source>
        <translation>Afficher le cycle suivant</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aide</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Plus d&apos;aide sur cette fenêtre</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>The cycle shown, from its first day in the history of your periods</source>
        <translation>Le cycle affiché, à partir de son premier jour dans l&apos;historique de vos règles</translation>
    </message>
    <message>
        <source>Hollow points are disturbed readings, left out; the dashed line is the cover line</source>
        <translation>Les points creux sont des mesures perturbées, écartées&#xa0;; les tirets sont la ligne de couverture</translation>
    </message>
    <message>
        <source>Three readings over the six before them, as the symptothermal methods count them</source>
        <translation>Trois mesures au-dessus des six qui les précèdent, comme le comptent les méthodes symptothermiques</translation>
    </message>
    <message>
        <source>The symbols of the cervical mucus along the chart&apos;s top</source>
        <translation>Les symboles de la glaire cervicale en haut de la courbe</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Lisez ceci avant de vous fier aux jours fertiles</translation>
    </message>
    <message>
        <source>Show the cycle before this one</source>
        <translation>Afficher le cycle qui précède celui-ci</translation>
    </message>
    <message>
        <source>Show the cycle after this one</source>
        <translation>Afficher le cycle qui suit celui-ci</translation>
    </message>
    <message>
        <source>No cycle to show</source>
        <translation>Aucun cycle à afficher</translation>
    </message>
    <message>
        <source>The history of your periods holds no cycle of the journal yet.</source>
        <translation>L&apos;historique de vos règles ne contient encore aucun cycle du journal.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>In the legend: the line of the undisturbed readings.</extracomment>
        <translation>Température</translation>
    </message>
    <message>
        <source>Disturbed</source>
        <extracomment>In the legend: the readings left out, as hollow points.</extracomment>
        <translation>Perturbée</translation>
    </message>
    <message>
        <source>Cover line</source>
        <translation>Ligne de couverture</translation>
    </message>
    <message>
        <source>Rise confirmed</source>
        <translation>Montée confirmée</translation>
    </message>
    <message>
        <source>Cycle day and date</source>
        <translation>Jour du cycle et date</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>Température (%1)</translation>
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
        <translation>Aucune donnée pour cette date</translation>
    </message>
    <message>
        <source>Last period</source>
        <translation>Dernières règles</translation>
    </message>
    <message>
        <source>menstruation is due</source>
        <translation>règles prévues</translation>
    </message>
    <message>
        <source>menstruation</source>
        <translation>règles</translation>
    </message>
    <message>
        <source>low fertility
Small chance to conceive a girl.</source>
        <translation>fertilité faible
Peu de chances pour une fille.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a girl.</source>
        <translation>Jour fertile
Jour propice à concevoir une fille.</translation>
    </message>
    <message>
        <source>Ovulation is due
You are very fertile this day
A likely day to conceive a boy.</source>
        <translation>Ovulation prévue
Vous êtes très fertile ce jour
Jour propice à concevoir un garçon.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a boy.</source>
        <translation>Jour fertile
Jour propice à concevoir un garçon.</translation>
    </message>
    <message>
        <source>Low fertility
Small chance to conceive a boy.</source>
        <translation>Fertilité faible
Peu de chances pour un garçon.</translation>
    </message>
    <message>
        <source>You are not fertile this day.</source>
        <translation>Vous n&apos;êtes pas fertile ce jour.</translation>
    </message>
    <message>
        <source>A calendar method is not a reliable way to avoid pregnancy: any day, including one shown as not fertile, can lead to a pregnancy.</source>
        <translation>La méthode du calendrier n&apos;est pas un moyen fiable d&apos;éviter une grossesse&#xa0;: tout jour, même indiqué comme non fertile, peut conduire à une grossesse.</translation>
    </message>
    <message>
        <source>The &quot;girl&quot; and &quot;boy&quot; tendency is a folk belief without scientific support.</source>
        <translation>La tendance «&#xa0;fille&#xa0;» ou «&#xa0;garçon&#xa0;» est une croyance populaire sans fondement scientifique.</translation>
    </message>
    <message>
        <source>Unable to write to %1: the value %2 holds a line break or another control character</source>
        <extracomment>%1 is the file, %2 the value in quotes.</extracomment>
        <translation>Impossible d&apos;écrire dans %1&#xa0;: la valeur %2 contient un saut de ligne ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. Its lock file %2 belongs to another user and cannot be taken over; removing that file lets the program save.</source>
        <extracomment>%1 is the file that was not written, %2 the lock file beside it.</extracomment>
        <translation>Impossible d&apos;écrire dans %1. Son fichier de verrou %2 appartient à un autre utilisateur et ne peut pas être repris&#xa0;; supprimer ce fichier permet au programme d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>fertile days</source>
        <translation>jours fertiles</translation>
    </message>
    <message>
        <source>ovulation due</source>
        <translation>ovulation prévue</translation>
    </message>
    <message>
        <source>last menstruation</source>
        <translation>dernières règles</translation>
    </message>
    <message>
        <source>low fertility (girl)</source>
        <translation>peu fertile, fille</translation>
    </message>
    <message>
        <source>fertile day (girl)</source>
        <translation>fertile, fille</translation>
    </message>
    <message>
        <source>ovulation due (boy)</source>
        <translation>ovulation, garçon</translation>
    </message>
    <message>
        <source>fertile day (boy)</source>
        <translation>fertile, garçon</translation>
    </message>
    <message>
        <source>low fertility (boy)</source>
        <translation>peu fertile, garçon</translation>
    </message>
    <message>
        <source>no prognosis</source>
        <translation>sans prévision</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not read</source>
        <extracomment>%1 is the settings file, %2 its size limit in MiB.</extracomment>
        <translation>Le fichier de réglages %1 est trop volumineux (plus de %2&#xa0;Mio) et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not changed</source>
        <translation>Le fichier de réglages %1 est trop volumineux (plus de %2&#xa0;Mio) et n&apos;a pas été modifié</translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>Export the prognosis</source>
        <translation>Exporter les prévisions</translation>
    </message>
    <message>
        <source>%1.

Its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 says what was written where, %2 why the settings file refused the write.</extracomment>
        <translation>%1.

Son dossier et ses choix n&apos;ont pas pu être mémorisés pour le prochain export&#xa0;: %2</translation>
    </message>
    <message>
        <source>
Importing the next calendar export may add its events beside these instead of replacing them.</source>
        <translation>
L&apos;import du prochain export de calendrier peut ajouter ses événements à côté de ceux-ci au lieu de les remplacer.</translation>
    </message>
    <message>
        <source>There is no prognosis to export</source>
        <translation>Il n&apos;y a aucune prévision à exporter</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The journal was written to %1</source>
        <translation>Le journal a été écrit dans %1</translation>
    </message>
    <message>
        <source>The prognosis was written to %1</source>
        <translation>Les prévisions ont été écrites dans %1</translation>
    </message>
    <message>
        <source>Calendar (*.ics)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Calendrier (*.ics)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Journal (*.csv)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Journal des jours (*.csv)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zindara Help</source>
        <translation>Aide de Zindara</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Mots-clés</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>Le fichier d&apos;aide %1 ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation>Aucun fichier d&apos;aide n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <extracomment>%1 is the number of a help topic, %2 the help file&apos;s path</extracomment>
        <translation>Le sujet d&apos;aide %1 ne figure pas dans le fichier d&apos;aide %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation>Le fichier d&apos;aide %1 n&apos;a pas de page d&apos;accueil.</translation>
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
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>One cycle so far, of %1.</source>
        <extracomment>%1 is the cycle&apos;s length, such as 28 days.</extracomment>
        <translation>Un seul cycle jusqu&apos;ici, de %1.</translation>
    </message>
    <message>
        <source>Over the last %1 cycles: average %2 days, shortest %3, longest %4, spread (standard deviation) %5 days.</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 26 days.</extracomment>
        <translation>Sur les %1 derniers cycles&#xa0;: moyenne %2 jours, le plus court %3, le plus long %4, dispersion (écart type) %5 jours.</translation>
    </message>
    <message>
        <source>No past period is recorded yet. The history begins when you set a new menstruation date, or add a past one here.</source>
        <translation>Aucune date de règles passées n&apos;est encore enregistrée. L&apos;historique commence quand vous choisissez une nouvelle date des règles ou en ajoutez une passée ici.</translation>
    </message>
    <message>
        <source>By the calendar method, the fertile days of this cycle are day %1 to day %2 (shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8.</source>
        <extracomment>%1 and %2 are cycle days; %3 - %4 and %5 - %6 the calendar method&apos;s subtractions (such as 26 - 18); %7 and %8 are dates.</extracomment>
        <translation>Selon la méthode du calendrier, les jours fertiles de ce cycle vont du jour %1 au jour %2 (cycle le plus court %3 - %4, cycle le plus long %5 - %6)&#xa0;: du %7 au %8.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycle is needed.</source>
        <extracomment>%1 is the number of cycles the method needs, %2 how many are still missing.</extracomment>
        <translation>La méthode du calendrier demande au moins %1 cycles&#xa0;; il en manque encore %2.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycles are needed.</source>
        <translation>La méthode du calendrier demande au moins %1 cycles&#xa0;; il en manque encore %2.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected on day %1 of this cycle, after cycles of %2: %3.</source>
        <extracomment>%1 is a cycle day, %2 a cycle length such as 28 days, %3 a date.</extracomment>
        <translation>Vos prochaines règles sont attendues le jour %1 de ce cycle, après des cycles de %2&#xa0;: le %3.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected from day %1 to day %2 of this cycle, after your shortest and your longest cycle: %3 to %4.</source>
        <extracomment>%1 and %2 are cycle days, %3 and %4 dates.</extracomment>
        <translation>Vos prochaines règles sont attendues du jour %1 au jour %2 de ce cycle, d&apos;après votre cycle le plus court et le plus long&#xa0;: du %3 au %4.</translation>
    </message>
    <message>
        <source>Use the average cycle length</source>
        <translation>Utiliser la durée moyenne du cycle</translation>
    </message>
    <message>
        <source>Your last %1 cycles averaged %2 days, and your cycle length setting is %3. Use %4 as your cycle length?</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 28 days.</extracomment>
        <translation>Vos %1 derniers cycles ont duré en moyenne %2 jours, et la durée du cycle réglée est de %3. Adopter %4 comme durée du cycle&#xa0;?</translation>
    </message>
    <message>
        <source>gap, %1</source>
        <extracomment>A gap in the history, too long to be one cycle; %1 is its length, such as 90 days.</extracomment>
        <translation>lacune, %1</translation>
    </message>
    <message>
        <source>%1 gap of more than %2 days is not a cycle: the statistics and the chart leave it out.</source>
        <translation>%1 lacune de plus de %2 jours n&apos;est pas un cycle&#xa0;: les statistiques et le graphique l&apos;écartent.</translation>
    </message>
    <message>
        <source>%1 gaps of more than %2 days are not cycles: the statistics and the chart leave them out.</source>
        <translation>%1 lacunes de plus de %2 jours ne sont pas des cycles&#xa0;: les statistiques et le graphique les écartent.</translation>
    </message>
    <message>
        <source>Your settings did not load from the settings file, so the history cannot be shown or changed: it depends on them. Once they load without an error, open this window again.</source>
        <translation>Vos réglages n&apos;ont pas pu être lus dans le fichier de réglages&#xa0;; l&apos;historique, qui en dépend, ne peut donc être ni affiché ni modifié. Une fois qu&apos;ils se chargent sans erreur, ouvrez de nouveau cette fenêtre.</translation>
    </message>
    <message>
        <source>current, day %1</source>
        <extracomment>The cycle going on; %1 is the number of today&apos;s day in it.</extracomment>
        <translation>en cours, jour %1</translation>
    </message>
    <message>
        <source>1 line of the history in the settings file was skipped; it stays in the file as it is.</source>
        <translation>1 ligne de l&apos;historique du fichier de réglages a été ignorée&#xa0;; elle reste telle quelle dans le fichier.</translation>
    </message>
    <message>
        <source>%1 lines of the history in the settings file were skipped; they stay in the file as they are.</source>
        <translation>%1 lignes de l&apos;historique du fichier de réglages ont été ignorées&#xa0;; elles restent telles quelles dans le fichier.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Cycle length</source>
        <translation>Durée du cycle</translation>
    </message>
    <message>
        <source>Cycle length setting</source>
        <translation>Durée du cycle réglée</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The title of the axis of the cycle lengths.</extracomment>
        <translation>Jours</translation>
    </message>
    <message>
        <source>History of your periods</source>
        <translation>Historique de vos règles</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>A column: the length of the cycle begun on the first day.</extracomment>
        <translation>Durée du cycle</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A column: the bleeding days of the period.</extracomment>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Your past periods, newest first</source>
        <translation>Vos règles passées, les plus récentes en premier</translation>
    </message>
    <message>
        <source>Past periods</source>
        <translation>Règles passées</translation>
    </message>
    <message>
        <source>&amp;Past periods:</source>
        <translation>Règles &amp;passées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove date...</source>
        <translation>Re&amp;tirer la date...</translation>
    </message>
    <message>
        <source>Take the selected date out of the history</source>
        <translation>Retirer de l&apos;historique la date choisie</translation>
    </message>
    <message>
        <source>Char&amp;t...</source>
        <translation>&amp;Courbe...</translation>
    </message>
    <message>
        <source>Show the temperatures of the selected period&apos;s cycle as a chart</source>
        <translation>Afficher en courbe les températures du cycle des règles choisies</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>Voir le &amp;journal...</translation>
    </message>
    <message>
        <source>Open the journal on the first day of the selected period</source>
        <translation>Ouvrir le journal au premier jour des règles choisies</translation>
    </message>
    <message>
        <source>The first day of a period you did not record</source>
        <translation>Le premier jour de règles que vous n&apos;avez pas saisi</translation>
    </message>
    <message>
        <source>Forgotten past first day</source>
        <translation>Premier jour passé oublié</translation>
    </message>
    <message>
        <source>&amp;Forgotten first day:</source>
        <translation>Premier jour &amp;oublié&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;dd past date</source>
        <translation>Ajouter la &amp;date</translation>
    </message>
    <message>
        <source>Add the date beside to the history</source>
        <translation>Ajouter à l&apos;historique la date à côté</translation>
    </message>
    <message>
        <source>Your cycle lengths over time and your cycle length setting</source>
        <translation>Vos durées de cycle au fil du temps et la durée du cycle réglée</translation>
    </message>
    <message>
        <source>Chart of the cycle lengths</source>
        <translation>Graphique des durées de cycle</translation>
    </message>
    <message>
        <source>When your next menstruation is expected, from your cycles</source>
        <translation>Quand vos prochaines règles sont attendues, selon vos cycles</translation>
    </message>
    <message>
        <source>The average length of your periods, from your journal</source>
        <translation>La durée moyenne de vos règles, selon votre journal</translation>
    </message>
    <message>
        <source>Use &amp;average as cycle length</source>
        <translation>Adopter le c&amp;ycle moyen</translation>
    </message>
    <message>
        <source>Take the rounded average as your cycle length</source>
        <translation>Adopter la moyenne arrondie comme durée du cycle</translation>
    </message>
    <message>
        <source>Use average as &amp;menstruation length</source>
        <translation>Moyenne comme durée des &amp;règles</translation>
    </message>
    <message>
        <source>Take the rounded average of the periods in your journal as your menstruation length</source>
        <translation>Adopter la moyenne arrondie des règles de votre journal comme durée des règles</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aide</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Plus d&apos;aide sur cette fenêtre</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Close this window. Return to Calendar</source>
        <translation>Fermer cette fenêtre. Retour au calendrier</translation>
    </message>
    <message>
        <source>Your past periods with the length of each cycle. Select one to remove it</source>
        <translation>Vos règles passées avec la durée de chaque cycle. Choisissez-en une pour la retirer</translation>
    </message>
    <message>
        <source>A first day you did not record, before your last menstruation</source>
        <translation>Un premier jour non saisi, avant vos dernières règles</translation>
    </message>
    <message>
        <source>Each cycle&apos;s length; the dashed line is your cycle length setting</source>
        <translation>La durée de chaque cycle&#xa0;; les tirets sont la durée du cycle réglée</translation>
    </message>
    <message>
        <source>Remove the selected date from the history</source>
        <translation>Retirer de l&apos;historique la date choisie</translation>
    </message>
    <message>
        <source>The selected period&apos;s cycle as a chart of its temperatures, bleeding and mucus</source>
        <translation>Le cycle des règles choisies en courbe&#xa0;: températures, saignements et glaire</translation>
    </message>
    <message>
        <source>Add the forgotten date to the history</source>
        <translation>Ajouter la date oubliée à l&apos;historique</translation>
    </message>
    <message>
        <source>Computed from your last cycles, at most 12</source>
        <translation>Calculé sur vos derniers cycles, 12 au plus</translation>
    </message>
    <message>
        <source>Computed from the bleeding days in your journal, at most 12 periods</source>
        <translation>Calculé sur les jours de saignement de votre journal, 12 règles au plus</translation>
    </message>
    <message>
        <source>Your last menstruation date plus your shortest and your longest cycle</source>
        <translation>La date de vos dernières règles plus votre cycle le plus court et le plus long</translation>
    </message>
    <message>
        <source>The calendar method: shortest cycle - 18 to longest cycle - 11</source>
        <translation>La méthode du calendrier&#xa0;: cycle le plus court - 18 à cycle le plus long - 11</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Lisez ceci avant de vous fier aux jours fertiles</translation>
    </message>
    <message>
        <source>Save the rounded average as your cycle length, as Apply does</source>
        <translation>Enregistrer la moyenne arrondie comme durée du cycle, comme Appliquer</translation>
    </message>
    <message>
        <source>Save the periods&apos; rounded average as your menstruation length, as Apply does</source>
        <translation>Enregistrer la moyenne arrondie des règles comme durée des règles, comme Appliquer</translation>
    </message>
    <message>
        <source>Remove a past period</source>
        <translation>Retirer des règles passées</translation>
    </message>
    <message>
        <source>Remove %1 from the history of your periods?</source>
        <translation>Retirer le %1 de l&apos;historique de vos règles&#xa0;?</translation>
    </message>
    <message>
        <source>A past period begins before the last menstruation date, %1</source>
        <translation>Des règles passées commencent avant la date des dernières règles, le %1</translation>
    </message>
    <message>
        <source>%1 is in the history already</source>
        <translation>Le %1 figure déjà dans l&apos;historique</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Unable to read from %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is damaged.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: le fichier est endommagé.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: it is not a file.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: this user may not read it.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: cet utilisateur n&apos;a pas le droit de le lire.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is empty.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: le fichier est vide.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is not a database.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: le fichier n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is another program&apos;s database.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: le fichier est la base de données d&apos;un autre programme.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file cannot be opened.</source>
        <translation>Le journal %1 ne peut pas être lu&#xa0;: le fichier ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of Zindara: it can be read but not changed.</source>
        <translation>Le journal %1 a été écrit par une version plus récente de Zindara&#xa0;: il peut être lu, mais pas modifié.</translation>
    </message>
    <message>
        <source>The journal keeps days of the years 1 to 9999 only</source>
        <translation>Le journal ne garde que les jours des années 1 à 9999</translation>
    </message>
    <message>
        <source>A temperature lies between 34.00 and 42.00 °C</source>
        <translation>Une température est comprise entre 34,00 et 42,00&#xa0;°C</translation>
    </message>
    <message>
        <source>A temperature&apos;s time is kept in hours and minutes</source>
        <translation>L&apos;heure d&apos;une température est gardée en heures et minutes</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Une note contient au plus %1 caractères</translation>
    </message>
    <message>
        <source>The journal %1 cannot be brought up to this version of Zindara: unable to write to it.</source>
        <translation>Le journal %1 ne peut pas être mis à jour pour cette version de Zindara&#xa0;: impossible d&apos;y écrire.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s bleeding</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>spotting</source>
        <translation>traces</translation>
    </message>
    <message>
        <source>light</source>
        <translation>léger</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>heavy</source>
        <translation>abondant</translation>
    </message>
    <message>
        <source>illness</source>
        <translation>maladie</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>alcool</translation>
    </message>
    <message>
        <source>short or broken sleep</source>
        <translation>nuit courte ou agitée</translation>
    </message>
    <message>
        <source>other</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>dry</source>
        <translation>sèche</translation>
    </message>
    <message>
        <source>nothing felt or seen</source>
        <translation>rien senti ni vu</translation>
    </message>
    <message>
        <source>moist</source>
        <translation>humide</translation>
    </message>
    <message>
        <source>creamy</source>
        <translation>crémeuse</translation>
    </message>
    <message>
        <source>clear and stretchy</source>
        <translation>claire et filante</translation>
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
        <translation>aucune</translation>
    </message>
    <message>
        <source>mild</source>
        <translation>légère</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>modérée</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>cramps</source>
        <translation>crampes</translation>
    </message>
    <message>
        <source>headache</source>
        <translation>maux de tête</translation>
    </message>
    <message>
        <source>breasts</source>
        <translation>seins</translation>
    </message>
    <message>
        <source>back</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bonne</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>calme</translation>
    </message>
    <message>
        <source>tired</source>
        <translation>fatiguée</translation>
    </message>
    <message>
        <source>irritable</source>
        <translation>irritée</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>anxious</source>
        <translation>anxieuse</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s sex</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protégé</translation>
    </message>
    <message>
        <source>unprotected</source>
        <translation>non protégé</translation>
    </message>
    <message>
        <source>no bleeding</source>
        <translation>pas de saignement</translation>
    </message>
    <message>
        <source>light bleeding</source>
        <translation>saignement léger</translation>
    </message>
    <message>
        <source>medium bleeding</source>
        <translation>saignement moyen</translation>
    </message>
    <message>
        <source>heavy bleeding</source>
        <translation>saignement abondant</translation>
    </message>
    <message>
        <source>pain</source>
        <translation>douleur</translation>
    </message>
    <message>
        <source>no pain</source>
        <translation>pas de douleur</translation>
    </message>
    <message>
        <source>mild pain</source>
        <translation>douleur légère</translation>
    </message>
    <message>
        <source>moderate pain</source>
        <translation>douleur modérée</translation>
    </message>
    <message>
        <source>severe pain</source>
        <translation>douleur forte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is the pain, such as mild pain; %2 its places, such as cramps, back.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no sex</source>
        <translation>pas de rapports</translation>
    </message>
    <message>
        <source>protected sex</source>
        <translation>rapports protégés</translation>
    </message>
    <message>
        <source>unprotected sex</source>
        <translation>rapports non protégés</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>taken at %1</source>
        <extracomment>%1 is the time a temperature was taken; its reading is missing.</extracomment>
        <translation>prise à %1</translation>
    </message>
    <message>
        <source>disturbed: %1</source>
        <extracomment>%1 is what disturbed the temperature reading, such as alcohol.</extracomment>
        <translation>perturbée&#xa0;: %1</translation>
    </message>
    <message>
        <source>mucus: %1</source>
        <translation>glaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>mood: %1</source>
        <translation>humeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>note</source>
        <comment>the day has a note</comment>
        <translation>note</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>A period still going on; %1 is its length so far, such as 2 days.</extracomment>
        <translation>%1 à ce jour</translation>
    </message>
    <message>
        <source>Your journal records no period yet: the days of light bleeding or stronger from a first day on are its length.</source>
        <translation>Votre journal n&apos;a encore enregistré aucune période de règles&#xa0;: sa durée est celle des jours de saignement léger ou plus fort à partir d&apos;un premier jour.</translation>
    </message>
    <message>
        <source>One period in your journal so far, of %1.</source>
        <extracomment>%1 is the period&apos;s length, such as 5 days.</extracomment>
        <translation>Une seule période de règles dans votre journal jusqu&apos;ici, de %1.</translation>
    </message>
    <message>
        <source>Over the last %1 periods in your journal: average %2 days.</source>
        <extracomment>%1 is the number of periods, %2 their average length.</extracomment>
        <translation>Sur les %1 dernières périodes de règles de votre journal&#xa0;: moyenne %2 jours.</translation>
    </message>
    <message>
        <source>The cover line, the highest of the six readings before it, is at %1.</source>
        <extracomment>%1 is a temperature, such as 36.55 °C.</extracomment>
        <translation>La ligne de couverture, la plus haute des six mesures précédentes, est à %1.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading.</source>
        <translation>Montée de température confirmée le %1&#xa0;: soir de la troisième mesure haute.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the fourth higher reading, as the third stayed below %2.</source>
        <extracomment>%1 is a date, %2 a temperature.</extracomment>
        <translation>Montée de température confirmée le %1&#xa0;: soir de la quatrième mesure haute, la troisième étant restée sous %2.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading; the reading of %2 fell back to the cover line and is not counted.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Montée de température confirmée le %1&#xa0;: soir de la troisième mesure haute&#xa0;; celle du %2, retombée sur la ligne de couverture, ne compte pas.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated yet: it needs nine undisturbed readings, six low and three higher, and this cycle has %1.</source>
        <extracomment>%1 is the number of undisturbed readings the cycle has.</extracomment>
        <translation>La montée de température ne peut pas encore être évaluée&#xa0;: il faut neuf mesures non perturbées, six basses et trois plus hautes, et ce cycle en a %1.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated: no temperature is recorded on %1, among the readings it would rest on.</source>
        <translation>La montée de température ne peut pas être évaluée&#xa0;: aucune température n&apos;est enregistrée le %1, parmi les mesures sur lesquelles elle reposerait.</translation>
    </message>
    <message>
        <source>No temperature rise in this cycle so far: no three readings are higher than the six before them.</source>
        <translation>Pas de montée de température dans ce cycle jusqu&apos;ici&#xa0;: aucune série de trois mesures n&apos;est plus haute que les six qui la précèdent.</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <extracomment>The window&apos;s title: the diary of the user&apos;s days.</extracomment>
        <translation>Journal des jours</translation>
    </message>
    <message>
        <source>Cyc&amp;le chart...</source>
        <translation>Cour&amp;be...</translation>
    </message>
    <message>
        <source>Save the day and show its cycle as a chart</source>
        <translation>Enregistrer le jour et afficher son cycle en courbe</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aide</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Plus d&apos;aide sur cette fenêtre</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Save the day and close this window. Return to Calendar</source>
        <translation>Enregistrer le jour et fermer cette fenêtre. Retour au calendrier</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>Jour &amp;précédent</translation>
    </message>
    <message>
        <source>Save this day and show the day before</source>
        <translation>Enregistrer ce jour et afficher la veille</translation>
    </message>
    <message>
        <source>The day shown; type or pick another past day</source>
        <translation>Le jour affiché&#xa0;; tapez ou choisissez un autre jour passé</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Jour affiché</translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation>&amp;Jour&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>Save this day and show the day after</source>
        <translation>Enregistrer ce jour et afficher le lendemain</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Saignement</translation>
    </message>
    <message>
        <source>&amp;Bleeding:</source>
        <translation>Sai&amp;gnement&#xa0;:</translation>
    </message>
    <message>
        <source>How strongly you bleed this day</source>
        <translation>L&apos;intensité de votre saignement ce jour</translation>
    </message>
    <message>
        <source>Basal body temperature in %1</source>
        <translation>Température basale en %1</translation>
    </message>
    <message>
        <source>Your temperature on waking, before you get up</source>
        <translation>Votre température au réveil, avant de vous lever</translation>
    </message>
    <message>
        <source>Time the temperature was taken</source>
        <translation>Heure de la prise de température</translation>
    </message>
    <message>
        <source>When you took the temperature, such as %1</source>
        <translation>L&apos;heure de la prise de température, par exemple %1</translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation>Pr&amp;ise à&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Temperature (%1):</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>Te&amp;mpérature (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature disturbed by</source>
        <translation>Température perturbée par</translation>
    </message>
    <message>
        <source>&amp;Disturbed by:</source>
        <translation>Pert&amp;urbée par&#xa0;:</translation>
    </message>
    <message>
        <source>What may have changed the temperature; it is then left out of evaluations</source>
        <translation>Ce qui a pu modifier la température&#xa0;; elle est alors écartée des évaluations</translation>
    </message>
    <message>
        <source>Cervical mucus</source>
        <translation>Glaire cervicale</translation>
    </message>
    <message>
        <source>Cervical m&amp;ucus:</source>
        <translation>Glaire cer&amp;vicale&#xa0;:</translation>
    </message>
    <message>
        <source>What you felt or saw of the cervical mucus</source>
        <translation>Ce que vous avez senti ou vu de la glaire cervicale</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Douleur</translation>
    </message>
    <message>
        <source>Pa&amp;in:</source>
        <translation>Dou&amp;leur&#xa0;:</translation>
    </message>
    <message>
        <source>How strong the pain was</source>
        <translation>L&apos;intensité de la douleur</translation>
    </message>
    <message>
        <source>C&amp;ramps</source>
        <translation>&amp;Crampes</translation>
    </message>
    <message>
        <source>H&amp;eadache</source>
        <translation>&amp;Tête</translation>
    </message>
    <message>
        <source>Brea&amp;sts</source>
        <translation>S&amp;eins</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>&amp;Dos</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humeur</translation>
    </message>
    <message>
        <source>&amp;Mood:</source>
        <translation>&amp;Humeur&#xa0;:</translation>
    </message>
    <message>
        <source>How you felt this day</source>
        <translation>Comment vous vous sentiez ce jour</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>&amp;Rapports&#xa0;:</translation>
    </message>
    <message>
        <source>Whether you had sex, and protected or not</source>
        <translation>Si vous avez eu des rapports, protégés ou non</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The name of the field of the day&apos;s note.</extracomment>
        <translation>Note du jour</translation>
    </message>
    <message>
        <source>Anything else of this day, at most %1 characters</source>
        <translation>Tout le reste de ce jour, %1 caractères au plus</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>&amp;Note&#xa0;:</translation>
    </message>
    <message>
        <source>Pain: %1</source>
        <extracomment>%1 names where it hurts: cramps, headache, breasts or back.</extracomment>
        <translation>Douleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The day shown; a day in the future cannot be chosen</source>
        <translation>Le jour affiché&#xa0;; un jour futur ne peut pas être choisi</translation>
    </message>
    <message>
        <source>None, spotting, light, medium or heavy; leave it empty when you do not know</source>
        <translation>Aucun, traces, léger, moyen ou abondant&#xa0;; laissez vide si vous ne savez pas</translation>
    </message>
    <message>
        <source>Your basal body temperature in %1, taken on waking before you get up</source>
        <translation>Votre température basale en %1, prise au réveil avant de vous lever</translation>
    </message>
    <message>
        <source>The time you took the temperature</source>
        <translation>L&apos;heure à laquelle vous avez pris la température</translation>
    </message>
    <message>
        <source>Illness, alcohol, a short or broken sleep: the reading is then left out</source>
        <translation>Maladie, alcool, nuit courte ou agitée&#xa0;: la mesure est alors écartée</translation>
    </message>
    <message>
        <source>Dry, nothing felt or seen, moist, creamy, or clear and stretchy</source>
        <translation>Sèche, rien senti ni vu, humide, crémeuse, ou claire et filante</translation>
    </message>
    <message>
        <source>How strong the pain was; tick below where it hurt</source>
        <translation>L&apos;intensité de la douleur&#xa0;; cochez en dessous où vous aviez mal</translation>
    </message>
    <message>
        <source>None, protected or unprotected</source>
        <translation>Aucun, protégé ou non protégé</translation>
    </message>
    <message>
        <source>Anything else of this day, as plain text</source>
        <translation>Tout le reste de ce jour, en texte brut</translation>
    </message>
    <message>
        <source>Save this day and show the day after, up to today</source>
        <translation>Enregistrer ce jour et afficher le lendemain, jusqu&apos;à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Cramps in the belly</source>
        <translation>Crampes au ventre</translation>
    </message>
    <message>
        <source>A headache</source>
        <translation>Maux de tête</translation>
    </message>
    <message>
        <source>Tender or painful breasts</source>
        <translation>Seins sensibles ou douloureux</translation>
    </message>
    <message>
        <source>Back pain</source>
        <translation>Mal de dos</translation>
    </message>
    <message>
        <source>Why the journal cannot be changed</source>
        <translation>Pourquoi le journal ne peut pas être modifié</translation>
    </message>
    <message>
        <source>Save this day and show its cycle&apos;s temperatures, bleeding and mucus as a chart</source>
        <translation>Enregistrer ce jour et afficher en courbe les températures, saignements et glaire de son cycle</translation>
    </message>
    <message>
        <source>The temperature %1 is not a reading from %2 to %3 %4; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.</extracomment>
        <translation>La température %1 n&apos;est pas une mesure de %2 à %3 %4&#xa0;; rien du jour n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>The time %1 is not a time of day such as %2; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 a time of day.</extracomment>
        <translation>L&apos;heure %1 n&apos;est pas une heure du jour comme %2&#xa0;; rien du jour n&apos;a été enregistré</translation>
    </message>
    <message>
        <source>A new period</source>
        <translation>Nouvelles règles</translation>
    </message>
    <message>
        <source>Is %1 the first day of your last menstruation?</source>
        <translation>Le %1 est-il le premier jour de vos dernières règles&#xa0;?</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Une note contient au plus %1 caractères</translation>
    </message>
    <message>
        <source>The day could not be saved. Close the journal without its changes?</source>
        <translation>Le jour n&apos;a pas pu être enregistré. Fermer le journal sans ses modifications&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ReminderOptionsBox</name>
    <message>
        <source>Calendar reminder</source>
        <translation>Rappel du calendrier</translation>
    </message>
    <message>
        <source>Reminder before each expected menstruation:</source>
        <translation>Rappel avant chaque période de règles attendue&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Rappel</translation>
    </message>
    <message>
        <source>Remind me before each expected menstruation</source>
        <translation>Recevoir un rappel avant chaque période de règles attendue</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <translation>Valeur par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;days before, at 09:00</source>
        <extracomment>Follows the number of days; the reminder comes at nine in the morning.</extracomment>
        <translation>&amp;jours avant, à 09:00</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> &amp;Aide</translation>
    </message>
    <message>
        <source> &amp;Export</source>
        <translation> &amp;Exporter</translation>
    </message>
    <message>
        <source> &amp;Cancel</source>
        <translation> A&amp;nnuler</translation>
    </message>
    <message>
        <source>0 to 7 days before the first day; 0 reminds you on the day itself</source>
        <translation>0 à 7 jours avant le premier jour&#xa0;; 0 rappelle le jour même</translation>
    </message>
    <message>
        <source>A reminder in your calendar before each expected menstruation</source>
        <translation>Un rappel dans votre calendrier avant chaque période de règles attendue</translation>
    </message>
    <message>
        <source>More help on exporting</source>
        <translation>Plus d&apos;aide sur l&apos;export</translation>
    </message>
    <message>
        <source>Write the calendar file</source>
        <translation>Écrire le fichier de calendrier</translation>
    </message>
    <message>
        <source>Write nothing. Return to Calendar</source>
        <translation>Ne rien écrire. Retour au calendrier</translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>temperature</source>
        <translation>température</translation>
    </message>
    <message>
        <source>disturbed, left out</source>
        <extracomment>A reading drawn as a ring: disturbed, so left out of the evaluation.</extracomment>
        <translation>perturbée, écartée</translation>
    </message>
    <message>
        <source>cover line</source>
        <translation>ligne de couverture</translation>
    </message>
    <message>
        <source>rise confirmed</source>
        <translation>montée confirmée</translation>
    </message>
    <message>
        <source>Mucus: %1</source>
        <extracomment>%1 lists each mucus symbol with its words, such as d dry, m moist.</extracomment>
        <translation>Glaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Mucus</source>
        <translation>Glaire</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The row of the cycle days.
----------
The column of the cycle days.</extracomment>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Douleur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>The journal could not be read: %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>Le journal n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Journal: the cycle from %1 to %2 (%3 days)</source>
        <extracomment>%1 and %2 are dates, %3 the cycle&apos;s length in days.</extracomment>
        <translation>Journal&#xa0;: le cycle du %1 au %2 (%3 jours)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1, disturbed: %2</source>
        <extracomment>%1 is a temperature reading, %2 what disturbed it, such as alcohol.</extracomment>
        <translation>%1, perturbée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is how strong the pain was, %2 its places.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Jours fertiles</translation>
    </message>
    <message>
        <source>Expected ovulation</source>
        <translation>Ovulation prévue</translation>
    </message>
    <message>
        <source>No prognosis</source>
        <translation>Sans prévision</translation>
    </message>
    <message>
        <source>Cycle prognosis from %1</source>
        <extracomment>%1 is the last menstruation date.</extracomment>
        <translation>Prévisions du cycle à partir du %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Menstruation %1</source>
        <extracomment>%1 is a length such as 5 days.</extracomment>
        <translation>Règles %1</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <extracomment>%1 is a length such as 28 days.</extracomment>
        <translation>Cycle %1</translation>
    </message>
    <message>
        <source>Luteal phase %1</source>
        <extracomment>%1 is a length such as 14 days.</extracomment>
        <translation>Phase lutéale %1</translation>
    </message>
    <message>
        <source>Goal: conceive</source>
        <translation>Objectif&#xa0;: concevoir</translation>
    </message>
    <message>
        <source>Goal: avoid pregnancy</source>
        <translation>Objectif&#xa0;: éviter une grossesse</translation>
    </message>
    <message>
        <source>Expected ovulation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Ovulation prévue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Expected menstruation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Règles prévues&#xa0;: %1</translation>
    </message>
    <message>
        <source>not within the prognosis</source>
        <translation>hors des prévisions</translation>
    </message>
    <message>
        <source>Prognosis by day</source>
        <translation>Prévisions jour par jour</translation>
    </message>
    <message>
        <source>Prognosis by day, continued</source>
        <translation>Prévisions jour par jour (suite)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Unable to create the PDF report</source>
        <translation>Impossible de créer le document PDF</translation>
    </message>
</context>
<context>
    <name>ServicesText</name>
    <message>
        <source>A menstruation date cannot be set in the future</source>
        <translation>Une date des règles ne peut pas être dans le futur</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Erreur lors de l&apos;impression du texte.</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>Aucune imprimante par défaut n&apos;est installée</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L&apos;imprimante choisie n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation>Lever de lune sur la prairie</translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation>Zindara le papillon</translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation>Même le pape aime ce programme</translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation>© 2026 les développeurs de Zindara</translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation>Cliquez-moi pour l&apos;avertissement.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation> &amp;Plus..</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source>Menstrual cycle  and  
fertility Calendar</source>
        <extracomment>the tagline under the program&apos;s name, over two lines</extracomment>
        <translation>Calendrier du cycle  
menstruel et fertilité</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Zindara %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fertility Calendar</source>
        <translation>Calendrier de fertilité</translation>
    </message>
    <message>
        <source>Flutters when you are fertile.
Click me !</source>
        <translation>Bat des ailes quand vous êtes fertile.
Cliquez-moi&#xa0;!</translation>
    </message>
    <message>
        <source>Mascot</source>
        <extracomment>the name of the butterfly picture for screen readers</extracomment>
        <translation>Mascotte</translation>
    </message>
    <message>
        <source>Click me for a quickstart.</source>
        <translation>Cliquez-moi pour un démarrage rapide.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>the status bar&apos;s name for screen readers</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Click for today</source>
        <translation>Cliquez pour aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Fertilité</translation>
    </message>
    <message>
        <source>Set a new menstruation date</source>
        <translation>Nouvelle date des règles</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Conceive</source>
        <translation>Concevoir</translation>
    </message>
    <message>
        <source>Avoid pregnancy</source>
        <translation>Éviter grossesse</translation>
    </message>
    <message>
        <source> &amp;Settings</source>
        <translation> &amp;Réglages</translation>
    </message>
    <message>
        <source>Open &amp;List </source>
        <translation>Ouvrir &amp;liste </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Quitter</translation>
    </message>
    <message>
        <source>Prognosis list</source>
        <translation>Liste des prévisions</translation>
    </message>
    <message>
        <source> &amp;Close List</source>
        <translation> &amp;Fermer liste</translation>
    </message>
    <message>
        <source> &amp;Print List</source>
        <translation> Im&amp;primer</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>Export the prognosis to a calendar file or a PDF document, or the journal to a CSV file</source>
        <translation>Exporter les prévisions dans un fichier de calendrier ou un document PDF, ou le journal dans un fichier CSV</translation>
    </message>
    <message>
        <source>Histor&amp;y...</source>
        <translation>&amp;Historique...</translation>
    </message>
    <message>
        <source>The history of your periods</source>
        <translation>L&apos;historique de vos règles</translation>
    </message>
    <message>
        <source>Click to select a date</source>
        <translation>Cliquez pour choisir une date</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>Aucune donnée pour cette date</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is the date</extracomment>
        <translation>Aujourd&apos;hui&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Jour choisi&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Calendar view. Click to select a date.</source>
        <translation>Vue du calendrier. Cliquez pour choisir une date.</translation>
    </message>
    <message>
        <source>Open the journal of this day.</source>
        <translation>Ouvrir le journal de ce jour.</translation>
    </message>
    <message>
        <source>Change your settings for your cycle</source>
        <translation>Modifier les réglages de votre cycle</translation>
    </message>
    <message>
        <source>Go to the next month</source>
        <translation>Aller au mois suivant</translation>
    </message>
    <message>
        <source>Go to the previous month.</source>
        <translation>Aller au mois précédent.</translation>
    </message>
    <message>
        <source>Selected month. Click to select present month</source>
        <translation>Mois affiché. Cliquez pour revenir au mois actuel</translation>
    </message>
    <message>
        <source>Display modes: menstruation or fertile days</source>
        <translation>Modes d&apos;affichage&#xa0;: règles ou jours fertiles</translation>
    </message>
    <message>
        <source>Select your goal: to conceive or avoid pregnancy</source>
        <translation>Choisissez votre objectif&#xa0;: concevoir ou éviter une grossesse</translation>
    </message>
    <message>
        <source>More help on the subject</source>
        <translation>Plus d&apos;aide sur le sujet</translation>
    </message>
    <message>
        <source>Information about this program.</source>
        <translation>Informations sur ce programme.</translation>
    </message>
    <message>
        <source>Quit program ...</source>
        <translation>Quitter le programme ...</translation>
    </message>
    <message>
        <source>Zindara flutters when you are fertile. Click me.</source>
        <translation>Zindara bat des ailes les jours fertiles. Cliquez-moi.</translation>
    </message>
    <message>
        <source>Move the mouse above components for help</source>
        <translation>Placez la souris sur un élément pour obtenir de l&apos;aide</translation>
    </message>
    <message>
        <source>Close the listview (panel above).</source>
        <translation>Fermer la liste (panneau ci-dessus).</translation>
    </message>
    <message>
        <source>Select a date above to display prognosis.</source>
        <translation>Choisir une date ci-dessus pour ses prévisions.</translation>
    </message>
    <message>
        <source>Print the list above.</source>
        <translation>Imprimer la liste ci-dessus.</translation>
    </message>
    <message>
        <source>Export the prognosis or the journal to a file.</source>
        <translation>Exporter les prévisions ou le journal en fichier.</translation>
    </message>
    <message>
        <source>Your past periods, cycle lengths and their chart.</source>
        <translation>Vos règles passées, vos cycles et leur graphique.</translation>
    </message>
    <message>
        <source>Open a listview of uncoming cycles</source>
        <translation>Ouvrir une liste des cycles à venir</translation>
    </message>
    <message>
        <source>Close the listview (panel 2)</source>
        <translation>Fermer la liste (panneau 2)</translation>
    </message>
    <message>
        <source>%1, journal: %2</source>
        <extracomment>a calendar day&apos;s description: %1 is what the prognosis says of the day, %2 what its journal holds</extracomment>
        <translation>%1, journal&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Journal for %1...</source>
        <extracomment>%1 is the date</extracomment>
        <translation>&amp;Journal du %1...</translation>
    </message>
    <message>
        <source>Bleeding, temperature, mucus, pain, mood and a note for this day</source>
        <translation>Saignement, température, glaire, douleur, humeur et une note pour ce jour</translation>
    </message>
    <message>
        <source>Set first day of menstrual cycle</source>
        <translation>Premier jour du cycle menstruel</translation>
    </message>
    <message>
        <source>Are you sure to set the selected date as the new menstruation date?</source>
        <translation>Voulez-vous vraiment faire de la date choisie la nouvelle date des règles&#xa0;?</translation>
    </message>
    <message>
        <source>The goal could not be saved. Quit anyway?</source>
        <translation>L&apos;objectif n&apos;a pas pu être enregistré. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Close &amp;List </source>
        <translation>Fermer &amp;liste </translation>
    </message>
    <message>
        <source>Print listbox. Prepare printer.</source>
        <translation>Imprimer la liste. Préparez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>You are about to print the list. Continue?...</source>
        <translation>Vous allez imprimer la liste. Continuer&#xa0;?...</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>the title of an error box</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Erreur lors de l&apos;impression du texte.</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Last menstrual cycle&apos;s parameters</source>
        <translation>Paramètres du dernier cycle</translation>
    </message>
    <message>
        <source>First menstruation day date:</source>
        <translation>Premier jour des règles&#xa0;:</translation>
    </message>
    <message>
        <source>Menstrual period length:</source>
        <translation>Durée des règles&#xa0;:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Cycle length:</source>
        <translation>Cycle&#xa0;:</translation>
    </message>
    <message>
        <source>Luteal phase length:</source>
        <translation>Phase lutéale&#xa0;:</translation>
    </message>
    <message>
        <source>Immediate help see bar below. Hover with mouse over components.</source>
        <translation>Aide dans la barre ci-dessous : survolez les éléments.</translation>
    </message>
    <message>
        <source>menstrual period length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase menstrual period length&quot;</extracomment>
        <translation>la durée des règles</translation>
    </message>
    <message>
        <source>cycle length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase cycle length&quot;</extracomment>
        <translation>la durée du cycle</translation>
    </message>
    <message>
        <source>luteal phase length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase luteal phase length&quot;</extracomment>
        <translation>la durée de la phase lutéale</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <extracomment>%1 is a number of days</extracomment>
        <translation>Valeur par défaut&#xa0;: %1</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation> &amp;Aide</translation>
    </message>
    <message>
        <source> &amp;Apply changes</source>
        <translation> A&amp;ppliquer</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>First menstruation date to the last menstruation day inclusive</source>
        <translation>Du premier au dernier jour des règles, tous deux inclus</translation>
    </message>
    <message>
        <source>From the first menstruation day to the day before next menstruation</source>
        <translation>Du premier jour des règles à la veille des règles suivantes</translation>
    </message>
    <message>
        <source>Do not change this value (%1) unless you know what you are doing.</source>
        <extracomment>%1 is the luteal phase&apos;s usual length in days</extracomment>
        <translation>Ne modifiez pas cette valeur (%1), sauf si vous savez ce que vous faites.</translation>
    </message>
    <message>
        <source>Cycles will be recalculated by this date</source>
        <translation>Les cycles seront recalculés à partir de cette date</translation>
    </message>
    <message>
        <source>More help on this form</source>
        <translation>Plus d&apos;aide sur cette boîte de dialogue</translation>
    </message>
    <message>
        <source>Apply and save the new settings. Then click close</source>
        <translation>Appliquer et enregistrer les nouveaux réglages. Puis cliquez sur Fermer</translation>
    </message>
    <message>
        <source>Close this form. Return to Calendar</source>
        <translation>Fermer cette boîte. Retour au calendrier</translation>
    </message>
</context>
<context>
    <name>WidgetSupportText</name>
    <message>
        <source>Zindara ran out of memory and could not finish this action</source>
        <translation>Zindara a manqué de mémoire et n&apos;a pas pu terminer cette action</translation>
    </message>
    <message>
        <source>Zindara could not finish this action because of an internal error</source>
        <translation>Zindara n&apos;a pas pu terminer cette action à cause d&apos;une erreur interne</translation>
    </message>
</context>
</TS>
