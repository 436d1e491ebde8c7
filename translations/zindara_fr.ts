<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Journal (*.csv)</translation>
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
        <translation>Aucun, spotting, léger, moyen ou abondant&#xa0;; laissez vide si vous ne savez pas</translation>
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
        <translation>Aide immédiate dans la barre ci-dessous. Placez la souris sur les éléments.</translation>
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
