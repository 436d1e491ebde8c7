<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Duração do ciclo:</translation>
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
