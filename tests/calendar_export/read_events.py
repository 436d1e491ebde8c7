"""Prints an iCalendar file's events as python3-icalendar reads them, one per line:
uid|sequence|summary|first day|day after the last|transp|class|categories|description|alarm.
The first line is the calendar's PRODID, the second its METHOD or "-". A line break in a
description is written as "\\n". The alarm is when it fires, as "YYYY-MM-DD HH:MM" in the
time zone the second argument names (a duration counts exact seconds from midnight there,
as the standard says), or "-" for an event without an alarm; an alarm's action and
description follow it."""
import datetime
import sys
import zoneinfo

import icalendar

zone = zoneinfo.ZoneInfo(sys.argv[2])


def fires(trigger, first_day):
    if isinstance(trigger, datetime.timedelta):
        start = datetime.datetime.combine(first_day, datetime.time(), zone)
        return (start.astimezone(datetime.timezone.utc) + trigger).astimezone(zone)
    return trigger.astimezone(zone)


with open(sys.argv[1], "rb") as file:
    calendar = icalendar.Calendar.from_ical(file.read())
print(calendar["prodid"])
print(str(calendar.get("method", "-")))
for event in calendar.walk("VEVENT"):
    fields = [
        str(event["uid"]),
        str(event.get("sequence", "-")),
        str(event["summary"]),
        event.decoded("dtstart").isoformat(),
        event.decoded("dtend").isoformat(),
        str(event["transp"]),
        str(event["class"]),
        event["categories"].to_ical().decode(),
        str(event.get("description", "")).replace("\n", "\\n"),
    ]
    alarms = event.walk("VALARM")
    if alarms:
        alarm = alarms[0]
        fields += [
            fires(alarm.decoded("trigger"), event.decoded("dtstart")).strftime("%Y-%m-%d %H:%M"),
            str(alarm["action"]),
            str(alarm["description"]),
        ]
    else:
        fields.append("-")
    print("|".join(fields))
