#pragma once

#include "calendar_export/calendar_file.h"
#include "engine/cycle_settings.h"
#include "engine/cycle_timeline.h"
#include "engine/disclaimer.h"
#include "engine/prognosis_events.h"
#include "tests/engine/loaded_settings.h"
#include "tests/support/fixed_clock.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <QDateTime>
#include <QTimeZone>
#include <vector>

using namespace Qt::StringLiterals;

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
// Monday, every kind of reminder choice, windows cut by the end of the timeline, and
// reminders on the days the clocks change in Europe/Berlin (28 March and 31 October 2010).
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
        // The rule makes 2 to 10 June fertile; the timeline ends on 5 June.
        {"AvoidFertileWindowCutByTheEnd", {QDate(2010, 3, 1), 28, 14, 1, false}, 2, 2},
        {"MenstruationCutByTheEnd", {QDate(2010, 3, 1), 30, 14, 10, true}, 1, 1},
        {"ReminderOnTheDayTheClocksGoForward", {QDate(2010, 2, 28), 28, 14, 5, true}, 0, 0},
        {"ReminderOnTheDayTheClocksGoBack", {QDate(2010, 10, 3), 28, 14, 5, false}, 0, 0},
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

// A later export of cycleOf30Days() in which every event keeps its place.
struct ChangeCase {
    const char* name;
    ExportCase changed;

    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

inline std::vector<ChangeCase> changeCases() {
    ExportCase dayLater = cycleOf30Days();
    dayLater.values.MDate = dayLater.values.MDate.addDays(1);
    ExportCase otherReminder = cycleOf30Days();
    otherReminder.reminderDays = 5;
    otherReminder.daysBeforeInFile = 5;
    return {{"LengthsAndGoal", otherLengthsAndGoal(cycleOf30Days())},
            {"ANewDateOneDayLater", dayLater},
            {"Reminder", otherReminder}};
}

inline std::string changeName(const ::testing::TestParamInfo<ChangeCase>& info) {
    return info.param.name;
}

// The zone the tests' reminders are at 09:00 in: it changes its clocks.
inline QTimeZone reminderZone() {
    return QTimeZone("Europe/Berlin");
}

// A copy that exported before, so the UIDs are known.
inline CalendarRevision earlierRevision() {
    return {u"0b5e2a64-7d1c-4f0e-9a3b-5c6d7e8f9a01"_s, 4, u"0123456789abcdef"_s};
}

// Mid-morning local time, so the stamp's UTC conversion is seen.
inline QDateTime exportTime() {
    return QDateTime(QDate(2010, 3, 15), QTime(10, 30, 15));
}

inline CalendarExport exportOf(const ExportCase& c,
                               const CalendarRevision& last = earlierRevision()) {
    return CalendarExport(c.timeline(), MenstruationReminder{c.reminderDays}, last, reminderZone());
}

inline QByteArray exportedFile(const ExportCase& c,
                               const CalendarRevision& last = earlierRevision()) {
    return exportOf(c, last).file(FixedClock(exportTime()));
}

// An event as each reader must find it, told from the timeline and the documented rules.
struct ExpectedEvent {
    QByteArray uid;
    QString summary;
    QDate first;
    QDate end;
    QString description;
    std::optional<QDateTime> alarm; // local time in reminderZone()
};

inline QByteArray expectedUid(const QString& copyId, const QByteArray& place) {
    return copyId.toLatin1() + '-' + place + "@zindara.example.org";
}

// The timeline's events, a window that reaches the last day saying so, and the end.
inline std::vector<ExpectedEvent> expectedEvents(const ExportCase& c,
                                                 const QString& copyId = earlierRevision().copyId) {
    const CycleTimeline timeline = c.timeline();
    const QDate lastDay = timeline.DayDates.back();
    const char* kinds[] = {"menstruation-", "fertile-days-", "ovulation-"};
    std::vector<ExpectedEvent> events;
    for (const PrognosisEvent& event : prognosisEvents(timeline)) {
        const bool menstruation = event.kind == PrognosisEventKind::Menstruation;
        QString summary = prognosisEventSummary(event.kind);
        if (event.kind != PrognosisEventKind::Ovulation && event.last == lastDay)
            summary += u" (the prognosis ends here)"_s;
        std::optional<QDateTime> alarm;
        if (menstruation && c.daysBeforeInFile)
            alarm =
                QDateTime(event.first.addDays(-*c.daysBeforeInFile), QTime(9, 0), reminderZone());
        events.push_back({expectedUid(copyId, kinds[static_cast<int>(event.kind)] +
                                                  QByteArray::number(event.cycle)),
                          summary, event.first, event.last.addDays(1),
                          menstruation ? QString() : calendarMethodWarning(), alarm});
    }
    events.push_back({expectedUid(copyId, "prognosis-end"), u"no prognosis from this day on"_s,
                      lastDay.addDays(1), lastDay.addDays(2),
                      u"Zindara computed no prognosis for this day and the days after it: any of "
                      "them may be fertile. Export again for the days from here on.\n"_s +
                          calendarMethodWarning(),
                      std::nullopt});
    return events;
}
