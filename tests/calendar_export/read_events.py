"""Prints an iCalendar file's events as python3-icalendar reads them, one per line:
uid|summary|first day|day after the last|transp|class|categories|description|trigger.
The first line is the calendar's PRODID. The trigger is in seconds from the start, or
"-" for an event without an alarm; an alarm's action and description follow it."""
import sys

import icalendar

with open(sys.argv[1], "rb") as file:
    calendar = icalendar.Calendar.from_ical(file.read())
print(calendar["prodid"])
for event in calendar.walk("VEVENT"):
    fields = [
        str(event["uid"]),
        str(event["summary"]),
        event.decoded("dtstart").isoformat(),
        event.decoded("dtend").isoformat(),
        str(event["transp"]),
        str(event["class"]),
        event["categories"].to_ical().decode(),
        str(event.get("description", "")),
    ]
    alarms = event.walk("VALARM")
    if alarms:
        alarm = alarms[0]
        fields += [
            str(int(alarm.decoded("trigger").total_seconds())),
            str(alarm["action"]),
            str(alarm["description"]),
        ]
    else:
        fields.append("-")
    print("|".join(fields))
