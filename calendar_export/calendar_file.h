#pragma once

#include "calendar_export/export_choices.h"
#include "engine/menstruation_reminder.h"

#include <optional>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <vector>

class Clock;
class CycleTimeline;

// The timeline's expected menstruations, fertile windows and ovulations as an iCalendar
// file for import: all-day events that do not block time, private, in the category
// "Zindara", and on the first day after the timeline one event that says the prognosis
// ends there. A menstruation or fertile window that reaches the timeline's last day may
// go on past it, and its summary says so.
//
// Each UID is "<copy id>-<kind>-<cycle number>@zindara.example.org", with the kinds
// "menstruation", "fertile-days" and "ovulation" ("<copy id>-prognosis-end@..." for the
// end): tied to the event's place in the timeline, not to a date, so importing a later
// export replaces the events of the one before, also after a new date. Every event has the
// revision's SEQUENCE; DTSTAMP is the clock's now, in UTC.
class CalendarExport {
public:
    // `last` is the revision of the previous calendar export: its copy id is kept (a new
    // random one when there is none) and its sequence grows by one when anything the file
    // holds but the stamp differs from that export. A reminder is at 09:00 in `zone`.
    CalendarExport(const CycleTimeline& timeline, MenstruationReminder reminder,
                   const CalendarRevision& last,
                   const QTimeZone& zone = QTimeZone::systemTimeZone());

    // What the next export compares with; to be remembered once the file is written.
    const CalendarRevision& revision() const { return m_revision; }

    QByteArray file(const Clock& clock) const;

private:
    struct Event {
        QByteArray place; // kind and cycle, the UID's own part
        QDate first;
        QDate end; // the day after the last
        QByteArray summary;
        QByteArray description;
        std::optional<QDateTime> alarm; // in UTC
    };

    QByteArray digest() const;

    std::vector<Event> m_events;
    CalendarRevision m_revision;
};

// Writes the calendar export of `timeline` to `path` in one step, as every export is
// written, and answers the revision to remember. Throws "Unable to write to <path>" when
// the file refuses the write, which leaves what was there as it was.
CalendarRevision writeCalendarFile(const QString& path, const CycleTimeline& timeline,
                                   MenstruationReminder reminder, const CalendarRevision& last,
                                   const Clock& clock);
