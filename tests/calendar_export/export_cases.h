#pragma once

#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/prognosis_events.h"
#include "tests/engine/loaded_settings.h"
#include "tests/support/fixed_clock.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <QDateTime>
#include <vector>

// Settings and a reminder choice, exported and read back by each reader.
struct ExportCase {
    const char* name;
    Loaded values;
    std::optional<int> reminderDays;
    std::optional<int> daysBeforeInFile; // what the file's alarm says

    CycleTimeline timeline() const {
        CycleTimeline timeline;
        timeline.rebuild(toSettings(values));
        return timeline;
    }

    friend void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }
};

// The dialog's ranges at both ends, both goals, months that begin on a Sunday and on a
// Monday, every kind of reminder choice.
inline std::vector<ExportCase> exportCases() {
    return {
        {"ConceiveDefaultReminder", {QDate(2010, 3, 1), 28, 14, 5, true}, 2, 2},
        {"AvoidSundayMonthNoReminder",
         {QDate(2010, 8, 10), 28, 14, 4, false},
         std::nullopt,
         std::nullopt},
        {"ShortestCycleReminderOnTheDay", {QDate(2010, 3, 10), 10, 5, 2, true}, 0, 0},
        {"LongestCycleSundayMonthReminderAWeek", {QDate(2011, 5, 31), 56, 14, 10, false}, 7, 7},
        {"ReminderBeyondTheRange", {QDate(2010, 12, 20), 30, 12, 3, true}, 9, 7},
        {"ReminderBeforeTheRange", {QDate(2010, 12, 20), 30, 12, 3, false}, -1, 0},
    };
}

inline std::string caseName(const ::testing::TestParamInfo<ExportCase>& info) {
    return info.param.name;
}

// Two settings of one date whose windows hold the same three cycles: every event of
// the first has a counterpart, on other days, in the second.
inline ExportCase cycleOf30Days() {
    return {"CycleOf30Days", {QDate(2010, 3, 1), 30, 14, 5, true}, 2, 2};
}
inline ExportCase otherLengthsAndGoal(ExportCase c) {
    c.values.CycleLength = 29;
    c.values.MensesLength = 3;
    c.values.GoalConceive = !c.values.GoalConceive;
    return c;
}

// The documented UID of an event exported for the last menstruation date `mdate`.
inline QByteArray expectedUid(QDate mdate, const PrognosisEvent& event) {
    const char* kinds[] = {"menstruation", "fertile-days", "ovulation"};
    return "zindara-" + mdate.toString(u"yyyyMMdd").toLatin1() + '-' +
           kinds[static_cast<int>(event.kind)] + '-' + QByteArray::number(event.cycle);
}

// Mid-morning local time, so the stamp's UTC conversion is seen.
inline QDateTime exportTime() {
    return QDateTime(QDate(2010, 3, 15), QTime(10, 30, 15));
}
