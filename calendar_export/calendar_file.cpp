#include "calendar_export/calendar_file.h"

#include "engine/clock.h"
#include "engine/cycle_timeline.h"
#include "engine/disclaimer.h"
#include "engine/prognosis_events.h"

#include <algorithm>
#include <cstdlib>
#include <libical/ical.h>
#include <memory>
#include <new>

namespace {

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

icaltimetype utcStampOf(const Clock& clock) {
    const DateValue now = clock.now();
    const QDateTime local(now.date(), now.timeOfDay());
    return icaltime_from_timet_with_zone(static_cast<time_t>(local.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

const char* uidKind(PrognosisEventKind kind) {
    switch (kind) {
    case PrognosisEventKind::Menstruation:
        return "menstruation";
    case PrognosisEventKind::FertileDays:
        return "fertile-days";
    case PrognosisEventKind::Ovulation:
        break;
    }
    return "ovulation";
}

QByteArray uidOf(QDate mdate, const PrognosisEvent& event) {
    return "zindara-" + mdate.toString(u"yyyyMMdd").toLatin1() + '-' + uidKind(event.kind) + '-' +
           QByteArray::number(event.cycle);
}

// Relative to the all-day start, which is midnight local time: "days before at 09:00".
Component reminderAlarm(int daysBefore, const QByteArray& text) {
    const int hours = daysBefore * 24 - MenstruationReminder::HourOfDay;
    icaltriggertype trigger{};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    trigger.duration.is_neg = hours > 0;
    trigger.duration.days = static_cast<unsigned>(std::abs(hours) / 24);
    trigger.duration.hours = static_cast<unsigned>(std::abs(hours) % 24);

    Component alarm = newComponent(ICAL_VALARM_COMPONENT);
    add(alarm.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    add(alarm.get(), icalproperty_new_trigger(trigger));
    add(alarm.get(), icalproperty_new_description(text.constData()));
    return alarm;
}

} // namespace

QByteArray calendarFile(const CycleTimeline& timeline, const Clock& clock,
                        MenstruationReminder reminder) {
    const QDate mdate = timeline.dateOfRow(0);
    const icaltimetype stamp = utcStampOf(clock);
    const QByteArray warning = calendarMethodWarning().toUtf8();

    Component calendar = newComponent(ICAL_VCALENDAR_COMPONENT);
    add(calendar.get(), icalproperty_new_version("2.0"));
    add(calendar.get(), icalproperty_new_prodid("-//Zindara//Zindara cycle prognosis//EN"));
    add(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    add(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));

    for (const PrognosisEvent& event : prognosisEvents(timeline)) {
        const QByteArray summary = prognosisEventSummary(event.kind).toUtf8();
        Component vevent = newComponent(ICAL_VEVENT_COMPONENT);
        add(vevent.get(), icalproperty_new_uid(uidOf(mdate, event).constData()));
        add(vevent.get(), icalproperty_new_dtstamp(stamp));
        add(vevent.get(), icalproperty_new_dtstart(dateOf(event.first)));
        add(vevent.get(), icalproperty_new_dtend(dateOf(event.last.addDays(1))));
        add(vevent.get(), icalproperty_new_summary(summary.constData()));
        if (event.kind != PrognosisEventKind::Menstruation)
            add(vevent.get(), icalproperty_new_description(warning.constData()));
        add(vevent.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        add(vevent.get(), icalproperty_new_class(ICAL_CLASS_PRIVATE));
        add(vevent.get(), icalproperty_new_categories("Zindara"));
        if (event.kind == PrognosisEventKind::Menstruation && reminder.daysBefore) {
            const int days = std::clamp(*reminder.daysBefore, MenstruationReminder::MinDaysBefore,
                                        MenstruationReminder::MaxDaysBefore);
            icalcomponent_add_component(vevent.get(), reminderAlarm(days, summary).release());
        }
        icalcomponent_add_component(calendar.get(), vevent.release());
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        throw std::bad_alloc();
    QByteArray file(text);
    icalmemory_free_buffer(text);
    return file;
}
