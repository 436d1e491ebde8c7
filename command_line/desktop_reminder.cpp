#include "command_line/desktop_reminder.h"

#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "engine/prognosis_events.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QString ApplicationId = u"org.example.Zindara"_s;

QString daysAheadText(qint64 days) {
    if (days == 0)
        return u"today"_s;
    if (days == 1)
        return u"tomorrow"_s;
    return u"in %1 days"_s.arg(days);
}

DueReminder menstruationReminder(const PrognosisEvent& event, QDate today) {
    return {
        DueReminder::Kind::Menstruation, event.first,
        u"Menstruation due on %1"_s.arg(shortDateText(event.first)),
        u"The next menstruation is expected %1."_s.arg(daysAheadText(today.daysTo(event.first)))};
}

DueReminder fertileDaysReminder(const PrognosisEvent& event) {
    return {DueReminder::Kind::FertileDays, event.first,
            u"Fertile days from %1"_s.arg(shortDateText(event.first)),
            u"The fertile days are expected from %1 to %2."_s.arg(shortDateText(event.first),
                                                                  shortDateText(event.last))};
}

} // namespace

QList<DueReminder> dueReminders(const CycleTimeline& timeline, bool goalConceive,
                                MenstruationReminder reminder, QDate today,
                                const SentReminders& sent) {
    QList<DueReminder> due;
    const std::optional<int> daysBefore = reminder.boundedDaysBefore();
    bool menstruationSeen = false;
    bool fertileDaysSeen = false;
    for (const PrognosisEvent& event : prognosisEvents(timeline)) {
        // Only the next event of each kind: a later one is not due before it.
        if (event.kind == PrognosisEventKind::Menstruation && !menstruationSeen &&
            event.first >= today) {
            menstruationSeen = true;
            if (daysBefore && today.daysTo(event.first) <= *daysBefore &&
                event.first != sent.menstruation)
                due.append(menstruationReminder(event, today));
        } else if (event.kind == PrognosisEventKind::FertileDays && !fertileDaysSeen &&
                   event.last >= today) {
            fertileDaysSeen = true;
            if (goalConceive && event.first <= today && event.first != sent.fertileDays)
                due.append(fertileDaysReminder(event));
        }
    }
    return due;
}

SentReminders withSent(SentReminders sent, const QList<DueReminder>& reminders) {
    for (const DueReminder& reminder : reminders) {
        if (reminder.kind == DueReminder::Kind::Menstruation)
            sent.menstruation = reminder.first;
        else
            sent.fertileDays = reminder.first;
    }
    return sent;
}

QString Delivery::text() const {
    switch (outcome) {
    case Outcome::Sent:
        break;
    case Outcome::NoSessionBus:
        return u"No session bus: the reminder was not shown"_s;
    case Outcome::NoService:
        return u"No notification service on the session bus: the reminder was not shown"_s;
    case Outcome::Refused:
        return u"The notification service refused the reminder: %1"_s.arg(reason);
    }
    return {};
}

Delivery deliverReminders(const QList<DueReminder>& reminders) {
    Delivery delivery;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        delivery.outcome = Delivery::Outcome::NoSessionBus;
        return delivery;
    }
    // Servers that know the desktop entry take the program's name and icon from it, and
    // some open the program when the notification is clicked. No action is offered: this
    // process is gone before anyone could click one.
    const QVariantMap hints{{u"desktop-entry"_s, ApplicationId}};
    for (const DueReminder& reminder : reminders) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            u"org.freedesktop.Notifications"_s, u"/org/freedesktop/Notifications"_s,
            u"org.freedesktop.Notifications"_s, u"Notify"_s);
        call << u"Zindara"_s << 0U << ApplicationId << reminder.summary << reminder.body
             << QStringList() << hints << -1;
        const QDBusReply<uint> reply = bus.call(call);
        if (!reply.isValid()) {
            const QDBusError::ErrorType type = reply.error().type();
            const bool absent = type == QDBusError::ServiceUnknown || type == QDBusError::NoReply ||
                                type == QDBusError::Disconnected;
            delivery.outcome = absent ? Delivery::Outcome::NoService : Delivery::Outcome::Refused;
            delivery.reason = reply.error().message();
            return delivery;
        }
        ++delivery.sent;
    }
    return delivery;
}
