#pragma once

#include <QString>

struct CalendarMethodWindow;
struct CycleStatistics;

// What the history view says, in the default locale's numbers and short dates.
QString daysText(int days);
QString statisticsText(const CycleStatistics& statistics);
QString noCycleText();
QString calendarMethodText(const CalendarMethodWindow& window, const CycleStatistics& statistics);
QString cyclesNeededText(int cycles);
