#pragma once

#include <libical/ical.h>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <vector>

// What libical's parser finds in an exported file.
struct ReadEvent {
    QByteArray uid;
    QString summary;
    bool allDay = false;
    QDate first;
    QDate end;
    icalproperty_transp transp = ICAL_TRANSP_NONE;
    icalproperty_class access = ICAL_CLASS_NONE;
    QByteArray categories;
    QString description;
    QDateTime stamp;
    int sequence = -1; // -1: none
    int alarms = 0;
    icalproperty_action action = ICAL_ACTION_NONE;
    // When the alarm fires: an absolute trigger's time, or a duration counted in exact
    // seconds, as the standard says, from the all-day start at midnight in the reader's zone.
    QDateTime alarmAt;
    QString alarmText;
};

struct ReadCalendar {
    int errors = 0;
    QByteArray version;
    QByteArray prodid;
    icalproperty_method method = ICAL_METHOD_NONE;
    bool restrictionsMet = false; // icalrestriction_check's verdict
    std::vector<ReadEvent> events;
};

// What libical's parser finds in an exported file; no events when it finds no calendar.
// `zone` is where the reader's calendar is.
ReadCalendar readWithLibical(const QByteArray& file,
                             const QTimeZone& zone = QTimeZone::systemTimeZone());
