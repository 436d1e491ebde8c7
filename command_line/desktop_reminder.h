#pragma once

#include "command_line/sent_reminders_file.h"
#include "engine/menstruation_reminder.h"

#include <QDate>
#include <QList>
#include <QString>

class CycleTimeline;

// A reminder that is due today: its event's first day, and what the notification says.
struct DueReminder {
    enum class Kind { Menstruation, FertileDays };

    Kind kind = Kind::Menstruation;
    QDate first;
    QString summary;
    QString body;
};

// The reminders due on `today` that `sent` does not hold: the next expected menstruation
// from `reminder`'s days before its first day until that day, and for the goal to conceive
// the fertile days from their first day until their last. A day missed (the computer was
// off) is caught up while the event is still ahead or under way.
QList<DueReminder> dueReminders(const CycleTimeline& timeline, bool goalConceive,
                                MenstruationReminder reminder, QDate today,
                                const SentReminders& sent);

// `sent` with the events of `reminders` recorded.
SentReminders withSent(SentReminders sent, const QList<DueReminder>& reminders);

// The outcome of sending notifications through the desktop's notification service.
struct Delivery {
    enum class Outcome {
        Sent,
        NoSessionBus,
        NoService,
        Refused, // the service answered with an error
    };

    Outcome outcome = Outcome::Sent;
    qsizetype sent = 0; // the first ones were shown
    QString reason;     // for Refused, the service's message

    // One line for standard error, empty when all were sent.
    QString text() const;
};

// Sends each reminder, in their order, to org.freedesktop.Notifications on the session
// bus, in the program's name and with its icon; stops at the first that fails.
Delivery deliverReminders(const QList<DueReminder>& reminders);
