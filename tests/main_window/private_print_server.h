#pragma once

#include <memory>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A print server of the test's own: cupsd with its configuration in a scratch
// directory, one queue that is the default destination, and a backend that keeps every
// job it prints as a file. The program's print calls in this process go to it while it
// runs; nothing of the machine's own print system is touched.
class PrivatePrintServer {
public:
    static constexpr auto QueueName = "zindara-test";

    enum class Queue {
        Accepting, // takes jobs and prints them
        Stopped,   // takes jobs and holds them
        Rejecting, // refuses jobs
    };

    explicit PrivatePrintServer(Queue queue);
    ~PrivatePrintServer();
    PrivatePrintServer(const PrivatePrintServer&) = delete;
    PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

    // Empty once the server takes requests, else why not.
    const QString& startError() const { return m_startError; }

    // The file the backend writes a printed job to.
    QString printedFile() const;
    // Jobs the queue holds that are not finished yet.
    int pendingJobs() const;
    // Waits until the queue has finished every job it took.
    bool waitUntilIdle() const;

private:
    QString start(Queue queue);
    QString writeConfiguration(Queue queue) const;

    QTemporaryDir m_directory;
    QProcess m_cupsd;
    QString m_startError;
};
