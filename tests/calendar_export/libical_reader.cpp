#include "tests/calendar_export/libical_reader.h"

#include <memory>

namespace {

QDate dateOf(icaltimetype time) {
    return QDate(time.year, time.month, time.day);
}

QString text(const char* value) {
    return QString::fromUtf8(value ? value : "");
}

QDateTime utcTimeOf(icaltimetype time) {
    return QDateTime::fromSecsSinceEpoch(
        icaltime_as_timet_with_zone(time, icaltimezone_get_utc_timezone()), Qt::UTC);
}

QDateTime alarmTime(icaltriggertype trigger, QDate start, const QTimeZone& zone) {
    if (!icaltime_is_null_time(trigger.time))
        return utcTimeOf(trigger.time);
    return QDateTime(start, QTime(0, 0), zone).addSecs(icaldurationtype_as_int(trigger.duration));
}

ReadEvent readEvent(icalcomponent* event, const QTimeZone& zone) {
    ReadEvent read;
    read.uid = icalcomponent_get_uid(event);
    read.summary = text(icalcomponent_get_summary(event));
    const icaltimetype start = icalcomponent_get_dtstart(event);
    read.allDay = start.is_date && icalcomponent_get_dtend(event).is_date;
    read.first = dateOf(start);
    read.end = dateOf(icalcomponent_get_dtend(event));
    read.transp =
        icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY)
            ? icalproperty_get_transp(icalcomponent_get_first_property(event, ICAL_TRANSP_PROPERTY))
            : ICAL_TRANSP_NONE;
    if (icalproperty* access = icalcomponent_get_first_property(event, ICAL_CLASS_PROPERTY))
        read.access = icalproperty_get_class(access);
    if (icalproperty* categories =
            icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY))
        read.categories = icalproperty_get_categories(categories);
    read.description = text(icalcomponent_get_description(event));
    read.stamp = utcTimeOf(icalcomponent_get_dtstamp(event));
    if (icalcomponent_get_first_property(event, ICAL_SEQUENCE_PROPERTY))
        read.sequence = icalcomponent_get_sequence(event);
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        ++read.alarms;
        read.action =
            icalproperty_get_action(icalcomponent_get_first_property(alarm, ICAL_ACTION_PROPERTY));
        read.alarmAt = alarmTime(icalproperty_get_trigger(icalcomponent_get_first_property(
                                     alarm, ICAL_TRIGGER_PROPERTY)),
                                 read.first, zone);
        read.alarmText = text(icalcomponent_get_description(alarm));
    }
    return read;
}

} // namespace

ReadCalendar readWithLibical(const QByteArray& file, const QTimeZone& zone) {
    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(
        icalparser_parse_string(file.constData()), icalcomponent_free);
    ReadCalendar read;
    if (!root)
        return read;
    read.errors = icalcomponent_count_errors(root.get());
    read.version = icalcomponent_get_first_property(root.get(), ICAL_VERSION_PROPERTY)
                       ? icalproperty_get_version(
                             icalcomponent_get_first_property(root.get(), ICAL_VERSION_PROPERTY))
                       : "";
    if (icalproperty* prodid = icalcomponent_get_first_property(root.get(), ICAL_PRODID_PROPERTY))
        read.prodid = icalproperty_get_prodid(prodid);
    read.method = icalcomponent_get_method(root.get());
    for (icalcomponent* event =
             icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
         event; event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT))
        read.events.push_back(readEvent(event, zone));
    // Last: the check adds its findings to the calendar as properties.
    read.restrictionsMet = icalrestriction_check(root.get()) == 1;
    return read;
}
