#pragma once

#include "command_line/sent_reminders_file.h"
#include "engine/error.h"
#include "engine/menstruation_reminder.h"

#include <chrono>
#include <functional>
#include <optional>
#include <QDate>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class CycleTimeline;
class QDBusMessage;
class QEventLoop;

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

// Where the reminders are shown, and what a click on one opens.
struct ReminderDesktop {
    // Popups close on their own within seconds and say so; a server that keeps its
    // notifications in a list until they are read never does, and the wait ends here.
    static constexpr std::chrono::minutes DefaultClickWait{5};

    QDBusConnection bus;
    std::chrono::milliseconds clickWait = DefaultClickWait;
    // Throws Error when the program does not start.
    std::function<void()> openProgram;

    // The session bus, and this executable started anew without arguments: its window.
    static ReminderDesktop ofThisProcess();
};

// The reminders as desktop notifications from org.freedesktop.Notifications, in the
// program's name and with its icon. Where the service supports actions, each offers a
// click that opens the program, and awaitClicks() waits for it.
class ReminderNotifications : public QObject {
    Q_OBJECT

public:
    explicit ReminderNotifications(ReminderDesktop desktop);

    // Sends each reminder, in their order; stops at the first that fails.
    Delivery send(const QList<DueReminder>& reminders);

    // Returns once each notification sent with an action was closed or clicked, or when
    // the desktop's wait is over; a click opens the program. Answers whether each was
    // closed or clicked. Throws Error when the program does not start.
    bool awaitClicks();

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action, const QDBusMessage& message);
    void notificationClosed(uint id, uint reason, const QDBusMessage& message);

private:
    bool fromServer(uint id, const QDBusMessage& message) const;
    void answered(uint id);

    ReminderDesktop m_desktop;
    QString m_server; // the unique name of the service's owner, once it offers actions
    QSet<uint> m_waiting;
    QEventLoop* m_loop = nullptr;
    std::optional<Error> m_failure;
};
