<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalendarExportText</name>
    <message>
        <source>%1 (the prognosis ends here)</source>
        <extracomment>%1 is what the event stands for, such as fertile days.</extracomment>
        <translation>%1 (a previsão termina aqui)</translation>
    </message>
    <message>
        <source>no prognosis from this day on</source>
        <translation>sem previsão a partir deste dia</translation>
    </message>
    <message>
        <source>Zindara computed no prognosis for this day and the days after it: any of them may be fertile. Export again for the days from here on.</source>
        <translation>O Zindara não calculou previsão para este dia nem para os seguintes: qualquer um deles pode ser fértil. Exporte de novo para os dias a partir daqui.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 não é uma data válida</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <extracomment>%1 is an option&apos;s name, %4 the value given to it.</extracomment>
        <translation>--%1 aceita um número inteiro de %2 a %3, não %4</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <extracomment>%1 is the command.</extracomment>
        <translation>%1 precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>Unexpected argument %1</source>
        <translation>Argumento inesperado %1</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <extracomment>%1 lists the formats, such as text|json; %2 is the value given.</extracomment>
        <translation>--format aceita %1, não %2</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Hoje:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Dia selecionado:  %1</translation>
    </message>
    <message>
        <source>The file&apos;s name ends in .ics (a calendar) or .pdf (a report): %1</source>
        <translation>O nome do arquivo deve terminar em .ics (um calendário) ou .pdf (um relatório): %1</translation>
    </message>
    <message>
        <source>--reminder is for a calendar file (.ics)</source>
        <translation>--reminder é para um arquivo de calendário (.ics)</translation>
    </message>
    <message>
        <source>The PDF report needs Qt Gui, which this start did not load</source>
        <translation>O relatório PDF precisa do Qt Gui, que esta execução não carregou</translation>
    </message>
    <message>
        <source>The prognosis was written to %1; its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 is the file written, %2 why the settings file refused.</extracomment>
        <translation>A previsão foi gravada em %1; a pasta e as escolhas desta exportação não puderam ser lembradas para a próxima: %2</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opção desconhecida %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Comando desconhecido %1</translation>
    </message>
    <message>
        <source>Try &apos;zindara --help&apos;.</source>
        <translation>Experimente &apos;zindara --help&apos;.</translation>
    </message>
    <message>
        <source>The next menstruation is expected today.</source>
        <translation>A próxima menstruação é esperada para hoje.</translation>
    </message>
    <message>
        <source>The next menstruation is expected tomorrow.</source>
        <translation>A próxima menstruação é esperada para amanhã.</translation>
    </message>
    <message>
        <source>The next menstruation is expected in %1 days.</source>
        <translation>A próxima menstruação é esperada daqui a %1 dias.</translation>
    </message>
    <message>
        <source>Menstruation due on %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Menstruação prevista para %1</translation>
    </message>
    <message>
        <source>Fertile days from %1</source>
        <extracomment>%1 is a date.</extracomment>
        <translation>Dias férteis a partir de %1</translation>
    </message>
    <message>
        <source>The fertile days are expected from %1 to %2.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Os dias férteis são esperados de %1 a %2.</translation>
    </message>
    <message>
        <source>No session bus: the reminder was not shown</source>
        <translation>Sem barramento de sessão: o lembrete não foi mostrado</translation>
    </message>
    <message>
        <source>No notification service on the session bus: the reminder was not shown</source>
        <translation>Nenhum serviço de notificações no barramento de sessão: o lembrete não foi mostrado</translation>
    </message>
    <message>
        <source>The notification service refused the reminder: %1</source>
        <extracomment>%1 is the notification service&apos;s own words.</extracomment>
        <translation>O serviço de notificações recusou o lembrete: %1</translation>
    </message>
    <message>
        <source>Zindara could not be opened from its notification: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>O Zindara não pôde ser aberto pela sua notificação: %1</translation>
    </message>
    <message>
        <source>Open Zindara</source>
        <translation>Abrir o Zindara</translation>
    </message>
    <message>
        <source>  list [--from DATE] [--days N] [--format text|tsv|json]
      The prognosis list, one line a day, from the last menstruation date or
      from DATE on, at most N lines. tsv and json give the ISO date, the day&apos;s
      code and its words.</source>
        <translation>  list [--from DATA] [--days N] [--format text|tsv|json]
      A lista de previsão, uma linha por dia, da data da última menstruação
      ou de DATA em diante, no máximo N linhas. tsv e json dão a data ISO, o
      código do dia e as suas palavras.</translation>
    </message>
    <message>
        <source>  today [--date DATE]
      What the day panel says of today, or of DATE.</source>
        <translation>  today [--date DATA]
      O que o painel do dia diz de hoje, ou de DATA.</translation>
    </message>
    <message>
        <source>  export FILE.ics|FILE.pdf [--reminder N|none]
      Writes the calendar file or the PDF report as the Export button does,
      replacing FILE. The calendar reminds N days (0 to 7) before each expected
      menstruation, or not at all; without --reminder, as the last export did.</source>
        <translation>  export ARQUIVO.ics|ARQUIVO.pdf [--reminder N|none]
      Grava o arquivo de calendário ou o relatório PDF como o botão Exportar,
      substituindo ARQUIVO. O calendário lembra N dias (0 a 7) antes de cada
      menstruação prevista, ou nunca; sem --reminder, como na última exportação.</translation>
    </message>
    <message>
        <source>  history [--format text|json]
      The past first days, each cycle&apos;s length and the statistics.</source>
        <translation>  history [--format text|json]
      Os primeiros dias passados, a duração de cada ciclo e as estatísticas.</translation>
    </message>
    <message>
        <source>  notify
      Shows a desktop notification when the next menstruation is due within
      the export&apos;s reminder days or, for the goal to conceive, when the fertile
      days begin; each once. Where the desktop supports it, clicking the
      notification opens zindara&apos;s window; notify then waits until the
      notification is clicked or closed, at most five minutes.</source>
        <translation>  notify
      Mostra uma notificação na área de trabalho quando a próxima menstruação
      está prevista nos dias de lembrete da exportação ou, com o objetivo de
      conceber, quando começam os dias férteis; uma vez cada. Onde possível,
      clicar na notificação abre a janela do zindara; notify então espera o
      clique ou o fechamento da notificação, no máximo cinco minutos.</translation>
    </message>
    <message>
        <source>Usage: zindara [COMMAND [OPTION...]]</source>
        <translation>Uso: zindara [COMANDO [OPÇÃO...]]</translation>
    </message>
    <message>
        <source>Without a command, zindara opens its window. A command prints what the window
shows, from the same settings file, and needs no display:</source>
        <translation>Sem comando, o zindara abre a sua janela. Um comando imprime o que a janela
mostra, a partir do mesmo arquivo de configurações, e não precisa de tela:</translation>
    </message>
    <message>
        <source>DATE is written as 2026-12-21 or in your locale&apos;s short date format.</source>
        <translation>DATA se escreve como 2026-12-21 ou no formato de data curta do seu idioma.</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help.
  -v, --version  Shows the program&apos;s version.</source>
        <translation>Opções:
  -h, --help     Mostra esta ajuda.
  -v, --version  Mostra a versão do programa.</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 an error (its sentence on standard error), 2 a command
line that does not read.</source>
        <translation>Status de saída: 0 concluído, 1 um erro (com a sua frase na saída de erro),
2 uma linha de comando que não pode ser lida.</translation>
    </message>
    <message>
        <source>The daily reminder at 09:00 is a systemd user timer, off until you turn it on:
  systemctl --user enable --now zindara-reminder.timer
and off again:
  systemctl --user disable --now zindara-reminder.timer</source>
        <translation>O lembrete diário das 09:00 é um timer do systemd, desligado até você ligá-lo:
  systemctl --user enable --now zindara-reminder.timer
e para desligá-lo de novo:
  systemctl --user disable --now zindara-reminder.timer</translation>
    </message>
</context>
<context>
    <name>ControlsText</name>
    <message>
        <source>Date is less than minimum of %1</source>
        <translation>A data é anterior ao mínimo de %1</translation>
    </message>
    <message>
        <source>Date exceeds maximum of %1</source>
        <translation>A data passa do máximo de %1</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>hoje</translation>
    </message>
    <message>
        <source>selected</source>
        <extracomment>said of a calendar day, after what the day brings</extracomment>
        <translation>selecionado</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <extracomment>the name of a number field&apos;s up arrow; %1 is what the field holds</extracomment>
        <translation>Aumentar %1</translation>
    </message>
    <message>
        <source>Decrease %1</source>
        <extracomment>the name of a number field&apos;s down arrow; %1 is what the field holds</extracomment>
        <translation>Diminuir %1</translation>
    </message>
    <message>
        <source>Hover with mouse over components for immediate help</source>
        <translation>Passe o mouse sobre os controles para ajuda imediata</translation>
    </message>
    <message>
        <source>Immediate help</source>
        <translation>Ajuda imediata</translation>
    </message>
</context>
<context>
    <name>CycleChartWindow</name>
    <message>
        <source>Cervical mucus along the top:</source>
        <translation>Muco cervical no alto:</translation>
    </message>
    <message>
        <source>Cycle from %1, running: day %2</source>
        <extracomment>%1 is the cycle&apos;s first day, %2 the number of the day today is in it.</extracomment>
        <translation>Ciclo desde %1, em curso: dia %2</translation>
    </message>
    <message>
        <source>Cycle from %1 to %2: %3 days</source>
        <extracomment>%1 and %2 are the cycle&apos;s first and last day, %3 its length.</extracomment>
        <translation>Ciclo de %1 a %2: %3 dias</translation>
    </message>
    <message>
        <source>Cycle chart</source>
        <translation>Gráfico do ciclo</translation>
    </message>
    <message>
        <source>Your temperatures, bleeding and mucus in this cycle</source>
        <translation>Suas temperaturas, sangramento e muco neste ciclo</translation>
    </message>
    <message>
        <source>Chart of the cycle&apos;s temperatures</source>
        <translation>Gráfico das temperaturas do ciclo</translation>
    </message>
    <message>
        <source>The temperature rise by the 3-over-6 rule</source>
        <translation>A elevação da temperatura pela regra dos 3 sobre 6</translation>
    </message>
    <message>
        <source>The temperature rise is information only: the prognosis, the calendar&apos;s marks and the list do not change.</source>
        <translation>A elevação da temperatura é apenas informação: a previsão, as marcações do calendário e a lista não mudam.</translation>
    </message>
    <message>
        <source>What neither the calendar nor the chart can tell you</source>
        <translation>O que nem o calendário nem o gráfico podem dizer a você</translation>
    </message>
    <message>
        <source>&amp;Previous cycle</source>
        <translation>Ciclo &amp;anterior</translation>
    </message>
    <message>
        <source>Show the cycle before</source>
        <translation>Mostrar o ciclo anterior</translation>
    </message>
    <message>
        <source>&amp;Next cycle</source>
        <translation>&amp;Próximo ciclo</translation>
    </message>
    <message>
        <source>Show the cycle after</source>
        <translation>Mostrar o ciclo seguinte</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> A&amp;juda</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Mais ajuda sobre esta janela</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>Fechar esta janela</translation>
    </message>
    <message>
        <source>The cycle shown, from its first day in the history of your periods</source>
        <translation>O ciclo exibido, a partir do seu primeiro dia no histórico das suas menstruações</translation>
    </message>
    <message>
        <source>Hollow points are disturbed readings, left out; the dashed line is the cover line</source>
        <translation>Pontos vazados são medições alteradas, deixadas de fora; a linha tracejada é a linha de cobertura</translation>
    </message>
    <message>
        <source>Three readings over the six before them, as the symptothermal methods count them</source>
        <translation>Três medições acima das seis anteriores, como os métodos sintotérmicos as contam</translation>
    </message>
    <message>
        <source>The symbols of the cervical mucus along the chart&apos;s top</source>
        <translation>Os símbolos do muco cervical no alto do gráfico</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Leia isto antes de confiar em qualquer dia fértil</translation>
    </message>
    <message>
        <source>Show the cycle before this one</source>
        <translation>Mostrar o ciclo antes deste</translation>
    </message>
    <message>
        <source>Show the cycle after this one</source>
        <translation>Mostrar o ciclo depois deste</translation>
    </message>
    <message>
        <source>No cycle to show</source>
        <translation>Nenhum ciclo para mostrar</translation>
    </message>
    <message>
        <source>The history of your periods holds no cycle of the journal yet.</source>
        <translation>O histórico das suas menstruações ainda não tem nenhum ciclo do diário.</translation>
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
        <translation>Linha de cobertura</translation>
    </message>
    <message>
        <source>Rise confirmed</source>
        <translation>Elevação confirmada</translation>
    </message>
    <message>
        <source>Cycle day and date</source>
        <translation>Dia do ciclo e data</translation>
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
        <translation>Sem dados para esta data</translation>
    </message>
    <message>
        <source>Last period</source>
        <translation>Última menstruação</translation>
    </message>
    <message>
        <source>menstruation is due</source>
        <translation>menstruação prevista</translation>
    </message>
    <message>
        <source>menstruation</source>
        <translation>menstruação</translation>
    </message>
    <message>
        <source>low fertility
Small chance to conceive a girl.</source>
        <translation>baixa fertilidade
Pouca chance de conceber uma menina.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a girl.</source>
        <translation>Este é um dia fértil
Dia provável para uma menina.</translation>
    </message>
    <message>
        <source>Ovulation is due
You are very fertile this day
A likely day to conceive a boy.</source>
        <translation>Ovulação prevista
Você está muito fértil neste dia
Dia provável para um menino.</translation>
    </message>
    <message>
        <source>This is a fertile day
A likely day to conceive a boy.</source>
        <translation>Este é um dia fértil
Dia provável para um menino.</translation>
    </message>
    <message>
        <source>Low fertility
Small chance to conceive a boy.</source>
        <translation>Baixa fertilidade
Pouca chance de conceber um menino.</translation>
    </message>
    <message>
        <source>You are not fertile this day.</source>
        <translation>Você não está fértil neste dia.</translation>
    </message>
    <message>
        <source>A calendar method is not a reliable way to avoid pregnancy: any day, including one shown as not fertile, can lead to a pregnancy.</source>
        <translation>O método do calendário não é confiável para evitar a gravidez: qualquer dia, mesmo um mostrado como não fértil, pode levar a uma gravidez.</translation>
    </message>
    <message>
        <source>The &quot;girl&quot; and &quot;boy&quot; tendency is a folk belief without scientific support.</source>
        <translation>A tendência &quot;menina&quot; ou &quot;menino&quot; é uma crença popular sem comprovação científica.</translation>
    </message>
    <message>
        <source>Unable to write to %1: the value %2 holds a line break or another control character</source>
        <extracomment>%1 is the file, %2 the value in quotes.</extracomment>
        <translation>Não foi possível gravar em %1: o valor %2 contém uma quebra de linha ou outro caractere de controle</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
    <message>
        <source>Unable to write to %1. Its lock file %2 belongs to another user and cannot be taken over; removing that file lets the program save.</source>
        <extracomment>%1 is the file that was not written, %2 the lock file beside it.</extracomment>
        <translation>Não foi possível gravar em %1. O arquivo de bloqueio %2 pertence a outro usuário e não pode ser assumido; removendo esse arquivo, o programa volta a salvar.</translation>
    </message>
    <message>
        <source>fertile days</source>
        <translation>dias férteis</translation>
    </message>
    <message>
        <source>ovulation due</source>
        <translation>ovulação prevista</translation>
    </message>
    <message>
        <source>last menstruation</source>
        <translation>última menstruação</translation>
    </message>
    <message>
        <source>low fertility (girl)</source>
        <translation>baixa fert. (menina)</translation>
    </message>
    <message>
        <source>fertile day (girl)</source>
        <translation>dia fértil (menina)</translation>
    </message>
    <message>
        <source>ovulation due (boy)</source>
        <translation>ovulação (menino)</translation>
    </message>
    <message>
        <source>fertile day (boy)</source>
        <translation>dia fértil (menino)</translation>
    </message>
    <message>
        <source>low fertility (boy)</source>
        <translation>baixa fert. (menino)</translation>
    </message>
    <message>
        <source>no prognosis</source>
        <translation>sem previsão</translation>
    </message>
    <message>
        <source>%1 is not a valid integer value</source>
        <translation>%1 não é um número inteiro válido</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 não é uma data válida</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not read</source>
        <extracomment>%1 is the settings file, %2 its size limit in MiB.</extracomment>
        <translation>O arquivo de configurações %1 é grande demais (mais de %2 MiB) e não foi lido</translation>
    </message>
    <message>
        <source>The settings file %1 is too large (more than %2 MiB) and was not changed</source>
        <translation>O arquivo de configurações %1 é grande demais (mais de %2 MiB) e não foi alterado</translation>
    </message>
</context>
<context>
    <name>ExportFlow</name>
    <message>
        <source>Export the prognosis</source>
        <translation>Exportar a previsão</translation>
    </message>
    <message>
        <source>%1.

Its folder and choices could not be remembered for the next export: %2</source>
        <extracomment>%1 says what was written where, %2 why the settings file refused the write.</extracomment>
        <translation>%1.

A pasta e as escolhas desta exportação não puderam ser lembradas para a próxima: %2</translation>
    </message>
    <message>
        <source>
Importing the next calendar export may add its events beside these instead of replacing them.</source>
        <translation>
Ao importar a próxima exportação de calendário, os eventos dela podem aparecer ao lado destes em vez de substituí-los.</translation>
    </message>
    <message>
        <source>There is no prognosis to export</source>
        <translation>Não há previsão para exportar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The journal was written to %1</source>
        <translation>O diário foi gravado em %1</translation>
    </message>
    <message>
        <source>The prognosis was written to %1</source>
        <translation>A previsão foi gravada em %1</translation>
    </message>
    <message>
        <source>Calendar (*.ics)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Calendário (*.ics)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Journal (*.csv)</source>
        <extracomment>A filter of the file dialog: the pattern in brackets stays as it is.</extracomment>
        <translation>Diário (*.csv)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Zindara Help</source>
        <translation>Ajuda do Zindara</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avançar</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.</source>
        <translation>O arquivo de ajuda %1 não pode ser aberto.</translation>
    </message>
    <message>
        <source>No help file was named.</source>
        <translation>Nenhum arquivo de ajuda foi indicado.</translation>
    </message>
    <message>
        <source>Help topic %1 is not in the help file %2.</source>
        <extracomment>%1 is the number of a help topic, %2 the help file&apos;s path</extracomment>
        <translation>O tópico de ajuda %1 não está no arquivo de ajuda %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no start page.</source>
        <translation>O arquivo de ajuda %1 não tem página inicial.</translation>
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
        <translation>%1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>One cycle so far, of %1.</source>
        <extracomment>%1 is the cycle&apos;s length, such as 28 days.</extracomment>
        <translation>Um ciclo até agora, de %1.</translation>
    </message>
    <message>
        <source>Over the last %1 cycles: average %2 days, shortest %3, longest %4, spread (standard deviation) %5 days.</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 26 days.</extracomment>
        <translation>Nos últimos %1 ciclos: média de %2 dias, o mais curto de %3, o mais longo de %4, dispersão (desvio padrão) de %5 dias.</translation>
    </message>
    <message>
        <source>No past period is recorded yet. The history begins when you set a new menstruation date, or add a past one here.</source>
        <translation>Nenhuma menstruação passada foi registrada ainda. O histórico começa quando você define uma nova data de menstruação ou adiciona uma passada aqui.</translation>
    </message>
    <message>
        <source>By the calendar method, the fertile days of this cycle are day %1 to day %2 (shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8.</source>
        <extracomment>%1 and %2 are cycle days; %3 - %4 and %5 - %6 the calendar method&apos;s subtractions (such as 26 - 18); %7 and %8 are dates.</extracomment>
        <translation>Pelo método do calendário, os dias férteis deste ciclo vão do dia %1 ao dia %2 (ciclo mais curto %3 - %4, ciclo mais longo %5 - %6): de %7 a %8.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycle is needed.</source>
        <extracomment>%1 is the number of cycles the method needs, %2 how many are still missing.</extracomment>
        <translation>O método do calendário precisa de pelo menos %1 ciclos; falta mais %2 ciclo.</translation>
    </message>
    <message>
        <source>The calendar method needs at least %1 cycles; %2 more cycles are needed.</source>
        <translation>O método do calendário precisa de pelo menos %1 ciclos; faltam mais %2 ciclos.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected on day %1 of this cycle, after cycles of %2: %3.</source>
        <extracomment>%1 is a cycle day, %2 a cycle length such as 28 days, %3 a date.</extracomment>
        <translation>A sua próxima menstruação é esperada no dia %1 deste ciclo, com ciclos de %2: %3.</translation>
    </message>
    <message>
        <source>Your next menstruation is expected from day %1 to day %2 of this cycle, after your shortest and your longest cycle: %3 to %4.</source>
        <extracomment>%1 and %2 are cycle days, %3 and %4 dates.</extracomment>
        <translation>A sua próxima menstruação é esperada do dia %1 ao dia %2 deste ciclo, pelo seu ciclo mais curto e pelo mais longo: de %3 a %4.</translation>
    </message>
    <message>
        <source>Use the average cycle length</source>
        <translation>Usar a duração média do ciclo</translation>
    </message>
    <message>
        <source>Your last %1 cycles averaged %2 days, and your cycle length setting is %3. Use %4 as your cycle length?</source>
        <extracomment>%1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as 28 days.</extracomment>
        <translation>Os seus últimos %1 ciclos tiveram em média %2 dias, e o seu ajuste de duração do ciclo é de %3. Usar %4 como a sua duração do ciclo?</translation>
    </message>
    <message>
        <source>gap, %1</source>
        <extracomment>A gap in the history, too long to be one cycle; %1 is its length, such as 90 days.</extracomment>
        <translation>lacuna, %1</translation>
    </message>
    <message>
        <source>%1 gap of more than %2 days is not a cycle: the statistics and the chart leave it out.</source>
        <translation>%1 lacuna de mais de %2 dias não é um ciclo: as estatísticas e o gráfico a deixam de fora.</translation>
    </message>
    <message>
        <source>%1 gaps of more than %2 days are not cycles: the statistics and the chart leave them out.</source>
        <translation>%1 lacunas de mais de %2 dias não são ciclos: as estatísticas e o gráfico as deixam de fora.</translation>
    </message>
    <message>
        <source>Your settings did not load from the settings file, so the history cannot be shown or changed: it depends on them. Once they load without an error, open this window again.</source>
        <translation>Os seus ajustes não foram carregados do arquivo de configurações, por isso o histórico não pode ser mostrado nem alterado: ele depende deles. Quando eles carregarem sem erro, abra esta janela de novo.</translation>
    </message>
    <message>
        <source>current, day %1</source>
        <extracomment>The cycle going on; %1 is the number of today&apos;s day in it.</extracomment>
        <translation>atual, dia %1</translation>
    </message>
    <message>
        <source>1 line of the history in the settings file was skipped; it stays in the file as it is.</source>
        <translation>1 linha do histórico no arquivo de configurações foi pulada; ela fica no arquivo como está.</translation>
    </message>
    <message>
        <source>%1 lines of the history in the settings file were skipped; they stay in the file as they are.</source>
        <translation>%1 linhas do histórico no arquivo de configurações foram puladas; elas ficam no arquivo como estão.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>Cycle length</source>
        <translation>Duração do ciclo</translation>
    </message>
    <message>
        <source>Cycle length setting</source>
        <translation>Ajuste da duração do ciclo</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The title of the axis of the cycle lengths.</extracomment>
        <translation>Dias</translation>
    </message>
    <message>
        <source>History of your periods</source>
        <translation>Histórico das menstruações</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primeiro dia</translation>
    </message>
    <message>
        <source>Cycle</source>
        <extracomment>A column: the length of the cycle begun on the first day.</extracomment>
        <translation>Ciclo</translation>
    </message>
    <message>
        <source>Period</source>
        <extracomment>A column: the bleeding days of the period.</extracomment>
        <translation>Menstruação</translation>
    </message>
    <message>
        <source>Your past periods, newest first</source>
        <translation>Suas menstruações passadas, da mais recente para a mais antiga</translation>
    </message>
    <message>
        <source>Past periods</source>
        <translation>Menstruações passadas</translation>
    </message>
    <message>
        <source>&amp;Past periods:</source>
        <translation>Menstruações &amp;passadas:</translation>
    </message>
    <message>
        <source>&amp;Remove date...</source>
        <translation>&amp;Remover data...</translation>
    </message>
    <message>
        <source>Take the selected date out of the history</source>
        <translation>Retirar a data selecionada do histórico</translation>
    </message>
    <message>
        <source>Char&amp;t...</source>
        <translation>&amp;Gráfico...</translation>
    </message>
    <message>
        <source>Show the temperatures of the selected period&apos;s cycle as a chart</source>
        <translation>Mostrar em um gráfico as temperaturas do ciclo da menstruação selecionada</translation>
    </message>
    <message>
        <source>&amp;Journal...</source>
        <translation>&amp;Diário...</translation>
    </message>
    <message>
        <source>Open the journal on the first day of the selected period</source>
        <translation>Abrir o diário no primeiro dia da menstruação selecionada</translation>
    </message>
    <message>
        <source>The first day of a period you did not record</source>
        <translation>O primeiro dia de uma menstruação que você não registrou</translation>
    </message>
    <message>
        <source>Forgotten past first day</source>
        <translation>Primeiro dia passado esquecido</translation>
    </message>
    <message>
        <source>&amp;Forgotten first day:</source>
        <translation>1º dia &amp;esquecido:</translation>
    </message>
    <message>
        <source>A&amp;dd past date</source>
        <translation>Adi&amp;cionar data</translation>
    </message>
    <message>
        <source>Add the date beside to the history</source>
        <translation>Adicionar ao histórico a data ao lado</translation>
    </message>
    <message>
        <source>Your cycle lengths over time and your cycle length setting</source>
        <translation>As durações dos seus ciclos ao longo do tempo e o seu ajuste de duração do ciclo</translation>
    </message>
    <message>
        <source>Chart of the cycle lengths</source>
        <translation>Gráfico das durações do ciclo</translation>
    </message>
    <message>
        <source>When your next menstruation is expected, from your cycles</source>
        <translation>Quando a sua próxima menstruação é esperada, a partir dos seus ciclos</translation>
    </message>
    <message>
        <source>The average length of your periods, from your journal</source>
        <translation>A duração média das suas menstruações, a partir do seu diário</translation>
    </message>
    <message>
        <source>Use &amp;average as cycle length</source>
        <translation>Usar a &amp;média dos ciclos</translation>
    </message>
    <message>
        <source>Take the rounded average as your cycle length</source>
        <translation>Adotar a média arredondada como a sua duração do ciclo</translation>
    </message>
    <message>
        <source>Use average as &amp;menstruation length</source>
        <translation>Usar a média das me&amp;nstruações</translation>
    </message>
    <message>
        <source>Take the rounded average of the periods in your journal as your menstruation length</source>
        <translation>Adotar a média arredondada das menstruações do seu diário como a sua duração da menstruação</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> A&amp;juda</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Mais ajuda sobre esta janela</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fechar</translation>
    </message>
    <message>
        <source>Close this window. Return to Calendar</source>
        <translation>Fechar esta janela. Voltar ao calendário</translation>
    </message>
    <message>
        <source>Your past periods with the length of each cycle. Select one to remove it</source>
        <translation>Suas menstruações passadas com a duração de cada ciclo. Selecione uma para removê-la</translation>
    </message>
    <message>
        <source>A first day you did not record, before your last menstruation</source>
        <translation>Um primeiro dia que você não registrou, antes da sua última menstruação</translation>
    </message>
    <message>
        <source>Each cycle&apos;s length; the dashed line is your cycle length setting</source>
        <translation>A duração de cada ciclo; a linha tracejada é o seu ajuste de duração do ciclo</translation>
    </message>
    <message>
        <source>Remove the selected date from the history</source>
        <translation>Remover a data selecionada do histórico</translation>
    </message>
    <message>
        <source>The selected period&apos;s cycle as a chart of its temperatures, bleeding and mucus</source>
        <translation>O ciclo da menstruação selecionada em um gráfico de temperaturas, sangramento e muco</translation>
    </message>
    <message>
        <source>Add the forgotten date to the history</source>
        <translation>Adicionar a data esquecida ao histórico</translation>
    </message>
    <message>
        <source>Computed from your last cycles, at most 12</source>
        <translation>Calculada a partir dos seus últimos ciclos, no máximo 12</translation>
    </message>
    <message>
        <source>Computed from the bleeding days in your journal, at most 12 periods</source>
        <translation>Calculada a partir dos dias de sangramento do seu diário, no máximo 12 menstruações</translation>
    </message>
    <message>
        <source>Your last menstruation date plus your shortest and your longest cycle</source>
        <translation>A data da sua última menstruação mais o seu ciclo mais curto e o mais longo</translation>
    </message>
    <message>
        <source>The calendar method: shortest cycle - 18 to longest cycle - 11</source>
        <translation>O método do calendário: ciclo mais curto - 18 a ciclo mais longo - 11</translation>
    </message>
    <message>
        <source>Read this before you rely on any fertile day</source>
        <translation>Leia isto antes de confiar em qualquer dia fértil</translation>
    </message>
    <message>
        <source>Save the rounded average as your cycle length, as Apply does</source>
        <translation>Salvar a média arredondada como a sua duração do ciclo, como faz Aplicar</translation>
    </message>
    <message>
        <source>Save the periods&apos; rounded average as your menstruation length, as Apply does</source>
        <translation>Salvar a média arredondada das menstruações como a sua duração da menstruação, como faz Aplicar</translation>
    </message>
    <message>
        <source>Remove a past period</source>
        <translation>Remover uma menstruação passada</translation>
    </message>
    <message>
        <source>Remove %1 from the history of your periods?</source>
        <translation>Remover %1 do histórico das suas menstruações?</translation>
    </message>
    <message>
        <source>A past period begins before the last menstruation date, %1</source>
        <translation>Uma menstruação passada começa antes da data da última menstruação, %1</translation>
    </message>
    <message>
        <source>%1 is in the history already</source>
        <translation>%1 já está no histórico</translation>
    </message>
</context>
<context>
    <name>JournalText</name>
    <message>
        <source>Unable to read from %1</source>
        <translation>Não foi possível ler de %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is damaged.</source>
        <translation>O diário %1 não pode ser lido: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: it is not a file.</source>
        <translation>O diário %1 não pode ser lido: ele não é um arquivo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: this user may not read it.</source>
        <translation>O diário %1 não pode ser lido: este usuário não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is empty.</source>
        <translation>O diário %1 não pode ser lido: o arquivo está vazio.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is not a database.</source>
        <translation>O diário %1 não pode ser lido: o arquivo não é um banco de dados.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file is another program&apos;s database.</source>
        <translation>O diário %1 não pode ser lido: o arquivo é o banco de dados de outro programa.</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read: the file cannot be opened.</source>
        <translation>O diário %1 não pode ser lido: o arquivo não pode ser aberto.</translation>
    </message>
    <message>
        <source>The journal %1 was written by a newer version of Zindara: it can be read but not changed.</source>
        <translation>O diário %1 foi gravado por uma versão mais nova do Zindara: ele pode ser lido, mas não alterado.</translation>
    </message>
    <message>
        <source>The journal keeps days of the years 1 to 9999 only</source>
        <translation>O diário guarda apenas dias dos anos 1 a 9999</translation>
    </message>
    <message>
        <source>A temperature lies between 34.00 and 42.00 °C</source>
        <translation>Uma temperatura fica entre 34,00 e 42,00 °C</translation>
    </message>
    <message>
        <source>A temperature&apos;s time is kept in hours and minutes</source>
        <translation>A hora de uma temperatura é guardada em horas e minutos</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Uma nota tem no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The journal %1 cannot be brought up to this version of Zindara: unable to write to it.</source>
        <translation>O diário %1 não pode ser atualizado para esta versão do Zindara: não foi possível gravar nele.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s bleeding</comment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>spotting</source>
        <translation>escape</translation>
    </message>
    <message>
        <source>light</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>heavy</source>
        <translation>intenso</translation>
    </message>
    <message>
        <source>illness</source>
        <translation>doença</translation>
    </message>
    <message>
        <source>alcohol</source>
        <translation>álcool</translation>
    </message>
    <message>
        <source>short or broken sleep</source>
        <translation>noite mal dormida</translation>
    </message>
    <message>
        <source>other</source>
        <translation>outro</translation>
    </message>
    <message>
        <source>dry</source>
        <translation>seco</translation>
    </message>
    <message>
        <source>nothing felt or seen</source>
        <translation>nada sentido ou visto</translation>
    </message>
    <message>
        <source>moist</source>
        <translation>úmido</translation>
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
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>mild</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>moderada</translation>
    </message>
    <message>
        <source>severe</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>cramps</source>
        <translation>cólicas</translation>
    </message>
    <message>
        <source>headache</source>
        <translation>cabeça</translation>
    </message>
    <message>
        <source>breasts</source>
        <translation>seios</translation>
    </message>
    <message>
        <source>back</source>
        <translation>costas</translation>
    </message>
    <message>
        <source>good</source>
        <translation>bem</translation>
    </message>
    <message>
        <source>calm</source>
        <translation>calma</translation>
    </message>
    <message>
        <source>tired</source>
        <translation>cansada</translation>
    </message>
    <message>
        <source>irritable</source>
        <translation>irritada</translation>
    </message>
    <message>
        <source>sad</source>
        <translation>triste</translation>
    </message>
    <message>
        <source>anxious</source>
        <translation>ansiosa</translation>
    </message>
    <message>
        <source>none</source>
        <comment>a day&apos;s sex</comment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>protected</source>
        <translation>protegido</translation>
    </message>
    <message>
        <source>unprotected</source>
        <translation>desprotegido</translation>
    </message>
    <message>
        <source>no bleeding</source>
        <translation>sem sangramento</translation>
    </message>
    <message>
        <source>light bleeding</source>
        <translation>sangramento leve</translation>
    </message>
    <message>
        <source>medium bleeding</source>
        <translation>sangramento médio</translation>
    </message>
    <message>
        <source>heavy bleeding</source>
        <translation>sangramento intenso</translation>
    </message>
    <message>
        <source>pain</source>
        <translation>dor</translation>
    </message>
    <message>
        <source>no pain</source>
        <translation>sem dor</translation>
    </message>
    <message>
        <source>mild pain</source>
        <translation>dor leve</translation>
    </message>
    <message>
        <source>moderate pain</source>
        <translation>dor moderada</translation>
    </message>
    <message>
        <source>severe pain</source>
        <translation>dor forte</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>pain and its places</comment>
        <extracomment>%1 is the pain, such as mild pain; %2 its places, such as cramps, back.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>no sex</source>
        <translation>sem relações sexuais</translation>
    </message>
    <message>
        <source>protected sex</source>
        <translation>sexo protegido</translation>
    </message>
    <message>
        <source>unprotected sex</source>
        <translation>sexo desprotegido</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 às %2</translation>
    </message>
    <message>
        <source>taken at %1</source>
        <extracomment>%1 is the time a temperature was taken; its reading is missing.</extracomment>
        <translation>medida às %1</translation>
    </message>
    <message>
        <source>disturbed: %1</source>
        <extracomment>%1 is what disturbed the temperature reading, such as alcohol.</extracomment>
        <translation>alterada: %1</translation>
    </message>
    <message>
        <source>mucus: %1</source>
        <translation>muco: %1</translation>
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
        <translation>%1 até agora</translation>
    </message>
    <message>
        <source>Your journal records no period yet: the days of light bleeding or stronger from a first day on are its length.</source>
        <translation>O seu diário ainda não registra nenhuma menstruação: os dias de sangramento leve ou mais forte a partir de um primeiro dia são a duração dela.</translation>
    </message>
    <message>
        <source>One period in your journal so far, of %1.</source>
        <extracomment>%1 is the period&apos;s length, such as 5 days.</extracomment>
        <translation>Uma menstruação no seu diário até agora, de %1.</translation>
    </message>
    <message>
        <source>Over the last %1 periods in your journal: average %2 days.</source>
        <extracomment>%1 is the number of periods, %2 their average length.</extracomment>
        <translation>Nas últimas %1 menstruações do seu diário: média de %2 dias.</translation>
    </message>
    <message>
        <source>The cover line, the highest of the six readings before it, is at %1.</source>
        <extracomment>%1 is a temperature, such as 36.55 °C.</extracomment>
        <translation>A linha de cobertura, a mais alta das seis medições anteriores, está em %1.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading.</source>
        <translation>Elevação da temperatura confirmada em %1: noite da terceira medição mais alta.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the fourth higher reading, as the third stayed below %2.</source>
        <extracomment>%1 is a date, %2 a temperature.</extracomment>
        <translation>Elevação da temperatura confirmada em %1: noite da quarta medição mais alta, já que a terceira ficou abaixo de %2.</translation>
    </message>
    <message>
        <source>Temperature rise confirmed on %1: evening of the third higher reading; the reading of %2 fell back to the cover line and is not counted.</source>
        <extracomment>%1 and %2 are dates.</extracomment>
        <translation>Elevação da temperatura confirmada em %1: noite da terceira medição mais alta; a medição de %2 caiu até a linha de cobertura e não é contada.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated yet: it needs nine undisturbed readings, six low and three higher, and this cycle has %1.</source>
        <extracomment>%1 is the number of undisturbed readings the cycle has.</extracomment>
        <translation>A elevação da temperatura ainda não pode ser avaliada: ela precisa de nove medições não alteradas, seis baixas e três mais altas, e este ciclo tem %1.</translation>
    </message>
    <message>
        <source>The temperature rise cannot be evaluated: no temperature is recorded on %1, among the readings it would rest on.</source>
        <translation>A elevação da temperatura não pode ser avaliada: não há temperatura registrada em %1, entre as medições em que ela se basearia.</translation>
    </message>
    <message>
        <source>No temperature rise in this cycle so far: no three readings are higher than the six before them.</source>
        <translation>Nenhuma elevação da temperatura neste ciclo até agora: não há três medições mais altas do que as seis anteriores.</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Journal</source>
        <extracomment>The window&apos;s title: the diary of the user&apos;s days.</extracomment>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Cyc&amp;le chart...</source>
        <translation>&amp;Gráfico...</translation>
    </message>
    <message>
        <source>Save the day and show its cycle as a chart</source>
        <translation>Salvar o dia e mostrar o ciclo dele em um gráfico</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> A&amp;juda</translation>
    </message>
    <message>
        <source>More help on this window</source>
        <translation>Mais ajuda sobre esta janela</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fechar</translation>
    </message>
    <message>
        <source>Save the day and close this window. Return to Calendar</source>
        <translation>Salvar o dia e fechar esta janela. Voltar ao calendário</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>Dia &amp;anterior</translation>
    </message>
    <message>
        <source>Save this day and show the day before</source>
        <translation>Salvar este dia e mostrar o dia anterior</translation>
    </message>
    <message>
        <source>The day shown; type or pick another past day</source>
        <translation>O dia exibido; digite ou escolha outro dia passado</translation>
    </message>
    <message>
        <source>Day shown</source>
        <translation>Dia exibido</translation>
    </message>
    <message>
        <source>Da&amp;y:</source>
        <translation>&amp;Dia:</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>&amp;Próximo dia</translation>
    </message>
    <message>
        <source>Save this day and show the day after</source>
        <translation>Salvar este dia e mostrar o dia seguinte</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Sangramento</translation>
    </message>
    <message>
        <source>&amp;Bleeding:</source>
        <translation>&amp;Sangramento:</translation>
    </message>
    <message>
        <source>How strongly you bleed this day</source>
        <translation>Quão intenso é o sangramento neste dia</translation>
    </message>
    <message>
        <source>Basal body temperature in %1</source>
        <translation>Temperatura basal corporal em %1</translation>
    </message>
    <message>
        <source>Your temperature on waking, before you get up</source>
        <translation>A sua temperatura ao acordar, antes de se levantar</translation>
    </message>
    <message>
        <source>Time the temperature was taken</source>
        <translation>Hora em que a temperatura foi medida</translation>
    </message>
    <message>
        <source>When you took the temperature, such as %1</source>
        <translation>Quando você mediu a temperatura, como %1</translation>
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
        <translation>Alte&amp;rada por:</translation>
    </message>
    <message>
        <source>What may have changed the temperature; it is then left out of evaluations</source>
        <translation>O que pode ter alterado a temperatura; ela fica então de fora das avaliações</translation>
    </message>
    <message>
        <source>Cervical mucus</source>
        <translation>Muco cervical</translation>
    </message>
    <message>
        <source>Cervical m&amp;ucus:</source>
        <translation>&amp;Muco cervical:</translation>
    </message>
    <message>
        <source>What you felt or saw of the cervical mucus</source>
        <translation>O que você sentiu ou viu do muco cervical</translation>
    </message>
    <message>
        <source>Pain</source>
        <translation>Dor</translation>
    </message>
    <message>
        <source>Pa&amp;in:</source>
        <translation>D&amp;or:</translation>
    </message>
    <message>
        <source>How strong the pain was</source>
        <translation>Quão forte foi a dor</translation>
    </message>
    <message>
        <source>C&amp;ramps</source>
        <translation>Cól&amp;icas</translation>
    </message>
    <message>
        <source>H&amp;eadache</source>
        <translation>Ca&amp;beça</translation>
    </message>
    <message>
        <source>Brea&amp;sts</source>
        <translation>S&amp;eios</translation>
    </message>
    <message>
        <source>Bac&amp;k</source>
        <translation>&amp;Costas</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Humor</translation>
    </message>
    <message>
        <source>&amp;Mood:</source>
        <translation>H&amp;umor:</translation>
    </message>
    <message>
        <source>How you felt this day</source>
        <translation>Como você se sentiu neste dia</translation>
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
        <translation>Se você teve relações sexuais, e se protegidas ou não</translation>
    </message>
    <message>
        <source>Note</source>
        <extracomment>The name of the field of the day&apos;s note.</extracomment>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Anything else of this day, at most %1 characters</source>
        <translation>Qualquer outra coisa deste dia, até %1 caracteres</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Pain: %1</source>
        <extracomment>%1 names where it hurts: cramps, headache, breasts or back.</extracomment>
        <translation>Dor: %1</translation>
    </message>
    <message>
        <source>The day shown; a day in the future cannot be chosen</source>
        <translation>O dia exibido; um dia no futuro não pode ser escolhido</translation>
    </message>
    <message>
        <source>None, spotting, light, medium or heavy; leave it empty when you do not know</source>
        <translation>Nenhum, escape, leve, médio ou intenso; deixe vazio quando não souber</translation>
    </message>
    <message>
        <source>Your basal body temperature in %1, taken on waking before you get up</source>
        <translation>A sua temperatura basal corporal em %1, medida ao acordar, antes de se levantar</translation>
    </message>
    <message>
        <source>The time you took the temperature</source>
        <translation>A hora em que você mediu a temperatura</translation>
    </message>
    <message>
        <source>Illness, alcohol, a short or broken sleep: the reading is then left out</source>
        <translation>Doença, álcool, sono curto ou interrompido: a medição fica então de fora</translation>
    </message>
    <message>
        <source>Dry, nothing felt or seen, moist, creamy, or clear and stretchy</source>
        <translation>Seco, nada sentido nem visto, úmido, cremoso, ou transparente e elástico</translation>
    </message>
    <message>
        <source>How strong the pain was; tick below where it hurt</source>
        <translation>Quão forte foi a dor; marque abaixo onde doeu</translation>
    </message>
    <message>
        <source>None, protected or unprotected</source>
        <translation>Nenhum, protegido ou desprotegido</translation>
    </message>
    <message>
        <source>Anything else of this day, as plain text</source>
        <translation>Qualquer outra coisa deste dia, como texto simples</translation>
    </message>
    <message>
        <source>Save this day and show the day after, up to today</source>
        <translation>Salvar este dia e mostrar o dia seguinte, até hoje</translation>
    </message>
    <message>
        <source>Cramps in the belly</source>
        <translation>Cólicas na barriga</translation>
    </message>
    <message>
        <source>A headache</source>
        <translation>Dor de cabeça</translation>
    </message>
    <message>
        <source>Tender or painful breasts</source>
        <translation>Seios sensíveis ou doloridos</translation>
    </message>
    <message>
        <source>Back pain</source>
        <translation>Dor nas costas</translation>
    </message>
    <message>
        <source>Why the journal cannot be changed</source>
        <translation>Por que o diário não pode ser alterado</translation>
    </message>
    <message>
        <source>Save this day and show its cycle&apos;s temperatures, bleeding and mucus as a chart</source>
        <translation>Salvar este dia e mostrar em um gráfico as temperaturas, o sangramento e o muco do ciclo dele</translation>
    </message>
    <message>
        <source>The temperature %1 is not a reading from %2 to %3 %4; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 to %3 the range of a reading, %4 its unit.</extracomment>
        <translation>A temperatura %1 não é uma medição de %2 a %3 %4; nada do dia foi salvo</translation>
    </message>
    <message>
        <source>The time %1 is not a time of day such as %2; nothing of the day was saved</source>
        <extracomment>%1 is the typed text in quotes, %2 a time of day.</extracomment>
        <translation>A hora %1 não é uma hora do dia como %2; nada do dia foi salvo</translation>
    </message>
    <message>
        <source>A new period</source>
        <translation>Uma nova menstruação</translation>
    </message>
    <message>
        <source>Is %1 the first day of your last menstruation?</source>
        <translation>%1 é o primeiro dia da sua última menstruação?</translation>
    </message>
    <message>
        <source>A note holds at most %1 characters</source>
        <translation>Uma nota tem no máximo %1 caracteres</translation>
    </message>
    <message>
        <source>The day could not be saved. Close the journal without its changes?</source>
        <translation>O dia não pôde ser salvo. Fechar o diário sem as alterações dele?</translation>
    </message>
</context>
<context>
    <name>ReminderOptionsBox</name>
    <message>
        <source>Calendar reminder</source>
        <translation>Lembrete na agenda</translation>
    </message>
    <message>
        <source>Reminder before each expected menstruation:</source>
        <translation>Lembrete antes de cada menstruação prevista:</translation>
    </message>
    <message>
        <source>&amp;Remind me</source>
        <translation>&amp;Lembrar-me</translation>
    </message>
    <message>
        <source>Remind me before each expected menstruation</source>
        <translation>Lembrar-me antes de cada menstruação prevista</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <translation>Valor padrão: %1</translation>
    </message>
    <message>
        <source>&amp;days before, at 09:00</source>
        <extracomment>Follows the number of days; the reminder comes at nine in the morning.</extracomment>
        <translation>&amp;dias antes, às 09:00</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <extracomment>The leading space parts the text from the button&apos;s picture.</extracomment>
        <translation> A&amp;juda</translation>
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
        <translation>De 0 a 7 dias antes do primeiro dia; 0 lembra no próprio dia</translation>
    </message>
    <message>
        <source>A reminder in your calendar before each expected menstruation</source>
        <translation>Um lembrete na sua agenda antes de cada menstruação prevista</translation>
    </message>
    <message>
        <source>More help on exporting</source>
        <translation>Mais ajuda sobre a exportação</translation>
    </message>
    <message>
        <source>Write the calendar file</source>
        <translation>Gravar o arquivo de calendário</translation>
    </message>
    <message>
        <source>Write nothing. Return to Calendar</source>
        <translation>Não gravar nada. Voltar ao calendário</translation>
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
        <translation>alterada, fora da avaliação</translation>
    </message>
    <message>
        <source>cover line</source>
        <translation>linha de cobertura</translation>
    </message>
    <message>
        <source>rise confirmed</source>
        <translation>elevação confirmada</translation>
    </message>
    <message>
        <source>Mucus: %1</source>
        <extracomment>%1 lists each mucus symbol with its words, such as d dry, m moist.</extracomment>
        <translation>Muco: %1</translation>
    </message>
    <message>
        <source>Bleeding</source>
        <translation>Sangramento</translation>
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
        <translation>Dia</translation>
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
        <translation>Dor</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The journal could not be read: %1</source>
        <extracomment>%1 is why, a sentence of its own.</extracomment>
        <translation>O diário não pôde ser lido: %1</translation>
    </message>
    <message>
        <source>Journal: the cycle from %1 to %2 (%3 days)</source>
        <extracomment>%1 and %2 are dates, %3 the cycle&apos;s length in days.</extracomment>
        <translation>Diário: o ciclo de %1 a %2 (%3 dias)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>%1 is a temperature reading, %2 the time it was taken.</extracomment>
        <translation>%1 às %2</translation>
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
        <translation>Diário</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Menstruação</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Dias férteis</translation>
    </message>
    <message>
        <source>Expected ovulation</source>
        <translation>Ovulação prevista</translation>
    </message>
    <message>
        <source>No prognosis</source>
        <translation>Sem previsão</translation>
    </message>
    <message>
        <source>Cycle prognosis from %1</source>
        <extracomment>%1 is the last menstruation date.</extracomment>
        <translation>Previsão do ciclo a partir de %1</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
    </message>
    <message>
        <source>Menstruation %1</source>
        <extracomment>%1 is a length such as 5 days.</extracomment>
        <translation>Menstruação %1</translation>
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
        <translation>Objetivo: conceber</translation>
    </message>
    <message>
        <source>Goal: avoid pregnancy</source>
        <translation>Objetivo: evitar a gravidez</translation>
    </message>
    <message>
        <source>Expected ovulation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Ovulação prevista %1</translation>
    </message>
    <message>
        <source>Expected menstruation %1</source>
        <extracomment>%1 is a date, or the words &quot;not within the prognosis&quot;.</extracomment>
        <translation>Menstruação prevista %1</translation>
    </message>
    <message>
        <source>not within the prognosis</source>
        <translation>fora da previsão</translation>
    </message>
    <message>
        <source>Prognosis by day</source>
        <translation>Previsão dia a dia</translation>
    </message>
    <message>
        <source>Prognosis by day, continued</source>
        <translation>Previsão dia a dia, continuação</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Unable to create the PDF report</source>
        <translation>Não foi possível criar o relatório PDF</translation>
    </message>
</context>
<context>
    <name>ServicesText</name>
    <message>
        <source>A menstruation date cannot be set in the future</source>
        <translation>Uma data de menstruação não pode ser definida no futuro</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Erro ao imprimir o texto.</translation>
    </message>
    <message>
        <source>No default printer is installed</source>
        <translation>Nenhuma impressora padrão está instalada</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A impressora selecionada não é válida</translation>
    </message>
</context>
<context>
    <name>TAboutFrm</name>
    <message>
        <source>About this program</source>
        <translation>Sobre este programa</translation>
    </message>
    <message>
        <source>Moonrise over the meadow</source>
        <translation>A lua nascendo sobre o campo</translation>
    </message>
    <message>
        <source>Zindara the butterfly</source>
        <translation>A borboleta Zindara</translation>
    </message>
    <message>
        <source>Even the Pope loves this program</source>
        <translation>Até o Papa adora este programa</translation>
    </message>
    <message>
        <source>© 2026 the Zindara developers</source>
        <translation>© 2026 os autores do Zindara</translation>
    </message>
    <message>
        <source>Click me for disclaimer.</source>
        <translation>Clique para ver o aviso importante.</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <source> &amp;More..</source>
        <translation> &amp;Mais..</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Sair</translation>
    </message>
    <message>
        <source>Menstrual cycle  and  
fertility Calendar</source>
        <extracomment>the tagline under the program&apos;s name, over two lines</extracomment>
        <translation>Calendário menstrual
e da fertilidade</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number</extracomment>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fertility Calendar</source>
        <translation>Calendário da fertilidade</translation>
    </message>
    <message>
        <source>Flutters when you are fertile.
Click me !</source>
        <translation>Bate as asas quando você está fértil.
Clique em mim!</translation>
    </message>
    <message>
        <source>Mascot</source>
        <extracomment>the name of the butterfly picture for screen readers</extracomment>
        <translation>Mascote</translation>
    </message>
    <message>
        <source>Click me for a quickstart.</source>
        <translation>Clique em mim para os primeiros passos.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>the status bar&apos;s name for screen readers</extracomment>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Click for today</source>
        <translation>Clique para ir a hoje</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Menstruation</source>
        <translation>Menstruação</translation>
    </message>
    <message>
        <source>Fertile days</source>
        <translation>Dias férteis</translation>
    </message>
    <message>
        <source>Set a new menstruation date</source>
        <translation>Nova data de menstruação</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Conceive</source>
        <translation>Conceber</translation>
    </message>
    <message>
        <source>Avoid pregnancy</source>
        <translation>Evitar gravidez</translation>
    </message>
    <message>
        <source> &amp;Settings</source>
        <translation> &amp;Configurar</translation>
    </message>
    <message>
        <source>Open &amp;List </source>
        <translation>Abrir &amp;lista </translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source> &amp;Quit</source>
        <translation> Sai&amp;r</translation>
    </message>
    <message>
        <source>Prognosis list</source>
        <translation>Lista de previsão</translation>
    </message>
    <message>
        <source> &amp;Close List</source>
        <translation> &amp;Fechar lista</translation>
    </message>
    <message>
        <source> &amp;Print List</source>
        <translation> &amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Export the prognosis to a calendar file or a PDF document, or the journal to a CSV file</source>
        <translation>Exportar a previsão para um arquivo de calendário ou um documento PDF, ou o diário para um arquivo CSV</translation>
    </message>
    <message>
        <source>Histor&amp;y...</source>
        <translation>&amp;Histórico...</translation>
    </message>
    <message>
        <source>The history of your periods</source>
        <translation>O histórico das suas menstruações</translation>
    </message>
    <message>
        <source>Click to select a date</source>
        <translation>Clique para selecionar uma data</translation>
    </message>
    <message>
        <source>No data available for this date</source>
        <translation>Sem dados para esta data</translation>
    </message>
    <message>
        <source>Today:  %1</source>
        <extracomment>%1 is the date</extracomment>
        <translation>Hoje:  %1</translation>
    </message>
    <message>
        <source>Selected day:  %1</source>
        <translation>Dia selecionado:  %1</translation>
    </message>
    <message>
        <source>Calendar view. Click to select a date.</source>
        <translation>Calendário. Clique para selecionar uma data.</translation>
    </message>
    <message>
        <source>Open the journal of this day.</source>
        <translation>Abrir o diário deste dia.</translation>
    </message>
    <message>
        <source>Change your settings for your cycle</source>
        <translation>Alterar os ajustes do seu ciclo</translation>
    </message>
    <message>
        <source>Go to the next month</source>
        <translation>Ir para o próximo mês</translation>
    </message>
    <message>
        <source>Go to the previous month.</source>
        <translation>Ir para o mês anterior.</translation>
    </message>
    <message>
        <source>Selected month. Click to select present month</source>
        <translation>Mês selecionado. Clique para ir ao mês atual</translation>
    </message>
    <message>
        <source>Display modes: menstruation or fertile days</source>
        <translation>Modos de exibição: menstruação ou dias férteis</translation>
    </message>
    <message>
        <source>Select your goal: to conceive or avoid pregnancy</source>
        <translation>Escolha o seu objetivo: conceber ou evitar a gravidez</translation>
    </message>
    <message>
        <source>More help on the subject</source>
        <translation>Mais ajuda sobre o assunto</translation>
    </message>
    <message>
        <source>Information about this program.</source>
        <translation>Informações sobre este programa.</translation>
    </message>
    <message>
        <source>Quit program ...</source>
        <translation>Sair do programa ...</translation>
    </message>
    <message>
        <source>Zindara flutters when you are fertile. Click me.</source>
        <translation>A Zindara bate as asas nos dias férteis. Clique nela.</translation>
    </message>
    <message>
        <source>Move the mouse above components for help</source>
        <translation>Passe o mouse sobre os controles para ver a ajuda</translation>
    </message>
    <message>
        <source>Close the listview (panel above).</source>
        <translation>Fechar a lista (painel acima).</translation>
    </message>
    <message>
        <source>Select a date above to display prognosis.</source>
        <translation>Selecione uma data acima para ver a previsão.</translation>
    </message>
    <message>
        <source>Print the list above.</source>
        <translation>Imprimir a lista acima.</translation>
    </message>
    <message>
        <source>Export the prognosis or the journal to a file.</source>
        <translation>Exportar a previsão ou o diário para um arquivo.</translation>
    </message>
    <message>
        <source>Your past periods, cycle lengths and their chart.</source>
        <translation>Menstruações passadas, ciclos e o gráfico.</translation>
    </message>
    <message>
        <source>Open a listview of uncoming cycles</source>
        <translation>Abrir uma lista dos próximos ciclos</translation>
    </message>
    <message>
        <source>Close the listview (panel 2)</source>
        <translation>Fechar a lista (painel 2)</translation>
    </message>
    <message>
        <source>%1, journal: %2</source>
        <extracomment>a calendar day&apos;s description: %1 is what the prognosis says of the day, %2 what its journal holds</extracomment>
        <translation>%1, diário: %2</translation>
    </message>
    <message>
        <source>&amp;Journal for %1...</source>
        <extracomment>%1 is the date</extracomment>
        <translation>&amp;Diário de %1...</translation>
    </message>
    <message>
        <source>Bleeding, temperature, mucus, pain, mood and a note for this day</source>
        <translation>Sangramento, temperatura, muco, dor, humor e uma nota deste dia</translation>
    </message>
    <message>
        <source>Set first day of menstrual cycle</source>
        <translation>Definir o primeiro dia do ciclo menstrual</translation>
    </message>
    <message>
        <source>Are you sure to set the selected date as the new menstruation date?</source>
        <translation>Tem certeza de que deseja definir a data selecionada como a nova data de menstruação?</translation>
    </message>
    <message>
        <source>The goal could not be saved. Quit anyway?</source>
        <translation>O objetivo não pôde ser salvo. Sair mesmo assim?</translation>
    </message>
    <message>
        <source>Close &amp;List </source>
        <translation>Fechar &amp;lista </translation>
    </message>
    <message>
        <source>Print listbox. Prepare printer.</source>
        <translation>Imprimir a lista. Prepare a impressora.</translation>
    </message>
    <message>
        <source>You are about to print the list. Continue?...</source>
        <translation>Você vai imprimir a lista. Continuar?...</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>the title of an error box</extracomment>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error Printing text.</source>
        <translation>Erro ao imprimir o texto.</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Last menstrual cycle&apos;s parameters</source>
        <translation>Parâmetros do último ciclo menstrual</translation>
    </message>
    <message>
        <source>First menstruation day date:</source>
        <translation>1º dia da última menstruação:</translation>
    </message>
    <message>
        <source>Menstrual period length:</source>
        <translation>Duração da menstruação:</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Cycle length:</source>
        <translation>Ciclo:</translation>
    </message>
    <message>
        <source>Luteal phase length:</source>
        <translation>Duração da fase lútea:</translation>
    </message>
    <message>
        <source>Immediate help see bar below. Hover with mouse over components.</source>
        <translation>Ajuda imediata na barra abaixo. Passe o mouse sobre os controles.</translation>
    </message>
    <message>
        <source>menstrual period length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase menstrual period length&quot;</extracomment>
        <translation>duração da menstruação</translation>
    </message>
    <message>
        <source>cycle length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase cycle length&quot;</extracomment>
        <translation>duração do ciclo</translation>
    </message>
    <message>
        <source>luteal phase length</source>
        <extracomment>what the step buttons of a field change: &quot;Increase luteal phase length&quot;</extracomment>
        <translation>duração da fase lútea</translation>
    </message>
    <message>
        <source>Default value: %1</source>
        <extracomment>%1 is a number of days</extracomment>
        <translation>Valor padrão: %1</translation>
    </message>
    <message>
        <source> &amp;Help</source>
        <translation> A&amp;juda</translation>
    </message>
    <message>
        <source> &amp;Apply changes</source>
        <translation> &amp;Aplicar</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fechar</translation>
    </message>
    <message>
        <source>First menstruation date to the last menstruation day inclusive</source>
        <translation>Do primeiro ao último dia da menstruação, ambos incluídos</translation>
    </message>
    <message>
        <source>From the first menstruation day to the day before next menstruation</source>
        <translation>Do primeiro dia da menstruação até o dia antes da menstruação seguinte</translation>
    </message>
    <message>
        <source>Do not change this value (%1) unless you know what you are doing.</source>
        <extracomment>%1 is the luteal phase&apos;s usual length in days</extracomment>
        <translation>Não altere este valor (%1) a menos que saiba o que está fazendo.</translation>
    </message>
    <message>
        <source>Cycles will be recalculated by this date</source>
        <translation>Os ciclos serão calculados de novo a partir desta data</translation>
    </message>
    <message>
        <source>More help on this form</source>
        <translation>Mais ajuda sobre esta janela</translation>
    </message>
    <message>
        <source>Apply and save the new settings. Then click close</source>
        <translation>Aplicar e salvar os novos ajustes. Depois clique em Fechar</translation>
    </message>
    <message>
        <source>Close this form. Return to Calendar</source>
        <translation>Fechar esta janela. Voltar ao calendário</translation>
    </message>
</context>
<context>
    <name>WidgetSupportText</name>
    <message>
        <source>Zindara ran out of memory and could not finish this action</source>
        <translation>O Zindara ficou sem memória e não pôde concluir esta ação</translation>
    </message>
    <message>
        <source>Zindara could not finish this action because of an internal error</source>
        <translation>O Zindara não pôde concluir esta ação por causa de um erro interno</translation>
    </message>
</context>
</TS>
