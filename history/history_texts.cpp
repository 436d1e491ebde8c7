#include "history/history_texts.h"

#include "engine/date_text.h"
#include "history/cycle_statistics.h"
#include "history/history_text.h"

#include <QLocale>

namespace {

// Numbers in the locale's digits, like its dates.
QString number(int value) {
    return QLocale().toString(value);
}

QString number(double value) {
    return QLocale().toString(value, 'f', 1);
}

} // namespace

QString daysText(int days) {
    return (days == 1 ? HistoryText::tr("%1 day") : HistoryText::tr("%1 days")).arg(number(days));
}

QString statisticsText(const CycleStatistics& statistics) {
    if (statistics.cycles == 1)
        //: %1 is the cycle's length, such as 28 days.
        return HistoryText::tr("One cycle so far, of %1.").arg(daysText(statistics.shortest));
    //: %1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as
    //: 26 days.
    return HistoryText::tr("Over the last %1 cycles: average %2 days, shortest %3, longest %4, "
                           "spread (standard deviation) %5 days.")
        .arg(number(statistics.cycles), number(statistics.average), daysText(statistics.shortest),
             daysText(statistics.longest), number(*statistics.standardDeviation));
}

QString noCycleText() {
    return HistoryText::tr("No past period is recorded yet. The history begins when you set a "
                           "new menstruation date, or add a past one here.");
}

QString calendarMethodText(const CalendarMethodWindow& window, const CycleStatistics& statistics) {
    //: %1 and %2 are cycle days; %3 - %4 and %5 - %6 the calendar method's subtractions
    //: (such as 26 - 18); %7 and %8 are dates.
    return HistoryText::tr("By the calendar method, the fertile days of this cycle are day %1 to "
                           "day %2 (shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8.")
        .arg(number(window.firstDay), number(window.lastDay), number(statistics.shortest),
             number(CalendarMethodWindow::ShortestCycleOffset), number(statistics.longest),
             number(CalendarMethodWindow::LongestCycleOffset), shortDateText(window.first),
             shortDateText(window.last));
}

QString cyclesNeededText(int cycles) {
    const int needed = CalendarMethodWindow::cyclesStillNeeded(cycles);
    //: %1 is the number of cycles the method needs, %2 how many are still missing.
    return (needed == 1 ? HistoryText::tr("The calendar method needs at least %1 cycles; %2 more "
                                          "cycle is needed.")
                        //: %1 is the number of cycles the method needs, %2 how many are still
                        //: missing.
                        : HistoryText::tr("The calendar method needs at least %1 cycles; %2 more "
                                          "cycles are needed."))
        .arg(number(CalendarMethodWindow::MinimumCycles), number(needed));
}

QString expectedMenstruationText(const ExpectedMenstruation& expected) {
    if (expected.firstDay == expected.lastDay)
        //: %1 is a cycle day, %2 a cycle length such as 28 days, %3 a date.
        return HistoryText::tr("Your next menstruation is expected on day %1 of this cycle, after "
                               "cycles of %2: %3.")
            .arg(number(expected.firstDay), daysText(expected.firstDay - 1),
                 shortDateText(expected.first));
    //: %1 and %2 are cycle days, %3 and %4 dates.
    return HistoryText::tr("Your next menstruation is expected from day %1 to day %2 of this "
                           "cycle, after your shortest and your longest cycle: %3 to %4.")
        .arg(number(expected.firstDay), number(expected.lastDay), shortDateText(expected.first),
             shortDateText(expected.last));
}

QString cycleLengthQuestionTitle() {
    return HistoryText::tr("Use the average cycle length");
}

QString cycleLengthQuestion(const CycleStatistics& statistics, int setting, int suggested) {
    //: %1 is the number of cycles, %2 their average length; %3 and %4 are lengths such as
    //: 28 days.
    return HistoryText::tr("Your last %1 cycles averaged %2 days, and your cycle length setting "
                           "is %3. Use %4 as your cycle length?")
        .arg(number(statistics.cycles), number(statistics.average), daysText(setting),
             daysText(suggested));
}

QString gapText(int days) {
    //: A gap in the history, too long to be one cycle; %1 is its length, such as 90 days.
    return HistoryText::tr("gap, %1").arg(daysText(days));
}

QString gapsText(qsizetype gaps) {
    return (gaps == 1 ? HistoryText::tr("%1 gap of more than %2 days is not a cycle: the "
                                        "statistics and the chart leave it out.")
                      : HistoryText::tr("%1 gaps of more than %2 days are not cycles: the "
                                        "statistics and the chart leave them out."))
        .arg(number(static_cast<int>(gaps)), number(Cycle::LongestLength));
}

QString notLoadedText() {
    return HistoryText::tr("Your settings did not load from the settings file, so the history "
                           "cannot be shown or changed: it depends on them. Once they load "
                           "without an error, open this window again.");
}

QString currentCycleText(QDate lastMenstruation, QDate today) {
    //: The cycle going on; %1 is the number of today's day in it.
    return HistoryText::tr("current, day %1").arg(lastMenstruation.daysTo(today) + 1);
}

QString skippedText(qsizetype lines) {
    if (lines == 1)
        return HistoryText::tr("1 line of the history in the settings file was skipped; it stays "
                               "in the file as it is.");
    return HistoryText::tr("%1 lines of the history in the settings file were skipped; they "
                           "stay in the file as they are.")
        .arg(lines);
}
