#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

struct CalendarMethodWindow;
struct CycleStatistics;
struct ExpectedMenstruation;

// What the history view says, in the default locale's numbers and short dates.
QString daysText(int days);
// The cycle that began on the last menstruation date: "current, day 5" on its fifth day.
QString currentCycleText(QDate lastMenstruation, QDate today);
QString statisticsText(const CycleStatistics& statistics);
QString noCycleText();
QString calendarMethodText(const CalendarMethodWindow& window, const CycleStatistics& statistics);
QString cyclesNeededText(int cycles);
QString expectedMenstruationText(const ExpectedMenstruation& expected);
// The question after a new first day, whether to take the recorded cycles' average.
QString cycleLengthQuestionTitle();
QString cycleLengthQuestion(const CycleStatistics& statistics, int setting, int suggested);
// A gap's row in the list, and what the window says of the gaps.
QString gapText(int days);
QString gapsText(qsizetype gaps);
// What the history says of the start lines it skipped, which stay in the file.
QString skippedText(qsizetype lines);
// Why the window shows nothing after a load of the settings that failed.
QString notLoadedText();
