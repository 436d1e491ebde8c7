<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ControlsText</name>
    <message>
        <source>Date is less than minimum of %1</source>
        <translation>La fecha es anterior al mínimo de %1</translation>
    </message>
    <message>
        <source>Date exceeds maximum of %1</source>
        <translation>La fecha supera el máximo de %1</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>seleccionado</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>the name of a number field&apos;s up arrow; %1 is what the field holds</extracomment>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>the name of a number field&apos;s down arrow; %1 is what the field holds</extracomment>
        <translation>Disminuir %1</translation>
    </message>
    <message>
        <source>Hover with mouse over components for immediate help</source>
        <translation>Pase el ratón sobre los controles para obtener ayuda inmediata</translation>
    </message>
    <message>
        <source>Immediate help</source>
        <translation>Ayuda inmediata</translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Cervical mucus along the top:</source>
        <translation>Moco cervical, en la parte superior:</translation>
    </message>
    <message>
        <source>Cycle from %1, running: day %2</source>
        <extracomment>%1 is the cycle&apos;s first day, %2 the number of the day today is in it.</extracomment>
        <translation>Ciclo desde el %1, en curso: día %2</translation>
    </message>
    <message>
        <source>Cycle from %1 to %2: %3 days</source>
        <extracomment>%1 and %2 are the cycle&apos;s first and last day, %3 its length.</extracomment>
        <translation>Ciclo del %1 al %2: %3 días</translation>
    </message>
    <message>
        <source>Cycle chart</source>
        <translation>Gráfica del ciclo</translation>
    </message>
    <message>
        <source>Your temperatures, bleeding and mucus in this cycle</source>
        <translation>Sus temperaturas, sangrado y moco en este ciclo</translation>
    </message>
    <message>
        <source>Chart of the cycle&apos;s temperatures</source>
        <translation>Gráfica de las temperaturas del ciclo</translation>
    </message>
    <message>
        <source>The temperature rise by the 3-over-6 rule</source>
        <translation>El ascenso de la temperatura según la regla de 3 sobre 6</translation>
    </message>
    <message>
        <source>The temperature rise is information only: the prognosis, the calendar&apos;s marks and the list do not change.</source>
        <translation>El ascenso de la temperatura es solo información: el pronóstico, las marcas del calendario y la lista no cambian.</translation>
    </message>
    <message>
        <source>What neither the calendar nor the chart can tell you</source>
        <translation>Lo que ni el calendario ni la gráfica pueden decirle</translation>
    </message>
    <message>
        <source>&amp;Previous cycle</source>
        <translation>Ciclo &amp;anterior</translation>
    </message>
    <message>
        <source>Show the cycle before</source>
        <translation>Mostrar el ciclo anterior</translation>
    </message>
    <message>
        <source>&amp;Next cycle</source>
        <translation>Ciclo &amp;siguiente</translation>
    </message>
    <message>
        <source>Show the cycle after</source>
        <translation>Mostrar el ciclo siguiente</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> Ay&amp;uda</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Más ayuda sobre esta ventana</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>The cycle shown, from its first day in the history of your periods</source>
        <translation>El ciclo mostrado, desde su primer día en el historial de sus reglas</translation>
    </message>
    <message>
        <source>Hollow points are disturbed readings, left out; the dashed line is the cover line</source>
        <translation>Los puntos huecos son mediciones alteradas, excluidas; la línea discontinua es la línea de base</translation>
    </message>
    <message>
        <source>Three readings over the six before them, as the symptothermal methods count them</source>
        <translation>Tres mediciones por encima de las seis anteriores, como cuentan los métodos sintotérmicos</translation>
    </message>
    <message>
        <source>The symbols of the cervical mucus along the chart&apos;s top</source>
        <translation>Los símbolos del moco cervical en la parte superior de la gráfica</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Lea esto antes de confiar en cualquier día fértil</translation>
    </message>
    <message>
        <source>Show the cycle before this one</source>
        <translation>Mostrar el ciclo anterior a este</translation>
    </message>
    <message>
        <source>Show the cycle after this one</source>
        <translation>Mostrar el ciclo posterior a este</translation>
    </message>
    <message>
        <source>No cycle to show</source>
        <translation>No hay ningún ciclo que mostrar</translation>
    </message>
    <message>
        <source>The history of your periods holds no cycle of the journal yet.</source>
        <translation>El historial de sus reglas aún no contiene ningún ciclo del diario.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <extracomment>In the legend: the line of the undisturbed readings.</extracomment>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Disturbed</source>
        <extracomment>In the legend: the readings left out, as hollow points.</extracomment>
        <translation>Alterada</translation>
    </message>
    <message>
        <source>Cover line</source>
        <translation>Línea de base</translation>
    </message>
    <message>
        <source>Rise confirmed</source>
        <translation>Ascenso confirmado</translation>
    </message>
    <message>
        <source>Cycle day and date</source>
        <translation>Día del ciclo y fecha</translation>
    </message>
    <message>
        <source>Temperature (%1)</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>Temperatura (%1)</translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>Export the prognosis</source>
        <translation>Exportar el pronóstico</translation>
    </message>
    <message>
        <source>%1.

Its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 says what was written where, %2 why the settings file refused the write.</extracomment>
        <translation>%1.

Su carpeta y sus opciones no se han podido recordar para la próxima exportación: %2</translation>
    </message>
    <message>
        <source>
Importing the next calendar export may add its events beside these instead of replacing them.</source>
        <translation>
Al importar la próxima exportación de calendario, sus eventos pueden aparecer junto a estos en lugar de sustituirlos.</translation>
    </message>
    <message>
        <source>There is no prognosis to export</source>
        <translation>No hay ningún pronóstico que exportar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea sustituirlo?</translation>
    </message>
    <message>
        <source>The journal was written to %1</source>
        <translation>El diario se ha escrito en %1</translation>
    </message>
    <message>
        <source>The prognosis was written to %1</source>
        <translation>El pronóstico se ha escrito en %1</translation>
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
        <translation>Ayuda de Zindara</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation>No se indicó ningún archivo de ayuda.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <extracomment>%1 is the number of a help topic, %2 the help file&apos;s path</extracomment>
        <translation>El tema de ayuda %1 no está en el archivo de ayuda %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation>El archivo de ayuda %1 no tiene página de inicio.</translation>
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
        <translation>Duración del ciclo</translation>
    </message>
    <message>
        <source>Cycle length setting</source>
        <translation>Ajuste de duración del ciclo</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The title of the axis of the cycle lengths.</extracomment>
        <translation>Días</translation>
    </message>
    <message>
        <source>History of your periods</source>
        <translation>Historial de sus reglas</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>A column: the length of the cycle begun on the first day.</extracomment>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A column: the bleeding days of the period.</extracomment>
        <translation>Regla</translation>
    </message>
    <message>
        <source>Your past periods, newest first</source>
        <translation>Sus reglas pasadas, la más reciente primero</translation>
    </message>
    <message>
        <source>Past periods</source>
        <translation>Reglas pasadas</translation>
    </message>
    <message>
        <source>&amp;Past periods:</source>
        <translation>Reglas &amp;pasadas:</translation>
    </message>
    <message>
        <source>&amp;Remove date...</source>
        <translation>&amp;Quitar fecha...</translation>
    </message>
    <message>
        <source>Take the selected date out of the history</source>
        <translation>Sacar del historial la fecha seleccionada</translation>
    </message>
    <message>
        <source>Char&amp;t...</source>
        <translation>&amp;Gráfica...</translation>
    </message>
    <message>
        <source>Show the temperatures of the selected period&apos;s cycle as a chart</source>
        <translation>Mostrar en una gráfica las temperaturas del ciclo de la regla seleccionada</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Diario...</translation>
    </message>
    <message>
        <source>Open the journal on the first day of the selected period</source>
        <translation>Abrir el diario en el primer día de la regla seleccionada</translation>
    </message>
    <message>
        <source>The first day of a period you did not record</source>
        <translation>El primer día de una regla que no registró</translation>
    </message>
    <message>
        <source>Forgotten past first day</source>
        <translation>Primer día pasado olvidado</translation>
    </message>
    <message>
        <source>&amp;Forgotten first day:</source>
        <translation>Primer día &amp;olvidado:</translation>
    </message>
    <message>
        <source>A&amp;dd past date</source>
        <translation>Añadir &amp;fecha</translation>
    </message>
    <message>
        <source>Add the date beside to the history</source>
        <translation>Añadir al historial la fecha de al lado</translation>
    </message>
    <message>
        <source>Your cycle lengths over time and your cycle length setting</source>
        <translation>Sus duraciones de ciclo a lo largo del tiempo y su ajuste de duración del ciclo</translation>
    </message>
    <message>
        <source>Chart of the cycle lengths</source>
        <translation>Gráfica de las duraciones del ciclo</translation>
    </message>
    <message>
        <source>When your next menstruation is expected, from your cycles</source>
        <translation>Cuándo se espera su próxima menstruación, según sus ciclos</translation>
    </message>
    <message>
        <source>The average length of your periods, from your journal</source>
        <translation>La duración media de sus reglas, según su diario</translation>
    </message>
    <message>
        <source>Use &amp;average as cycle length</source>
        <translation>Usar &amp;media para el ciclo</translation>
    </message>
    <message>
        <source>Take the rounded average as your cycle length</source>
        <translation>Tomar el promedio redondeado como su duración del ciclo</translation>
    </message>
    <message>
        <source>Use average as &amp;menstruation length</source>
        <translation>Usar media para la &amp;regla</translation>
    </message>
    <message>
        <source>Take the rounded average of the periods in your journal as your menstruation length</source>
        <translation>Tomar el promedio redondeado de las reglas de su diario como su duración de la menstruación</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> Ay&amp;uda</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Más ayuda sobre esta ventana</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this window. Return to Calendar</source>
        <translation>Cerrar esta ventana. Volver al calendario</translation>
    </message>
    <message>
        <source>Your past periods with the length of each cycle. Select one to remove it</source>
        <translation>Sus reglas pasadas con la duración de cada ciclo. Seleccione una para quitarla</translation>
    </message>
    <message>
        <source>A first day you did not record, before your last menstruation</source>
        <translation>Un primer día que no registró, anterior a su última menstruación</translation>
    </message>
    <message>
        <source>Each cycle&apos;s length; the dashed line is your cycle length setting</source>
        <translation>La duración de cada ciclo; la línea discontinua es su ajuste de duración del ciclo</translation>
    </message>
    <message>
        <source>Remove the selected date from the history</source>
        <translation>Quitar del historial la fecha seleccionada</translation>
    </message>
    <message>
        <source>The selected period&apos;s cycle as a chart of its temperatures, bleeding and mucus</source>
        <translation>El ciclo de la regla seleccionada como gráfica de sus temperaturas, sangrado y moco</translation>
    </message>
    <message>
        <source>Add the forgotten date to the history</source>
        <translation>Añadir al historial la fecha olvidada</translation>
    </message>
    <message>
        <source>Computed from your last cycles, at most 12</source>
        <translation>Calculado a partir de sus últimos ciclos, 12 como máximo</translation>
    </message>
    <message>
        <source>Computed from the bleeding days in your journal, at most 12 periods</source>
        <translation>Calculado a partir de los días de sangrado de su diario, 12 reglas como máximo</translation>
    </message>
    <message>
        <source>Your last menstruation date plus your shortest and your longest cycle</source>
        <translation>La fecha de su última menstruación más su ciclo más corto y su ciclo más largo</translation>
    </message>
    <message>
        <source>The calendar method: shortest cycle - 18 to longest cycle - 11</source>
        <translation>El método del calendario: del ciclo más corto - 18 al ciclo más largo - 11</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Lea esto antes de confiar en cualquier día fértil</translation>
    </message>
    <message>
        <source>Save the rounded average as your cycle length, as Apply does</source>
        <translation>Guardar el promedio redondeado como su duración del ciclo, como hace Aplicar</translation>
    </message>
    <message>
        <source>Save the periods&apos; rounded average as your menstruation length, as Apply does</source>
        <translation>Guardar el promedio redondeado de las reglas como su duración de la menstruación, como hace Aplicar</translation>
    </message>
    <message>
        <source>Remove a past period</source>
        <translation>Quitar una regla pasada</translation>
    </message>
    <message>
        <source>Remove %1 from the history of your periods?</source>
        <translation>¿Quitar %1 del historial de sus reglas?</translation>
    </message>
    <message>
        <source>A past period begins before the last menstruation date, %1</source>
        <translation>Una regla pasada empieza antes de la fecha de la última menstruación, %1</translation>
    </message>
    <message>
        <source>%1 is in the history already</source>
        <translation>%1 ya está en el historial</translation>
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
        <translation>Grá&amp;fica...</translation>
    </message>
    <message>
        <source>Save the day and show its cycle as a chart</source>
        <translation>Guardar el día y mostrar su ciclo en una gráfica</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> Ay&amp;uda</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Más ayuda sobre esta ventana</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Save the day and close this window. Return to Calendar</source>
        <translation>Guardar el día y cerrar esta ventana. Volver al calendario</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>Día &amp;anterior</translation>
    </message>
    <message>
        <source>Save this day and show the day before</source>
        <translation>Guardar este día y mostrar el día anterior</translation>
    </message>
    <message>
        <source>The day shown; type or pick another past day</source>
        <translation>El día mostrado; escriba o elija otro día pasado</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Día mostrado</translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>Día &amp;siguiente</translation>
    </message>
    <message>
        <source>Save this day and show the day after</source>
        <translation>Guardar este día y mostrar el día siguiente</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>&amp;Bleeding:</source>
        <translation>San&amp;grado:</translation>
    </message>
    <message>
        <source>How strongly you bleed this day</source>
        <translation>Cuánto sangra este día</translation>
    </message>
    <message>
        <source>Basal body temperature in %1</source>
        <translation>Temperatura corporal basal en %1</translation>
    </message>
    <message>
        <source>Your temperature on waking, before you get up</source>
        <translation>Su temperatura al despertar, antes de levantarse</translation>
    </message>
    <message>
        <source>Time the temperature was taken</source>
        <translation>Hora de la toma de temperatura</translation>
    </message>
    <message>
        <source>When you took the temperature, such as %1</source>
        <translation>Cuándo tomó la temperatura, como %1</translation>
    </message>
    <message>
        <source>Taken &amp;at:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>&amp;Temperature (%1):</source>
        <extracomment>%1 is the unit, °C or °F.</extracomment>
        <translation>&amp;Temperatura (%1):</translation>
    </message>
    <message>
        <source>Temperature disturbed by</source>
        <translation>Temperatura alterada por</translation>
    </message>
    <message>
        <source>&amp;Disturbed by:</source>
        <translation>Alterada &amp;por:</translation>
    </message>
    <message>
        <source>What may have changed the temperature; it is then left out of evaluations</source>
        <translation>Lo que puede haber cambiado la temperatura; entonces queda fuera de las evaluaciones</translation>
    </message>
    <message>
        <source>Cervical mucus</source>
        <translation>Moco cervical</translation>
    </message>
    <message>
        <source>Cervical m&amp;ucus:</source>
        <translation>&amp;Moco cervical:</translation>
    </message>
    <message>
        <source>What you felt or saw of the cervical mucus</source>
        <translation>Lo que sintió o vio del moco cervical</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Dolor</translation>
    </message>
    <message>
        <source>Pa&amp;in:</source>
        <translation>Do&amp;lor:</translation>
    </message>
    <message>
        <source>How strong the pain was</source>
        <translation>La intensidad del dolor</translation>
    </message>
    <message>
        <source>C&amp;ramps</source>
        <translation>Cól&amp;icos</translation>
    </message>
    <message>
        <source>H&amp;eadache</source>
        <translation>Cabe&amp;za</translation>
    </message>
    <message>
        <source>Brea&amp;sts</source>
        <translation>P&amp;echos</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>Dors&amp;o</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humor</translation>
    </message>
    <message>
        <source>&amp;Mood:</source>
        <translation>Humo&amp;r:</translation>
    </message>
    <message>
        <source>How you felt this day</source>
        <translation>Cómo se sintió este día</translation>
    </message>
    <message>
        <source>Sex</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Se&amp;x:</source>
        <extracomment>Intercourse, not gender.</extracomment>
        <translation>Se&amp;xo:</translation>
    </message>
    <message>
        <source>Whether you had sex, and protected or not</source>
        <translation>Si tuvo relaciones sexuales, y si fueron con protección o sin ella</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The name of the field of the day&apos;s note.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Anything else of this day, at most %1 characters</source>
        <translation>Cualquier otra cosa de este día, hasta %1 caracteres</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Pain: %1</source>
        <extracomment>%1 names where it hurts: cramps, headache, breasts or back.</extracomment>
        <translation>Dolor: %1</translation>
    </message>
    <message>
        <source>The day shown; a day in the future cannot be chosen</source>
        <translation>El día mostrado; no se puede elegir un día en el futuro</translation>
    </message>
    <message>
        <source>None, spotting, light, medium or heavy; leave it empty when you do not know</source>
        <translation>Ninguno, manchado, leve, moderado o abundante; déjelo vacío si no lo sabe</translation>
    </message>
    <message>
        <source>Your basal body temperature in %1, taken on waking before you get up</source>
        <translation>Su temperatura corporal basal en %1, tomada al despertar antes de levantarse</translation>
    </message>
    <message>
        <source>The time you took the temperature</source>
        <translation>La hora a la que tomó la temperatura</translation>
    </message>
    <message>
        <source>Illness, alcohol, a short or broken sleep: the reading is then left out</source>
        <translation>Enfermedad, alcohol, un sueño corto o interrumpido: la medición queda entonces fuera</translation>
    </message>
    <message>
        <source>Dry, nothing felt or seen, moist, creamy, or clear and stretchy</source>
        <translation>Seco, nada sentido ni visto, húmedo, cremoso, o transparente y elástico</translation>
    </message>
    <message>
        <source>How strong the pain was; tick below where it hurt</source>
        <translation>La intensidad del dolor; marque abajo dónde le dolió</translation>
    </message>
    <message>
        <source>None, protected or unprotected</source>
        <translation>No, con protección o sin protección</translation>
    </message>
    <message>
        <source>Anything else of this day, as plain text</source>
        <translation>Cualquier otra cosa de este día, como texto sin formato</translation>
    </message>
    <message>
        <source>Save this day and show the day after, up to today</source>
        <translation>Guardar este día y mostrar el siguiente, hasta hoy</translation>
    </message>
    <message>
        <source>Cramps in the belly</source>
        <translation>Cólicos en el vientre</translation>
    </message>
    <message>
        <source>A headache</source>
        <translation>Dolor de cabeza</translation>
    </message>
    <message>
        <source>Tender or painful breasts</source>
        <translation>Pechos sensibles o doloridos</translation>
    </message>
    <message>
        <source>Back pain</source>
        <translation>Dolor de espalda</translation>
    </message>
    <message>
        <source>Why the journal cannot be changed</source>
        <translation>Por qué no se puede cambiar el diario</translation>
    </message>
    <message>
        <source>Save this day and show its cycle&apos;s temperatures, bleeding and mucus as a chart</source>
        <translation>Guardar este día y mostrar en una gráfica las temperaturas, el sangrado y el moco de su ciclo</translation>
    </message>
    <message>
        <source>The temperature %1 is not a reading from %2 to %3 %4; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.</extracomment>
        <translation>La temperatura %1 no es una medición de %2 a %3 %4; no se ha guardado nada del día</translation>
    </message>
    <message>
        <source>The time %1 is not a time of day such as %2; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 a time of day.</extracomment>
        <translation>La hora %1 no es una hora del día como %2; no se ha guardado nada del día</translation>
    </message>
    <message>
        <source>A new period</source>
        <translation>Una nueva regla</translation>
    </message>
    <message>
        <source>Is %1 the first day of your last menstruation?</source>
        <translation>¿Es %1 el primer día de su última menstruación?</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Una nota admite como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The day could not be saved. Close the journal without its changes?</source>
        <translation>No se ha podido guardar el día. ¿Cerrar el diario sin sus cambios?</translation>
    </message>
</context>
<context>
    <name>ReminderOptionsBox</name>
    <message>
        <source>Calendar reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Reminder before each expected menstruation:</source>
        <translation>Recordatorio antes de cada menstruación prevista:</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Recordarme</translation>
    </message>
    <message>
        <source>Remind me before each expected menstruation</source>
        <translation>Recordarme antes de cada menstruación prevista</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <translation>Valor predeterminado: %1</translation>
    </message>
    <message>
        <source>&amp;days before, at 09:00</source>
        <extracomment>Follows the number of days; the reminder comes at nine in the morning.</extracomment>
        <translation>&amp;días antes, a las 09:00</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> Ay&amp;uda</translation>
    </message>
    <message>
        <source> &amp;Export</source>
        <translation> &amp;Exportar</translation>
    </message>
    <message>
        <source> &amp;Cancel</source>
        <translation> &amp;Cancelar</translation>
    </message>
    <message>
        <source>0 to 7 days before the first day; 0 reminds you on the day itself</source>
        <translation>De 0 a 7 días antes del primer día; con 0, el mismo día</translation>
    </message>
    <message>
        <source>A reminder in your calendar before each expected menstruation</source>
        <translation>Un recordatorio en su calendario antes de cada menstruación prevista</translation>
    </message>
    <message>
        <source>More help on exporting</source>
        <translation>Más ayuda sobre la exportación</translation>
    </message>
    <message>
        <source>Write the calendar file</source>
        <translation>Escribir el archivo de calendario</translation>
    </message>
    <message>
        <source>Write nothing. Return to Calendar</source>
        <translation>No escribir nada. Volver al calendario</translation>
    </message>
</context>
<context>
    <name>ServicesText</name>
    <message>
        <source>A menstruation date cannot be set in the future</source>
        <translation>No se puede fijar una fecha de menstruación en el futuro</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Error al imprimir el texto.</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>No hay ninguna impresora predeterminada instalada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation>Acerca de este programa</translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation>Salida de la luna sobre la pradera</translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation>Zindara, la mariposa</translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation>Hasta el Papa adora este programa</translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation>© 2026 desarrolladores de Zindara</translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation>Haga clic aquí para ver el aviso legal.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation> &amp;Más..</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Listo</translation>
    </message>
    <message>
        <source>Menstrual cycle  and  
fertility Calendar</source>
        <extracomment>the tagline under the program&apos;s name, over two lines</extracomment>
        <translation>Calendario menstrual
y de la fertilidad</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fertility Calendar</source>
        <translation>Calendario de fertilidad</translation>
    </message>
    <message>
        <source>Flutters when you are fertile.
Click me !</source>
        <translation>Bate las alas cuando es fértil.
¡Haga clic!</translation>
    </message>
    <message>
        <source>Mascot</source>
        <extracomment>the name of the butterfly picture for screen readers</extracomment>
        <translation>Mascota</translation>
    </message>
    <message>
        <source>Click me for a quickstart.</source>
        <translation>Haga clic para ver el inicio rápido.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>the status bar&apos;s name for screen readers</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Click for today</source>
        <translation>Haga clic para ir a hoy</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Menstruación</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Días fértiles</translation>
    </message>
    <message>
        <source>Set a new menstruation date</source>
        <translation>Nueva fecha de menstruación</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Conceive</source>
        <translation>Concebir</translation>
    </message>
    <message>
        <source>Avoid pregnancy</source>
        <translation>Evitar embarazo</translation>
    </message>
    <message>
        <source> &amp;Settings</source>
        <translation> &amp;Ajustes</translation>
    </message>
    <message>
        <source>Open &amp;List </source>
        <translation>Abrir &amp;lista </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source> &amp;Quit</source>
        <translation> &amp;Salir</translation>
    </message>
    <message>
        <source>Prognosis list</source>
        <translation>Lista del pronóstico</translation>
    </message>
    <message>
        <source> &amp;Close List</source>
        <translation> &amp;Cerrar lista</translation>
    </message>
    <message>
        <source> &amp;Print List</source>
        <translation> Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export the prognosis to a calendar file or a PDF document, or the journal to a CSV file</source>
        <translation>Exportar el pronóstico a un archivo de calendario o a un documento PDF, o el diario a un archivo CSV</translation>
    </message>
    <message>
        <source>Histor&amp;y...</source>
        <translation>&amp;Historial...</translation>
    </message>
    <message>
        <source>The history of your periods</source>
        <translation>El historial de sus reglas</translation>
    </message>
    <message>
        <source>Click to select a date</source>
        <translation>Haga clic para seleccionar una fecha</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>No hay datos para esta fecha</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is the date</extracomment>
        <translation>Hoy:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Día seleccionado:  %1</translation>
    </message>
    <message>
        <source>Calendar view. Click to select a date.</source>
        <translation>Calendario. Haga clic para seleccionar una fecha.</translation>
    </message>
    <message>
        <source>Open the journal of this day.</source>
        <translation>Abrir el diario de este día.</translation>
    </message>
    <message>
        <source>Change your settings for your cycle</source>
        <translation>Cambiar los ajustes de su ciclo</translation>
    </message>
    <message>
        <source>Go to the next month</source>
        <translation>Ir al mes siguiente</translation>
    </message>
    <message>
        <source>Go to the previous month.</source>
        <translation>Ir al mes anterior.</translation>
    </message>
    <message>
        <source>Selected month. Click to select present month</source>
        <translation>Mes seleccionado. Haga clic para ir al mes actual</translation>
    </message>
    <message>
        <source>Display modes: menstruation or fertile days</source>
        <translation>Modos de visualización: menstruación o días fértiles</translation>
    </message>
    <message>
        <source>Select your goal: to conceive or avoid pregnancy</source>
        <translation>Elija su objetivo: concebir o evitar el embarazo</translation>
    </message>
    <message>
        <source>More help on the subject</source>
        <translation>Más ayuda sobre el tema</translation>
    </message>
    <message>
        <source>Information about this program.</source>
        <translation>Información sobre este programa.</translation>
    </message>
    <message>
        <source>Quit program ...</source>
        <translation>Salir del programa ...</translation>
    </message>
    <message>
        <source>Zindara flutters when you are fertile. Click me.</source>
        <translation>Zindara bate las alas cuando es fértil. Haga clic.</translation>
    </message>
    <message>
        <source>Move the mouse above components for help</source>
        <translation>Pase el ratón sobre los controles para obtener ayuda</translation>
    </message>
    <message>
        <source>Close the listview (panel above).</source>
        <translation>Cerrar la lista (panel de arriba).</translation>
    </message>
    <message>
        <source>Select a date above to display prognosis.</source>
        <translation>Elija una fecha arriba para ver el pronóstico.</translation>
    </message>
    <message>
        <source>Print the list above.</source>
        <translation>Imprimir la lista de arriba.</translation>
    </message>
    <message>
        <source>Export the prognosis or the journal to a file.</source>
        <translation>Exportar el pronóstico o el diario a un archivo.</translation>
    </message>
    <message>
        <source>Your past periods, cycle lengths and their chart.</source>
        <translation>Sus reglas pasadas, sus ciclos y su gráfica.</translation>
    </message>
    <message>
        <source>Open a listview of uncoming cycles</source>
        <translation>Abrir una lista de los próximos ciclos</translation>
    </message>
    <message>
        <source>Close the listview (panel 2)</source>
        <translation>Cerrar la lista (panel 2)</translation>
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
        <translation>Sangrado, temperatura, moco, dolor, humor y una nota de este día</translation>
    </message>
    <message>
        <source>Set first day of menstrual cycle</source>
        <translation>Fijar el primer día del ciclo menstrual</translation>
    </message>
    <message>
        <source>Are you sure to set the selected date as the new menstruation date?</source>
        <translation>¿Seguro que quiere fijar la fecha seleccionada como nueva fecha de menstruación?</translation>
    </message>
    <message>
        <source>The goal could not be saved. Quit anyway?</source>
        <translation>No se ha podido guardar el objetivo. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Close &amp;List </source>
        <translation>Cerrar &amp;lista </translation>
    </message>
    <message>
        <source>Print listbox. Prepare printer.</source>
        <translation>Imprimir la lista. Prepare la impresora.</translation>
    </message>
    <message>
        <source>You are about to print the list. Continue?...</source>
        <translation>Va a imprimir la lista. ¿Continuar?...</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>the title of an error box</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Error al imprimir el texto.</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Last menstrual cycle&apos;s parameters</source>
        <translation>Parámetros del último ciclo menstrual</translation>
    </message>
    <message>
        <source>First menstruation day date:</source>
        <translation>Primer día de la regla:</translation>
    </message>
    <message>
        <source>Menstrual period length:</source>
        <translation>Duración de la regla:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Cycle length:</source>
        <translation>Duración ciclo:</translation>
    </message>
    <message>
        <source>Luteal phase length:</source>
        <translation>Duración fase lútea:</translation>
    </message>
    <message>
        <source>Immediate help see bar below. Hover with mouse over components.</source>
        <translation>Ayuda inmediata en la barra de abajo. Pase el ratón sobre los controles.</translation>
    </message>
    <message>
        <source>menstrual period length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase menstrual period length&quot;</extracomment>
        <translation>duración de la regla</translation>
    </message>
    <message>
        <source>cycle length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase cycle length&quot;</extracomment>
        <translation>duración del ciclo</translation>
    </message>
    <message>
        <source>luteal phase length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase luteal phase length&quot;</extracomment>
        <translation>duración de la fase lútea</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <extracomment>%1 is a number of days</extracomment>
        <translation>Valor predeterminado: %1</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation> Ay&amp;uda</translation>
    </message>
    <message>
        <source> &amp;Apply changes</source>
        <translation> &amp;Aplicar cambios</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>First menstruation date to the last menstruation day inclusive</source>
        <translation>Del primer al último día de la menstruación, ambos incluidos</translation>
    </message>
    <message>
        <source>From the first menstruation day to the day before next menstruation</source>
        <translation>Desde el primer día de la menstruación hasta el día anterior a la siguiente</translation>
    </message>
    <message>
        <source>Do not change this value (%1) unless you know what you are doing.</source>
        <extracomment>%1 is the luteal phase&apos;s usual length in days</extracomment>
        <translation>No cambie este valor (%1) salvo que sepa lo que hace.</translation>
    </message>
    <message>
        <source>Cycles will be recalculated by this date</source>
        <translation>Los ciclos se calcularán de nuevo a partir de esta fecha</translation>
    </message>
    <message>
        <source>More help on this form</source>
        <translation>Más ayuda sobre este cuadro de diálogo</translation>
    </message>
    <message>
        <source>Apply and save the new settings. Then click close</source>
        <translation>Aplicar y guardar los nuevos ajustes. Después haga clic en Cerrar</translation>
    </message>
    <message>
        <source>Close this form. Return to Calendar</source>
        <translation>Cerrar este cuadro de diálogo. Volver al calendario</translation>
    </message>
</context>
<context>
    <name>WidgetSupportText</name>
    <message>
        <source>Zindara ran out of memory and could not finish this action</source>
        <translation>Zindara se quedó sin memoria y no pudo terminar esta acción</translation>
    </message>
    <message>
        <source>Zindara could not finish this action because of an internal error</source>
        <translation>Zindara no pudo terminar esta acción por un error interno</translation>
    </message>
</context>
</TS>
