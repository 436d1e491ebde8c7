#pragma once

#include "journal/journal_day.h"

#include <optional>
#include <QDate>

// A bleeding saved for a day, with what the day held before and what the day before holds.
struct BleedingChange {
    QDate day;
    std::optional<JournalDay::Bleeding> replaced;
    std::optional<JournalDay::Bleeding> saved;
    std::optional<JournalDay::Bleeding> previousDay;
};

// A new period is at least this many days after the last one began.
inline constexpr int PeriodStartMinimumDays = 10;

// Whether the change suggests that its day began a new menstruation, so that the program
// asks whether to make it the last menstruation date: light or stronger bleeding that the
// day did not hold before, at least PeriodStartMinimumDays after `lastMenstruation`, on
// a day after one without such bleeding (spotting before a period does not begin it).
bool suggestsPeriodStart(const BleedingChange& change, QDate lastMenstruation);
