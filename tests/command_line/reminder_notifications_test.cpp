#include "command_line/command_line.h"
#include "command_line/desktop_reminder.h"
#include "engine/error.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temporary_directory.h"

#include <gtest/gtest.h>
#include <mutex>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QString Service = u"org.freedesktop.Notifications"_s;
const QString Path = u"/org/freedesktop/Notifications"_s;

// A session bus of its own, on which nothing is started by activation.
class PrivateBus {
public:
    PrivateBus() {
        m_folder.write(u"bus.conf"_s, "<busconfig><type>session</type><listen>unix:dir=" +
                                          m_folder.path().toUtf8() +
                                          "</listen><auth>EXTERNAL</auth><policy "
                                          "context=\"default\"><allow send_destination=\"*\"/>"
                                          "<allow receive_sender=\"*\"/><allow own=\"*\"/>"
                                          "</policy></busconfig>");
        m_daemon.start(u"dbus-daemon"_s, {u"--nofork"_s, u"--print-address=1"_s,
                                          u"--config-file="_s + m_folder.filePath(u"bus.conf"_s)});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(30000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        for (const QString& name : std::as_const(m_connections))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    bool isUp() const { return !m_address.isEmpty(); }

    // A connection of its own, with a unique name of its own.
    QDBusConnection connection(const QString& name) {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    TemporaryDirectory m_folder;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// How the server answers a notification once it has returned its id.
enum class Answer {
    Click,     // the default action, then the notification closed, as servers do
    Close,     // closed without a click
    Strangers, // another connection's click and a click on another id, then closed
    Held,      // clicked once the program opened for an earlier one
    Nothing,
};

// A notification server with the capabilities it is given, answering each notification
// as told, in the order they come. It runs in a thread of its own, as a server would in
// a process of its own, while the caller blocks in its call.
class NotificationServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationServer(QDBusConnection connection, QDBusConnection stranger, QString client,
                       QStringList capabilities, QList<Answer> answers)
        : m_connection(std::move(connection))
        , m_stranger(std::move(stranger))
        , m_client(std::move(client))
        , m_capabilities(std::move(capabilities))
        , m_answers(std::move(answers)) {
        moveToThread(&m_thread);
        m_thread.start();
        m_connection.registerObject(Path, this, QDBusConnection::ExportAllSlots);
        m_connection.registerService(Service);
    }
    ~NotificationServer() override {
        m_connection.unregisterService(Service);
        m_connection.unregisterObject(Path);
        m_thread.quit();
        m_thread.wait();
    }

    // Clicks the notifications held back.
    void clickHeld() {
        const std::scoped_lock lock(m_mutex);
        for (const uint id : std::as_const(m_held))
            answer(Answer::Click, id);
        m_held.clear();
    }

    // The actions each notification offered.
    QList<QStringList> offered() const {
        const std::scoped_lock lock(m_mutex);
        return m_offered;
    }

public Q_SLOTS:
    QStringList GetCapabilities() { return m_capabilities; }

    uint Notify(const QString&, uint, const QString&, const QString&, const QString&,
                const QStringList& actions, const QVariantMap&, int) {
        qsizetype index = 0;
        {
            const std::scoped_lock lock(m_mutex);
            index = m_offered.size();
            m_offered.append(actions);
        }
        // Ids as a server hands them out, not from 1, and not the index.
        const uint id = 70 + 3 * static_cast<uint>(index);
        setDelayedReply(true);
        m_connection.send(message().createReply(id));
        const Answer given = m_answers.value(index, Answer::Nothing);
        if (given == Answer::Held) {
            const std::scoped_lock lock(m_mutex);
            m_held.append(id);
        } else {
            answer(given, id);
        }
        return 0;
    }

private:
    static QDBusMessage signal(const QString& name, uint id, const QVariant& detail) {
        QDBusMessage message = QDBusMessage::createSignal(Path, Service, name);
        message << id << detail;
        return message;
    }

    void answer(Answer answer, uint id) {
        switch (answer) {
        case Answer::Click:
            m_connection.send(signal(u"ActionInvoked"_s, id, u"default"_s));
            m_connection.send(signal(u"NotificationClosed"_s, id, 2U));
            break;
        case Answer::Close:
            m_connection.send(signal(u"NotificationClosed"_s, id, 2U));
            break;
        case Answer::Strangers: {
            // Sent to the caller alone, which no match rule keeps out; the bus's answer to
            // the next call shows it passed on before the server's own signals.
            m_stranger.send(
                QDBusMessage::createTargetedSignal(m_client, Path, Service, u"ActionInvoked"_s)
                << id << u"default"_s);
            m_stranger.call(QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s,
                                                           u"/org/freedesktop/DBus"_s,
                                                           u"org.freedesktop.DBus"_s, u"GetId"_s));
            m_connection.send(signal(u"ActionInvoked"_s, id + 1, u"default"_s));
            m_connection.send(signal(u"NotificationClosed"_s, id, 2U));
            break;
        }
        case Answer::Held:
        case Answer::Nothing:
            break;
        }
    }

    QThread m_thread;
    QDBusConnection m_connection;
    QDBusConnection m_stranger;
    const QString m_client;
    const QStringList m_capabilities;
    const QList<Answer> m_answers;
    mutable std::mutex m_mutex;
    QList<QStringList> m_offered;
    QList<uint> m_held;
};

const QStringList WithActions{u"actions"_s, u"body"_s};
const QStringList OpenAction{u"default"_s, u"Open Zindara"_s};
constexpr std::chrono::milliseconds NoWait{0};
// Long enough never to end a wait that a signal should have ended.
constexpr std::chrono::milliseconds LongWait = std::chrono::minutes(2);

DueReminder reminder(const QString& summary) {
    return {DueReminder::Kind::Menstruation, QDate(2010, 3, 29), summary, u"body"_s};
}

// The bus, the server and the caller's desktop, with a count of the program's starts.
class ReminderDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed (package dbus-daemon)";
        ASSERT_TRUE(m_bus.isUp()) << "the private bus did not start";
    }

    void startServer(const QStringList& capabilities, const QList<Answer>& answers) {
        m_server.emplace(m_bus.connection(u"server"_s), m_bus.connection(u"stranger"_s),
                         m_client.baseService(), capabilities, answers);
    }

    ReminderDesktop desktop(std::chrono::milliseconds wait,
                            const std::function<void()>& opened = {}) {
        return {m_client, wait, [this, opened] {
                    ++m_opened;
                    if (opened)
                        opened();
                }};
    }

    PrivateBus m_bus;
    QDBusConnection m_client = m_bus.connection(u"client"_s);
    std::optional<NotificationServer> m_server;
    int m_opened = 0;
};

struct ClickCase {
    const char* name;
    QStringList capabilities;
    QList<Answer> answers; // one for each notification
    std::chrono::milliseconds wait;
    QStringList offered;
    int opened;
    bool answeredAll;

    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class ReminderClickTest : public ReminderDesktopTest,
                          public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ReminderClickTest, OpensTheProgramForAClickOnItsNotificationOnly) {
    const ClickCase& c = GetParam();
    startServer(c.capabilities, c.answers);
    QList<DueReminder> reminders;
    for (qsizetype k = 0; k < c.answers.size(); ++k)
        reminders.append(reminder(u"reminder %1"_s.arg(k)));

    ReminderNotifications notifications(desktop(c.wait, [this] { m_server->clickHeld(); }));
    const Delivery delivery = notifications.send(reminders);
    ASSERT_EQ(delivery.outcome, Delivery::Outcome::Sent) << delivery.text().toStdString();
    EXPECT_EQ(delivery.sent, reminders.size());
    EXPECT_EQ(notifications.awaitClicks(), c.answeredAll);
    EXPECT_EQ(m_opened, c.opened);
    EXPECT_EQ(m_server->offered(), QList<QStringList>(reminders.size(), c.offered));
}

const ClickCase ClickCases[] = {
    // The server's click reaches no one, and nothing waits for it.
    {"NoActionWithoutTheCapability", {u"body"_s}, {Answer::Click}, LongWait, {}, 0, true},
    {"AClickOpensTheProgramOnce", WithActions, {Answer::Click}, LongWait, OpenAction, 1, true},
    {"ClosedItOpensNothing", WithActions, {Answer::Close}, LongWait, OpenAction, 0, true},
    {"OthersClicksOpenNothing", WithActions, {Answer::Strangers}, LongWait, OpenAction, 0, true},
    // The second is clicked only once the first's click was taken.
    {"EachIsWaitedFor", WithActions, {Answer::Click, Answer::Held}, LongWait, OpenAction, 2, true},
    // A closed one is done with; the other still opens the program.
    {"ClosedIsDone", WithActions, {Answer::Close, Answer::Click}, LongWait, OpenAction, 1, true},
    {"TheWaitEndsAtItsLimit", WithActions, {Answer::Nothing}, NoWait, OpenAction, 0, false},
};

INSTANTIATE_TEST_SUITE_P(ServerAnswers, ReminderClickTest, ::testing::ValuesIn(ClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CommandCase {
    const char* name;
    Answer answer;
    std::chrono::milliseconds wait;
    int opened;
    const char* startError = nullptr; // what the program's start throws
    int status = ExitSuccess;

    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class NotifyCommandTest : public ReminderDesktopTest,
                          public ::testing::WithParamInterface<CommandCase> {};

// The menstruation due in two days is remembered before any click, and the run ends well
// whether the notification was clicked or left; a program that does not start is an error.
TEST_P(NotifyCommandTest, RemembersTheReminderBeforeTheClick) {
    const CommandCase& c = GetParam();
    startServer(WithActions, {c.answer});
    TemporaryDirectory folder;
    folder.write(u"Zindara.INI"_s, "[LAST_MENSTRUATION]\nMDate=3/1/2010\n[CYCLE]\nmenses=5\n"
                                   "period=28\nluteal_phase=14\n[GOAL]\npregnant=false\n");
    const QByteArray sent = "[REMINDER]\nmenstruation_sent=2010-03-29\n";
    QByteArray atClick;
    const ReminderDesktop shown = desktop(c.wait, [&] {
        atClick = folder.read(u"Zindara.INI"_s);
        if (c.startError)
            throw Error(QString::fromUtf8(c.startError));
    });
    const FixedClock clock{QDateTime(QDate(2010, 3, 27), QTime(9, 0))};
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);

    const int status =
        runCommandLine({u"zindara"_s, u"notify"_s},
                       {clock, folder.filePath(u"Zindara.INI"_s), outStream, errStream, &shown});
    EXPECT_EQ(status, c.status) << err.toStdString();
    EXPECT_EQ(err, c.startError ? QString::fromUtf8(c.startError) + u'\n' : QString());
    EXPECT_EQ(m_opened, c.opened);
    EXPECT_TRUE(folder.read(u"Zindara.INI"_s).endsWith(sent));
    if (c.opened > 0) {
        EXPECT_TRUE(atClick.endsWith(sent)) << atClick.toStdString();
    }
}

const CommandCase CommandCases[] = {
    {"Clicked", Answer::Click, LongWait, 1},
    {"LeftUntilTheLimit", Answer::Nothing, NoWait, 0},
    {"ClickedButNotStarted", Answer::Click, LongWait, 1, "The program did not start", ExitError},
};

INSTANTIATE_TEST_SUITE_P(NotifyRuns, NotifyCommandTest, ::testing::ValuesIn(CommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

#include "reminder_notifications_test.moc"
