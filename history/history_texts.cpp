#include "history/history_texts.h"

#include "engine/date_text.h"
#include "history/cycle_statistics.h"

#include <QLocale>

using namespace Qt::StringLiterals;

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
    return (days == 1 ? u"%1 day"_s : u"%1 days"_s).arg(number(days));
}

QString statisticsText(const CycleStatistics& statistics) {
    if (statistics.cycles == 1)
        return u"One cycle so far, of %1."_s.arg(daysText(statistics.shortest));
    return u"Over the last %1 cycles: average %2 days, shortest %3, longest %4, spread "
           u"(standard deviation) %5 days."_s.arg(
               number(statistics.cycles), number(statistics.average), daysText(statistics.shortest),
               daysText(statistics.longest), number(*statistics.standardDeviation));
}

QString noCycleText() {
    return u"No past period is recorded yet. The history begins when you set a new "
           u"menstruation date, or add a past one here."_s;
}

QString calendarMethodText(const CalendarMethodWindow& window, const CycleStatistics& statistics) {
    return u"By the calendar method, the fertile days of this cycle are day %1 to day %2 "
           u"(shortest cycle %3 - %4, longest cycle %5 - %6): %7 to %8."_s.arg(
               number(window.firstDay), number(window.lastDay), number(statistics.shortest),
               number(CalendarMethodWindow::ShortestCycleOffset), number(statistics.longest),
               number(CalendarMethodWindow::LongestCycleOffset), shortDateText(window.first),
               shortDateText(window.last));
}

QString cyclesNeededText(int cycles) {
    const int needed = CalendarMethodWindow::cyclesStillNeeded(cycles);
    return u"The calendar method needs at least %1 cycles; %2 more %3 needed."_s.arg(
        number(CalendarMethodWindow::MinimumCycles), number(needed),
        needed == 1 ? u"cycle is"_s : u"cycles are"_s);
}

QString expectedMenstruationText(const ExpectedMenstruation& expected) {
    if (expected.firstDay == expected.lastDay)
        return u"Your next menstruation is expected on day %1 of this cycle, after cycles of "
               u"%2: %3."_s.arg(number(expected.firstDay), daysText(expected.firstDay - 1),
                                shortDateText(expected.first));
    return u"Your next menstruation is expected from day %1 to day %2 of this cycle, after "
           u"your shortest and your longest cycle: %3 to %4."_s.arg(
               number(expected.firstDay), number(expected.lastDay), shortDateText(expected.first),
               shortDateText(expected.last));
}

QString cycleLengthQuestionTitle() {
    return u"Use the average cycle length"_s;
}

QString cycleLengthQuestion(const CycleStatistics& statistics, int setting, int suggested) {
    return u"Your last %1 cycles averaged %2 days, and your cycle length setting is %3. "
           u"Use %4 as your cycle length?"_s.arg(number(statistics.cycles),
                                                 number(statistics.average), daysText(setting),
                                                 daysText(suggested));
}

QString gapText(int days) {
    return u"gap, %1"_s.arg(daysText(days));
}

QString gapsText(qsizetype gaps) {
    return (gaps == 1 ? u"%1 gap of more than %2 days is not a cycle: the statistics and the "
                        u"chart leave it out."_s
                      : u"%1 gaps of more than %2 days are not cycles: the statistics and the "
                        u"chart leave them out."_s)
        .arg(number(static_cast<int>(gaps)), number(Cycle::LongestLength));
}

QString notLoadedText() {
    return u"Your settings did not load from the settings file, so the history cannot be shown "
           u"or changed: it depends on them. Once they load without an error, open this window "
           u"again."_s;
}

QString currentCycleText(QDate lastMenstruation, QDate today) {
    return u"current, day %1"_s.arg(lastMenstruation.daysTo(today) + 1);
}

QString skippedText(qsizetype lines) {
    return (lines == 1 ? u"1 line of the history in the settings file was skipped; it stays "
                         u"in the file as it is."_s
                       : u"%1 lines of the history in the settings file were skipped; they "
                         u"stay in the file as they are."_s)
        .arg(lines);
}
