<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalendarExportText</name>
    <message>
        <source>%1 (the prognosis ends here)</source>
        <extracomment>%1 is what the event stands for, such as fertile days.</extracomment>
        <translation>%1 (aquí termina el pronóstico)</translation>
    </message>
    <message>
        <source>no prognosis from this day on</source>
        <translation>sin pronóstico desde este día</translation>
    </message>
    <message>
        <source>Zindara computed no prognosis for this day and the days after it: any of them may be fertile. Export again for the days from here on.</source>
        <translation>Zindara no ha calculado ningún pronóstico para este día ni para los siguientes: cualquiera de ellos puede ser fértil. Vuelva a exportar para los días a partir de aquí.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 no es una fecha válida</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option&apos;s name, %4 the value given to it.</extracomment>
        <translation>--%1 admite un número entero de %2 a %3, no %4</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>Unexpected argument %1</source>
        <translation>Argumento inesperado %1</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <extracomment>%1 lists the formats, such as text|json; %2 is the value given.</extracomment>
        <translation>--format admite %1, no %2</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Hoy:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Día seleccionado:  %1</translation>
    </message>
    <message>
        <source>The file&apos;s name ends in .ics (a calendar) or .pdf (a report): %1</source>
        <translation>El nombre del archivo debe terminar en .ics (un calendario) o .pdf (un informe): %1</translation>
    </message>
    <message>
        <source>--reminder is for a calendar file (.ics)</source>
        <translation>--reminder es para un archivo de calendario (.ics)</translation>
    </message>
    <message>
        <source>The PDF report needs Qt Gui, which this start did not load</source>
        <translation>El informe PDF necesita Qt Gui, que este inicio no ha cargado</translation>
    </message>
    <message>
        <source>The prognosis was written to %1; its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 is the file written, %2 why the settings file refused.</extracomment>
        <translation>El pronóstico se ha escrito en %1; su carpeta y sus opciones no se han podido recordar para la próxima exportación: %2</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opción desconocida %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Orden desconocida %1</translation>
    </message>
    <message>
        <source>Try &apos;zindara --help&apos;.</source>
        <translation>Pruebe &apos;zindara --help&apos;.</translation>
    </message>
    <message>
        <source>The next menstruation is expected today.</source>
        <translation>La próxima menstruación se espera hoy.</translation>
    </message>
    <message>
        <source>The next menstruation is expected tomorrow.</source>
        <translation>La próxima menstruación se espera mañana.</translation>
    </message>
    <message>
        <source>The next menstruation is expected in %1 days.</source>
        <translation>La próxima menstruación se espera dentro de %1 días.</translation>
    </message>
    <message>
        <source>Menstruation due on %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Menstruación prevista el %1</translation>
    </message>
    <message>
        <source>Fertile days from %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Días fértiles desde el %1</translation>
    </message>
    <message>
        <source>The fertile days are expected from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Los días fértiles se esperan del %1 al %2.</translation>
    </message>
    <message>
        <source>No session bus: the reminder was not shown</source>
        <translation>No hay bus de sesión: el recordatorio no se ha mostrado</translation>
    </message>
    <message>
        <source>No notification service on the session bus: the reminder was not shown</source>
        <translation>No hay ningún servicio de notificaciones en el bus de sesión: el recordatorio no se ha mostrado</translation>
    </message>
    <message>
        <source>The notification service refused the reminder: %1</source>
        <extracomment>%1 is the notification service&apos;s own words.</extracomment>
        <translation>El servicio de notificaciones ha rechazado el recordatorio: %1</translation>
    </message>
    <message>
        <source>Zindara could not be opened from its notification: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se ha podido abrir Zindara desde su notificación: %1</translation>
    </message>
    <message>
        <source>Open Zindara</source>
        <translation>Abrir Zindara</translation>
    </message>
    <message>
        <source>  list [--from DATE] [--days N] [--format text|tsv|json]
      The prognosis list, one line a day, from the last menstruation date or
      from DATE on, at most N lines. tsv and json give the ISO date, the day&apos;s
      code and its words.</source>
        <translation>  list [--from FECHA] [--days N] [--format text|tsv|json]
      La lista del pronóstico, una línea por día, desde la fecha de la última
      menstruación o desde FECHA, como máximo N líneas. tsv y json dan la fecha
      ISO, el código del día y sus palabras.</translation>
    </message>
    <message>
        <source>  today [--date DATE]
      What the day panel says of today, or of DATE.</source>
        <translation>  today [--date FECHA]
      Lo que el panel del día dice de hoy, o de FECHA.</translation>
    </message>
    <message>
        <source>  export FILE.ics|FILE.pdf [--reminder N|none]
      Writes the calendar file or the PDF report as the Export button does,
      replacing FILE. The calendar reminds N days (0 to 7) before each expected
      menstruation, or not at all; without --reminder, as the last export did.</source>
        <translation>  export ARCHIVO.ics|ARCHIVO.pdf [--reminder N|none]
      Escribe el archivo de calendario o el informe PDF como el botón Exportar,
      sustituyendo ARCHIVO. El calendario avisa N días (0 a 7) antes de cada
      menstruación prevista, o nunca; sin --reminder, como la última vez.</translation>
    </message>
    <message>
        <source>  history [--format text|json]
      The past first days, each cycle&apos;s length and the statistics.</source>
        <translation>  history [--format text|json]
      Los primeros días pasados, la duración de cada ciclo y las estadísticas.</translation>
    </message>
    <message>
        <source>  notify
      Shows a desktop notification when the next menstruation is due within
      the export&apos;s reminder days or, for the goal to conceive, when the fertile
      days begin; each once. Where the desktop supports it, clicking the
      notification opens zindara&apos;s window; notify then waits until the
      notification is clicked or closed, at most five minutes.</source>
        <translation>  notify
      Muestra una notificación de escritorio cuando la próxima menstruación cae
      en los días de recordatorio de la exportación o, con el objetivo de
      concebir, al empezar los días fértiles; cada una, una vez. Si el
      escritorio lo admite, un clic en ella abre la ventana de zindara;
      notify espera al clic o al cierre, como máximo cinco minutos.</translation>
    </message>
    <message>
        <source>Usage: zindara [COMMAND [OPTION...]]</source>
        <translation>Uso: zindara [ORDEN [OPCIÓN...]]</translation>
    </message>
    <message>
        <source>Without a command, zindara opens its window. A command prints what the window
shows, from the same settings file, and needs no display:</source>
        <translation>Sin una orden, zindara abre su ventana. Una orden imprime lo que muestra la
ventana, con el mismo archivo de configuración, y no necesita pantalla:</translation>
    </message>
    <message>
        <source>DATE is written as 2026-12-21 or in your locale&apos;s short date format.</source>
        <translation>FECHA se escribe como 2026-12-21 o en el formato de fecha corto de su idioma.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help.
  -v, --version  Shows the program&apos;s version.</source>
        <translation>Opciones:
  -h, --help     Muestra esta ayuda.
  -v, --version  Muestra la versión del programa.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command
line that does not read.</source>
        <translation>Estado de salida: 0 hecho, 1 un error (su frase en la salida de errores), 2 una
línea de órdenes que no se entiende.</translation>
    </message>
    <message>
        <source>The daily reminder at 09:00 is a systemd user timer, off until you turn it on:
  systemctl --user enable --now zindara-reminder.timer
and off again:
  systemctl --user disable --now zindara-reminder.timer</source>
        <translation>El aviso diario de las 09:00, un temporizador de systemd, se activa con:
  systemctl --user enable --now zindara-reminder.timer
y se desactiva con:
  systemctl --user disable --now zindara-reminder.timer</translation>
    </message>
</context>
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
    <name>EngineText</name>
    <message>
        <source>%1, %2</source>
        <extracomment>The month&apos;s caption: %1 is the month&apos;s name, %2 the year.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>No hay datos para esta fecha</translation>
    </message>
    <message>
        <source>Last period</source>
        <translation>Última regla</translation>
    </message>
    <message>
        <source>menstruation is due</source>
        <translation>menstruación prevista</translation>
    </message>
    <message>
        <source>menstruation</source>
        <translation>menstruación</translation>
    </message>
    <message>
        <source>low fertility
Small chance to conceive a girl.</source>
        <translation>Fertilidad baja
Es poco probable concebir una niña.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a girl.</source>
        <translation>Este es un día fértil
Día probable para concebir una niña.</translation>
    </message>
    <message>
        <source>Ovulation is due
You are very fertile this day
A likely day to conceive a boy.</source>
        <translation>Ovulación prevista
Es muy fértil este día
Día probable para concebir un niño.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a boy.</source>
        <translation>Este es un día fértil
Día probable para concebir un niño.</translation>
    </message>
    <message>
        <source>Low fertility
Small chance to conceive a boy.</source>
        <translation>Fertilidad baja
Es poco probable concebir un niño.</translation>
    </message>
    <message>
        <source>You are not fertile this day.</source>
        <translation>No es fértil este día.</translation>
    </message>
    <message>
        <source>A calendar method is not a reliable way to avoid pregnancy: any day, including one shown as not fertile, can lead to a pregnancy.</source>
        <translation>Un método del calendario no es una forma fiable de evitar el embarazo: cualquier día, incluso uno que aparece como no fértil, puede llevar a un embarazo.</translation>
    </message>
    <message>
        <source>The &quot;girl&quot; and &quot;boy&quot; tendency is a folk belief without scientific support.</source>
        <translation>La tendencia &quot;niña&quot; o &quot;niño&quot; es una creencia popular sin respaldo científico.</translation>
    </message>
    <message>
        <source>Unable to write to %1: the value %2 holds a line break or another control character</source>
        <extracomment>%1 is the file, %2 the value in quotes.</extracomment>
        <translation>No se puede escribir en %1: el valor %2 contiene un salto de línea u otro carácter de control</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. Its lock file %2 belongs to another user and cannot be taken over; removing that file lets the program save.</source>
        <extracomment>%1 is the file that was not written, %2 the lock file beside it.</extracomment>
        <translation>No se puede escribir en %1. Su archivo de bloqueo %2 pertenece a otro usuario y no se puede tomar; si se elimina ese archivo, el programa podrá guardar.</translation>
    </message>
    <message>
        <source>fertile days</source>
        <translation>días fértiles</translation>
    </message>
    <message>
        <source>ovulation due</source>
        <translation>ovulación prevista</translation>
    </message>
    <message>
        <source>last menstruation</source>
        <translation>última menstruación</translation>
    </message>
    <message>
        <source>low fertility (girl)</source>
        <translation>poco fértil (niña)</translation>
    </message>
    <message>
        <source>fertile day (girl)</source>
        <translation>día fértil (niña)</translation>
    </message>
    <message>
        <source>ovulation due (boy)</source>
        <translation>ovulación (niño)</translation>
    </message>
    <message>
        <source>fertile day (boy)</source>
        <translation>día fértil (niño)</translation>
    </message>
    <message>
        <source>low fertility (boy)</source>
        <translation>poco fértil (niño)</translation>
    </message>
    <message>
        <source>no prognosis</source>
        <translation>sin pronóstico</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 no es un número entero válido</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 no es una fecha válida</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not read</source>
        <extracomment>%1 is the settings file, %2 its size limit in MiB.</extracomment>
        <translation>El archivo de configuración %1 es demasiado grande (más de %2 MiB) y no se ha leído</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not changed</source>
        <translation>El archivo de configuración %1 es demasiado grande (más de %2 MiB) y no se ha cambiado</translation>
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
    <name>HistoryText</name>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>One cycle so far, of %1.</source>
        <extracomment>%1 is the cycle&apos;s length, such as 28 days.</extracomment>
        <translation>Un ciclo por ahora, de %1.</translation>
    </message>
    <message>
        <source>Over the last %1 cycles: average %2 days, shortest %3, longest %4, spread (standard deviation) %5 days.</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 26 days.</extracomment>
        <translation>En los %1 últimos ciclos: media %2 días, el más corto %3, el más largo %4, dispersión (desviación estándar) %5 días.</translation>
    </message>
    <message>
        <source>No past period is recorded yet. The history begins when you set a new menstruation date, or add a past one here.</source>
        <translation>Aún no hay ninguna regla pasada registrada. El historial empieza cuando usted fija una nueva fecha de menstruación o añade aquí una pasada.</translation>
    </message>
    <message>
        <source>By the calendar method, the fertile days of this cycle are day %1 to day %2 (shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8.</source>
        <extracomment>%1 and %2 are cycle days; %3 - %4 and %5 - %6 the calendar method&apos;s subtractions (such as 26 - 18); %7 and %8 are dates.</extracomment>
        <translation>Según el método del calendario, los días fértiles de este ciclo son del día %1 al día %2 (ciclo más corto %3 - %4, ciclo más largo %5 - %6): del %7 al %8.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycle is needed.</source>
        <extracomment>%1 is the number of cycles the method needs, %2 how many are still missing.</extracomment>
        <translation>El método del calendario necesita al menos %1 ciclos; falta %2 ciclo más.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycles are needed.</source>
        <translation>El método del calendario necesita al menos %1 ciclos; faltan %2 ciclos más.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected on day %1 of this cycle, after cycles of %2: %3.</source>
        <extracomment>%1 is a cycle day, %2 a cycle length such as 28 days, %3 a date.</extracomment>
        <translation>Su próxima menstruación se espera el día %1 de este ciclo, tras ciclos de %2: %3.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected from day %1 to day %2 of this cycle, after your shortest and your longest cycle: %3 to %4.</source>
        <extracomment>%1 and %2 are cycle days, %3 and %4 dates.</extracomment>
        <translation>Su próxima menstruación se espera entre el día %1 y el día %2 de este ciclo, según su ciclo más corto y su ciclo más largo: del %3 al %4.</translation>
    </message>
    <message>
        <source>Use the average cycle length</source>
        <translation>Usar la duración media del ciclo</translation>
    </message>
    <message>
        <source>Your last %1 cycles averaged %2 days, and your cycle length setting is %3. Use %4 as your cycle length?</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 28 days.</extracomment>
        <translation>Sus %1 últimos ciclos duraron de media %2 días, y su ajuste de duración del ciclo es %3. ¿Usar %4 como su duración del ciclo?</translation>
    </message>
    <message>
        <source>gap, %1</source>
        <extracomment>A gap in the history, too long to be one cycle; %1 is its length, such as 90 days.</extracomment>
        <translation>hueco, %1</translation>
    </message>
    <message>
        <source>%1 gap of more than %2 days is not a cycle: the statistics and the chart leave it out.</source>
        <translation>%1 hueco de más de %2 días no es un ciclo: las estadísticas y la gráfica lo excluyen.</translation>
    </message>
    <message>
        <source>%1 gaps of more than %2 days are not cycles: the statistics and the chart leave them out.</source>
        <translation>%1 huecos de más de %2 días no son ciclos: las estadísticas y la gráfica los excluyen.</translation>
    </message>
    <message>
        <source>Your settings did not load from the settings file, so the history cannot be shown or changed: it depends on them. Once they load without an error, open this window again.</source>
        <translation>Sus ajustes no se han cargado del archivo de configuración, así que el historial no se puede mostrar ni cambiar: depende de ellos. Cuando se carguen sin errores, vuelva a abrir esta ventana.</translation>
    </message>
    <message>
        <source>current, day %1</source>
        <extracomment>The cycle going on; %1 is the number of today&apos;s day in it.</extracomment>
        <translation>actual, día %1</translation>
    </message>
    <message>
        <source>1 line of the history in the settings file was skipped; it stays in the file as it is.</source>
        <translation>Se ha omitido 1 línea del historial en el archivo de configuración; sigue en él sin cambios.</translation>
    </message>
    <message>
        <source>%1 lines of the history in the settings file were skipped; they stay in the file as they are.</source>
        <translation>Se han omitido %1 líneas del historial en el archivo de configuración; siguen en él sin cambios.</translation>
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
    <name>JournalText</name>
    <message>
        <source>Unable to read from %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is damaged.</source>
        <translation>No se puede leer el diario %1: el archivo está dañado.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: it is not a file.</source>
        <translation>No se puede leer el diario %1: no es un archivo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: this user may not read it.</source>
        <translation>No se puede leer el diario %1: este usuario no tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is empty.</source>
        <translation>No se puede leer el diario %1: el archivo está vacío.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is not a database.</source>
        <translation>No se puede leer el diario %1: el archivo no es una base de datos.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is another program&apos;s database.</source>
        <translation>No se puede leer el diario %1: el archivo es la base de datos de otro programa.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file cannot be opened.</source>
        <translation>No se puede leer el diario %1: el archivo no se puede abrir.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of Zindara: it can be read but not changed.</source>
        <translation>El diario %1 lo escribió una versión más reciente de Zindara: se puede leer, pero no cambiar.</translation>
    </message>
    <message>
        <source>The journal keeps days of the years 1 to 9999 only</source>
        <translation>El diario solo guarda días de los años 1 a 9999</translation>
    </message>
    <message>
        <source>A temperature lies between 34.00 and 42.00 °C</source>
        <translation>Una temperatura está entre 34,00 y 42,00 °C</translation>
    </message>
    <message>
        <source>A temperature&apos;s time is kept in hours and minutes</source>
        <translation>La hora de una temperatura se guarda en horas y minutos</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Una nota admite como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The journal %1 cannot be brought up to this version of Zindara: unable to write to it.</source>
        <translation>El diario %1 no se puede actualizar a esta versión de Zindara: no se puede escribir en él.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s bleeding</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>spotting</source>
        <translation>manchado</translation>
    </message>
    <message>
        <source>light</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moderado</translation>
    </message>
    <message>
        <source>heavy</source>
        <translation>abundante</translation>
    </message>
    <message>
        <source>illness</source>
        <translation>enfermedad</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>consumo de alcohol</translation>
    </message>
    <message>
        <source>short or broken sleep</source>
        <translation>dormir poco o mal</translation>
    </message>
    <message>
        <source>other</source>
        <translation>otro motivo</translation>
    </message>
    <message>
        <source>dry</source>
        <translation>seco</translation>
    </message>
    <message>
        <source>nothing felt or seen</source>
        <translation>nada sentido ni visto</translation>
    </message>
    <message>
        <source>moist</source>
        <translation>húmedo</translation>
    </message>
    <message>
        <source>creamy</source>
        <translation>cremoso</translation>
    </message>
    <message>
        <source>clear and stretchy</source>
        <translation>transparente, elástico</translation>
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
        <translation>ninguno</translation>
    </message>
    <message>
        <source>mild</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderado</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>intenso</translation>
    </message>
    <message>
        <source>cramps</source>
        <translation>cólicos</translation>
    </message>
    <message>
        <source>headache</source>
        <translation>cabeza</translation>
    </message>
    <message>
        <source>breasts</source>
        <translation>pechos</translation>
    </message>
    <message>
        <source>back</source>
        <translation>espalda</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bueno</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>tranquilo</translation>
    </message>
    <message>
        <source>tired</source>
        <translation>cansado</translation>
    </message>
    <message>
        <source>irritable</source>
        <translation>irritado</translation>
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
        <translation>no</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>con protección</translation>
    </message>
    <message>
        <source>unprotected</source>
        <translation>sin protección</translation>
    </message>
    <message>
        <source>no bleeding</source>
        <translation>sin sangrado</translation>
    </message>
    <message>
        <source>light bleeding</source>
        <translation>sangrado leve</translation>
    </message>
    <message>
        <source>medium bleeding</source>
        <translation>sangrado moderado</translation>
    </message>
    <message>
        <source>heavy bleeding</source>
        <translation>sangrado abundante</translation>
    </message>
    <message>
        <source>pain</source>
        <translation>dolor</translation>
    </message>
    <message>
        <source>no pain</source>
        <translation>sin dolor</translation>
    </message>
    <message>
        <source>mild pain</source>
        <translation>dolor leve</translation>
    </message>
    <message>
        <source>moderate pain</source>
        <translation>dolor moderado</translation>
    </message>
    <message>
        <source>severe pain</source>
        <translation>dolor intenso</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is the pain, such as mild pain; %2 its places, such as cramps, back.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no sex</source>
        <translation>sin relaciones sexuales</translation>
    </message>
    <message>
        <source>protected sex</source>
        <translation>relaciones con protección</translation>
    </message>
    <message>
        <source>unprotected sex</source>
        <translation>relaciones sin protección</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>taken at %1</source>
        <extracomment>%1 is the time a temperature was taken; its reading is missing.</extracomment>
        <translation>tomada a las %1</translation>
    </message>
    <message>
        <source>disturbed: %1</source>
        <extracomment>%1 is what disturbed the temperature reading, such as alcohol.</extracomment>
        <translation>alterada: %1</translation>
    </message>
    <message>
        <source>mucus: %1</source>
        <translation>moco: %1</translation>
    </message>
    <message>
        <source>mood: %1</source>
        <translation>humor: %1</translation>
    </message>
    <message>
        <source>note</source>
        <comment>the day has a note</comment>
        <translation>nota</translation>
    </message>
    <message>
        <source>%1 so far</source>
        <extracomment>A period still going on; %1 is its length so far, such as 2 days.</extracomment>
        <translation>%1 por ahora</translation>
    </message>
    <message>
        <source>Your journal records no period yet: the days of light bleeding or stronger from a first day on are its length.</source>
        <translation>Su diario aún no registra ninguna regla: su duración son los días seguidos de sangrado leve o más fuerte a partir de un primer día.</translation>
    </message>
    <message>
        <source>One period in your journal so far, of %1.</source>
        <extracomment>%1 is the period&apos;s length, such as 5 days.</extracomment>
        <translation>Por ahora, una regla en su diario, de %1.</translation>
    </message>
    <message>
        <source>Over the last %1 periods in your journal: average %2 days.</source>
        <extracomment>%1 is the number of periods, %2 their average length.</extracomment>
        <translation>En las %1 últimas reglas de su diario: media de %2 días.</translation>
    </message>
    <message>
        <source>The cover line, the highest of the six readings before it, is at %1.</source>
        <extracomment>%1 is a temperature, such as 36.55 °C.</extracomment>
        <translation>La línea de base, la más alta de las seis mediciones anteriores, está en %1.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading.</source>
        <translation>Ascenso de la temperatura confirmado el %1: por la tarde de la tercera medición más alta.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the fourth higher reading, as the third stayed below %2.</source>
        <extracomment>%1 is a date, %2 a temperature.</extracomment>
        <translation>Ascenso de la temperatura confirmado el %1: por la tarde de la cuarta medición más alta, ya que la tercera quedó por debajo de %2.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading; the reading of %2 fell back to the cover line and is not counted.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Ascenso de la temperatura confirmado el %1: por la tarde de la tercera medición más alta; la del %2 volvió a la línea de base y no se cuenta.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated yet: it needs nine undisturbed readings, six low and three higher, and this cycle has %1.</source>
        <extracomment>%1 is the number of undisturbed readings the cycle has.</extracomment>
        <translation>El ascenso de la temperatura aún no se puede evaluar: necesita nueve mediciones no alteradas, seis bajas y tres más altas, y este ciclo tiene %1.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated: no temperature is recorded on %1, among the readings it would rest on.</source>
        <translation>El ascenso de la temperatura no se puede evaluar: no hay ninguna temperatura registrada el %1, entre las mediciones en las que se basaría.</translation>
    </message>
    <message>
        <source>No temperature rise in this cycle so far: no three readings are higher than the six before them.</source>
        <translation>Por ahora no hay ascenso de la temperatura en este ciclo: no hay tres mediciones más altas que las seis anteriores.</translation>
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
    <name>ReportText</name>
    <message>
        <source>temperature</source>
        <translation>temperatura</translation>
    </message>
    <message>
        <source>disturbed, left out</source>
        <extracomment>A reading drawn as a ring: disturbed, so left out of the evaluation.</extracomment>
        <translation>alterada, excluida</translation>
    </message>
    <message>
        <source>cover line</source>
        <translation>línea de base</translation>
    </message>
    <message>
        <source>rise confirmed</source>
        <translation>ascenso confirmado</translation>
    </message>
    <message>
        <source>Mucus: %1</source>
        <extracomment>%1 lists each mucus symbol with its words, such as d dry, m moist.</extracomment>
        <translation>Moco: %1</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Sangrado</translation>
    </message>
    <message>
        <source>Mucus</source>
        <translation>Moco</translation>
    </message>
    <message>
        <source>Day</source>
        <extracomment>The row of the cycle days.
----------
The column of the cycle days.</extracomment>
        <translation>Día</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Dolor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The journal could not be read: %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>No se ha podido leer el diario: %1</translation>
    </message>
    <message>
        <source>Journal: the cycle from %1 to %2 (%3 days)</source>
        <extracomment>%1 and %2 are dates, %3 the cycle&apos;s length in days.</extracomment>
        <translation>Diario: el ciclo del %1 al %2 (%3 días)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>%1, disturbed: %2</source>
        <extracomment>%1 is a temperature reading, %2 what disturbed it, such as alcohol.</extracomment>
        <translation>%1, alterada: %2</translation>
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
        <translation>Menstruación</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Días fértiles</translation>
    </message>
    <message>
        <source>Expected ovulation</source>
        <translation>Ovulación prevista</translation>
    </message>
    <message>
        <source>No prognosis</source>
        <translation>Sin pronóstico</translation>
    </message>
    <message>
        <source>Cycle prognosis from %1</source>
        <extracomment>%1 is the last menstruation date.</extracomment>
        <translation>Pronóstico del ciclo a partir del %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Menstruation %1</source>
        <extracomment>%1 is a length such as 5 days.</extracomment>
        <translation>Menstruación %1</translation>
    </message>
    <message>
        <source>Cycle %1</source>
        <extracomment>%1 is a length such as 28 days.</extracomment>
        <translation>Ciclo %1</translation>
    </message>
    <message>
        <source>Luteal phase %1</source>
        <extracomment>%1 is a length such as 14 days.</extracomment>
        <translation>Fase lútea %1</translation>
    </message>
    <message>
        <source>Goal: conceive</source>
        <translation>Objetivo: concebir</translation>
    </message>
    <message>
        <source>Goal: avoid pregnancy</source>
        <translation>Objetivo: evitar el embarazo</translation>
    </message>
    <message>
        <source>Expected ovulation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Ovulación prevista %1</translation>
    </message>
    <message>
        <source>Expected menstruation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Menstruación prevista %1</translation>
    </message>
    <message>
        <source>not within the prognosis</source>
        <translation>fuera del pronóstico</translation>
    </message>
    <message>
        <source>Prognosis by day</source>
        <translation>Pronóstico por días</translation>
    </message>
    <message>
        <source>Prognosis by day, continued</source>
        <translation>Pronóstico por días (continuación)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Unable to create the PDF report</source>
        <translation>No se puede crear el informe PDF</translation>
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
        <translation>Ayuda en la barra de abajo: pase el ratón por los controles.</translation>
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
