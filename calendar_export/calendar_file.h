#pragma once

#include "engine/menstruation_reminder.h"

#include <QByteArray>

class Clock;
class CycleTimeline;

// The timeline's expected menstruations, fertile windows and ovulations as an iCalendar
// file: all-day events that do not block time, private, in the category "Zindara".
// Each UID is "zindara-<last menstruation date as yyyymmdd>-<kind>-<cycle number>", with
// the kinds "menstruation", "fertile-days" and "ovulation": importing a later export of
// the same menstruation date updates the events (also after a change of lengths or
// goal), and a new date gives new ones. DTSTAMP is `clock`'s now, in UTC.
QByteArray calendarFile(const CycleTimeline& timeline, const Clock& clock,
                        MenstruationReminder reminder = {});
