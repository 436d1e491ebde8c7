#pragma once

#include <functional>
#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP (a desktop logout) into a call on the event loop. The signal
// handler only writes a byte to a socket pair; a notifier on its other end reads it and
// runs `onSignal`, so no Qt code runs inside the handler. One instance at a time; the
// previous handlers come back when it goes. Without a socket pair it installs nothing.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void readSignal();
    void drainSocket() const;

    std::function<void()> m_onSignal;
    int m_sockets[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};
