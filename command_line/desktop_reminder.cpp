#include "command_line/desktop_reminder.h"

#include "command_line/command_line_text.h"
#include "engine/cycle_timeline.h"
#include "engine/date_text.h"
#include "engine/prognosis_events.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QString ApplicationId = u"org.example.Zindara"_s;
const QString NotificationService = u"org.freedesktop.Notifications"_s;
const QString NotificationPath = u"/org/freedesktop/Notifications"_s;
// The action a server offers as a click on the notification itself.
const QString DefaultAction = u"default"_s;

QString expectedText(qint64 days) {
    if (days == 0)
        return CommandLineText::tr("The next menstruation is expected today.");
    if (days == 1)
        return CommandLineText::tr("The next menstruation is expected tomorrow.");
    return CommandLineText::tr("The next menstruation is expected in %1 days.").arg(days);
}

DueReminder menstruationReminder(const PrognosisEvent& event, QDate today) {
    return {DueReminder::Kind::Menstruation, event.first,
            //: %1 is a date.
            CommandLineText::tr("Menstruation due on %1").arg(shortDateText(event.first)),
            expectedText(today.daysTo(event.first))};
}

DueReminder fertileDaysReminder(const PrognosisEvent& event) {
    return {DueReminder::Kind::FertileDays, event.first,
            //: %1 is a date.
            CommandLineText::tr("Fertile days from %1").arg(shortDateText(event.first)),
            //: %1 and %2 are dates.
            CommandLineText::tr("The fertile days are expected from %1 to %2.")
                .arg(shortDateText(event.first), shortDateText(event.last))};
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
        return CommandLineText::tr("No session bus: the reminder was not shown");
    case Outcome::NoService:
        return CommandLineText::tr(
            "No notification service on the session bus: the reminder was not shown");
    case Outcome::Refused:
        //: %1 is the notification service's own words.
        return CommandLineText::tr("The notification service refused the reminder: %1").arg(reason);
    }
    return {};
}

ReminderDesktop ReminderDesktop::ofThisProcess() {
    // Taken now: once the file is replaced (an upgrade while the notification waits), this
    // process's own link to it reads as deleted.
    const QString program = QCoreApplication::applicationFilePath();
    return {QDBusConnection::sessionBus(), DefaultClickWait, [program] {
                QProcess process;
                process.setProgram(program);
                if (!process.startDetached())
                    //: %1 is the system's reason.
                    throw Error(
                        CommandLineText::tr("Zindara could not be opened from its notification: %1")
                            .arg(process.errorString()));
            }};
}

ReminderNotifications::ReminderNotifications(ReminderDesktop desktop)
    : m_desktop(std::move(desktop)) {}

Delivery ReminderNotifications::send(const QList<DueReminder>& reminders) {
    Delivery delivery;
    QDBusConnection& bus = m_desktop.bus;
    if (!bus.isConnected()) {
        delivery.outcome = Delivery::Outcome::NoSessionBus;
        return delivery;
    }
    const auto failed = [&delivery](const QDBusError& error) {
        const QDBusError::ErrorType type = error.type();
        const bool absent = type == QDBusError::ServiceUnknown || type == QDBusError::NoReply ||
                            type == QDBusError::Disconnected;
        delivery.outcome = absent ? Delivery::Outcome::NoService : Delivery::Outcome::Refused;
        delivery.reason = error.message();
        return delivery;
    };
    // Called by its well-known name, which starts a service that is only activatable.
    const QDBusReply<QStringList> capabilities = bus.call(QDBusMessage::createMethodCall(
        NotificationService, NotificationPath, NotificationService, u"GetCapabilities"_s));
    if (!capabilities.isValid())
        return failed(capabilities.error());
    QStringList actions;
    QString destination = NotificationService;
    if (capabilities.value().contains(u"actions"_s)) {
        // A click is that service's to report: its signals are listened for before the first
        // notification could be closed, and the notifications go to that same owner.
        const QDBusReply<QString> owner = bus.interface()->serviceOwner(NotificationService);
        if (!owner.isValid())
            return failed(owner.error());
        m_server = owner.value();
        destination = m_server;
        // Not listening, no click is offered that would go unanswered.
        if (bus.connect(m_server, NotificationPath, NotificationService, u"ActionInvoked"_s, this,
                        SLOT(actionInvoked(uint, QString, QDBusMessage))) &&
            bus.connect(m_server, NotificationPath, NotificationService, u"NotificationClosed"_s,
                        this, SLOT(notificationClosed(uint, uint, QDBusMessage))))
            actions = {DefaultAction, CommandLineText::tr("Open Zindara")};
    }
    // Servers that know the desktop entry take the program's name and icon from it.
    const QVariantMap hints{{u"desktop-entry"_s, ApplicationId}};
    for (const DueReminder& reminder : reminders) {
        QDBusMessage call = QDBusMessage::createMethodCall(destination, NotificationPath,
                                                           NotificationService, u"Notify"_s);
        call << u"Zindara"_s << 0U << ApplicationId << reminder.summary << reminder.body << actions
             << hints << -1;
        const QDBusReply<uint> reply = bus.call(call);
        if (!reply.isValid())
            return failed(reply.error());
        ++delivery.sent;
        if (!actions.isEmpty())
            m_waiting.insert(reply.value());
    }
    return delivery;
}

bool ReminderNotifications::awaitClicks() {
    if (m_waiting.isEmpty())
        return true;
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(m_desktop.clickWait, &loop, &QEventLoop::quit);
    loop.exec();
    m_loop = nullptr;
    if (m_failure)
        throw *m_failure;
    return m_waiting.isEmpty();
}

bool ReminderNotifications::fromServer(uint id, const QDBusMessage& message) const {
    // Any other connection may send these signals; they are no click on this notification.
    return message.service() == m_server && m_waiting.contains(id);
}

void ReminderNotifications::answered(uint id) {
    m_waiting.remove(id);
    if (m_waiting.isEmpty() && m_loop)
        m_loop->quit();
}

void ReminderNotifications::actionInvoked(uint id, const QString& action,
                                          const QDBusMessage& message) {
    if (!fromServer(id, message) || action != DefaultAction)
        return;
    answered(id);
    try {
        m_desktop.openProgram();
    } catch (const Error& error) {
        m_failure = error;
        if (m_loop)
            m_loop->quit();
    }
}

void ReminderNotifications::notificationClosed(uint id, uint, const QDBusMessage& message) {
    if (fromServer(id, message))
        answered(id);
}
