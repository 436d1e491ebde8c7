#include "calendar_export/calendar_file.h"

#include "calendar_export/calendar_export_text.h"
#include "engine/atomic_file.h"
#include "engine/clock.h"
#include "engine/cycle_timeline.h"
#include "engine/disclaimer.h"
#include "engine/error.h"
#include "engine/prognosis_events.h"

#include <libical/ical.h>
#include <memory>
#include <new>
#include <QCryptographicHash>
#include <QUuid>

namespace {

const QByteArray UidDomain = "@zindara.example.org";

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

Component newComponent(icalcomponent_kind kind) {
    Component component(icalcomponent_new(kind));
    if (!component)
        throw std::bad_alloc();
    return component;
}

void add(icalcomponent* component, icalproperty* property) {
    if (!property)
        throw std::bad_alloc();
    icalcomponent_add_property(component, property);
}

icaltimetype dateOf(QDate date) {
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

icaltimetype utcTimeOf(const QDateTime& time) {
    return icaltime_from_timet_with_zone(static_cast<time_t>(time.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

icaltimetype utcStampOf(const Clock& clock) {
    const DateValue now = clock.now();
    return utcTimeOf(QDateTime(now.date(), now.timeOfDay()));
}

QByteArray placeOf(const PrognosisEvent& event) {
    const char* kinds[] = {"menstruation-", "fertile-days-", "ovulation-"};
    return kinds[static_cast<int>(event.kind)] + QByteArray::number(event.cycle);
}

// An absolute time in UTC: a duration from the all-day start would be 08:00 or 10:00 on a
// day the clocks change for a reader that counts its hours exactly, as the standard says.
Component reminderAlarm(const QDateTime& at, const QByteArray& text) {
    icaltriggertype trigger{};
    trigger.time = utcTimeOf(at);
    trigger.duration = icaldurationtype_null_duration();

    Component alarm = newComponent(ICAL_VALARM_COMPONENT);
    add(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    add(alarm.get(), icalproperty_new_trigger(trigger));
    add(alarm.get(), icalproperty_new_description(text.constData()));
    return alarm;
}

QByteArray newCopyId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

} // namespace

CalendarExport::CalendarExport(const CycleTimeline& timeline, MenstruationReminder reminder,
                               const CalendarRevision& last, const QTimeZone& zone) {
    const QDate lastDay = timeline.DayDates[CycleTimeline::LastIndex];
    const QByteArray warning = calendarMethodWarning().toUtf8();
    const std::optional<int> daysBefore = reminder.boundedDaysBefore();
    for (const PrognosisEvent& event : prognosisEvents(timeline)) {
        Event& exported = m_events.emplace_back();
        exported.place = placeOf(event);
        exported.first = event.first;
        exported.end = event.last.addDays(1);
        // The days after the timeline are not computed: a window that reaches its end may
        // go on, and may be fertile.
        const QString summary = prognosisEventSummary(event.kind);
        exported.summary =
            (event.kind != PrognosisEventKind::Ovulation && event.last == lastDay
                 //: %1 is what the event stands for, such as fertile days.
                 ? CalendarExportText::tr("%1 (the prognosis ends here)").arg(summary)
                 : summary)
                .toUtf8();
        if (event.kind == PrognosisEventKind::Menstruation) {
            if (daysBefore)
                exported.alarm = QDateTime(event.first.addDays(-*daysBefore),
                                           QTime(MenstruationReminder::HourOfDay, 0), zone)
                                     .toUTC();
        } else {
            exported.description = warning;
        }
    }
    m_events.push_back(
        {"prognosis-end", lastDay.addDays(1), lastDay.addDays(2),
         CalendarExportText::tr("no prognosis from this day on").toUtf8(),
         CalendarExportText::tr("Zindara computed no prognosis for this day and the days after "
                                "it: any of them may be fertile. Export again for the days from "
                                "here on.")
                 .toUtf8() +
             '\n' + warning,
         std::nullopt});

    const QString contents = QString::fromLatin1(digest());
    m_revision.copyId = last.copyId.isEmpty() ? QString::fromLatin1(newCopyId()) : last.copyId;
    m_revision.sequence =
        last.digest.isEmpty() || last.digest == contents ? last.sequence : last.sequence + 1;
    m_revision.digest = contents;
}

// Of every property an event has in the file but its UID, stamp and sequence.
QByteArray CalendarExport::digest() const {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const Event& event : m_events) {
        for (const QByteArray& field :
             {event.place, event.first.toString(Qt::ISODate).toLatin1(),
              event.end.toString(Qt::ISODate).toLatin1(), event.summary, event.description,
              event.alarm ? QByteArray::number(event.alarm->toSecsSinceEpoch()) : QByteArray()})
            hash.addData(field + '\0');
    }
    return hash.result().toHex().left(16);
}

QByteArray CalendarExport::file(const Clock& clock) const {
    const icaltimetype stamp = utcStampOf(clock);
    const QByteArray uidPrefix = m_revision.copyId.toLatin1() + '-';

    // No METHOD: a file meant for import is no scheduling message, which would need an
    // ORGANIZER.
    Component calendar = newComponent(ICAL_VCALENDAR_COMPONENT);
    add(calendar.get(), icalproperty_new_version("2.0"));
    add(calendar.get(), icalproperty_new_prodid("-//Zindara//Zindara cycle prognosis//EN"));
    add(calendar.get(), icalproperty_new_calscale("GREGORIAN"));

    for (const Event& event : m_events) {
        Component vevent = newComponent(ICAL_VEVENT_COMPONENT);
        add(vevent.get(), icalproperty_new_uid((uidPrefix + event.place + UidDomain).constData()));
        add(vevent.get(), icalproperty_new_dtstamp(stamp));
        add(vevent.get(), icalproperty_new_sequence(m_revision.sequence));
        add(vevent.get(), icalproperty_new_dtstart(dateOf(event.first)));
        add(vevent.get(), icalproperty_new_dtend(dateOf(event.end)));
        add(vevent.get(), icalproperty_new_summary(event.summary.constData()));
        if (!event.description.isEmpty())
            add(vevent.get(), icalproperty_new_description(event.description.constData()));
        add(vevent.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        add(vevent.get(), icalproperty_new_class(ICAL_CLASS_PRIVATE));
        add(vevent.get(), icalproperty_new_categories("Zindara"));
        if (event.alarm)
            icalcomponent_add_component(vevent.get(),
                                        reminderAlarm(*event.alarm, event.summary).release());
        icalcomponent_add_component(calendar.get(), vevent.release());
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        throw std::bad_alloc();
    QByteArray file(text);
    icalmemory_free_buffer(text);
    return file;
}

CalendarRevision writeCalendarFile(const QString& path, const CycleTimeline& timeline,
                                   MenstruationReminder reminder, const CalendarRevision& last,
                                   const Clock& clock) {
    const CalendarExport calendar(timeline, reminder, last);
    if (!AtomicFile(path).replace(calendar.file(clock)))
        throw unableToWrite(path);
    return calendar.revision();
}
