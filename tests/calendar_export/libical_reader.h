#pragma once

#include <libical/ical.h>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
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
    int alarms = 0;
    icalproperty_action action = ICAL_ACTION_NONE;
    int triggerSeconds = 0;
    QString alarmText;
};

struct ReadCalendar {
    int errors = 0;
    QByteArray version;
    QByteArray prodid;
    icalproperty_method method = ICAL_METHOD_NONE;
    std::vector<ReadEvent> events;
};

// What libical's parser finds in an exported file; no events when it finds no calendar.
ReadCalendar readWithLibical(const QByteArray& file);
