#include "app/termination_signals.h"

#include "engine/diagnostics.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array HandledSignals = {SIGTERM, SIGHUP};

// The write end, read by the handler; set before the handler is installed.
volatile std::sig_atomic_t signalSocket = -1;
std::array<struct sigaction, HandledSignals.size()> previousActions{};

extern "C" void writeSignalByte(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // Non-blocking: with bytes already waiting a full socket loses nothing that matters.
    [[maybe_unused]] const ssize_t written = ::write(signalSocket, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent)
    , m_onSignal(std::move(onSignal)) {
    Q_ASSERT(signalSocket == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) != 0) {
        // The program runs on; the signals then end it as they would without this.
        qCWarning(zindaraLog, "no socket pair, so SIGTERM and SIGHUP end the program unsaved");
        m_sockets[0] = m_sockets[1] = -1;
        return;
    }
    signalSocket = m_sockets[0];
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readSignal(); });

    struct sigaction action = {};
    action.sa_handler = writeSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < HandledSignals.size(); ++i)
        ::sigaction(HandledSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < HandledSignals.size(); ++i)
        ::sigaction(HandledSignals[i], &previousActions[i], nullptr);
    signalSocket = -1;
    delete m_notifier;
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

void TerminationSignals::readSignal() {
    // Signals that arrive while the quit path waits, for example in an error box, belong
    // to this request; they start no second quit inside the first or after it.
    m_notifier->setEnabled(false);
    drainSocket();
    if (m_onSignal)
        m_onSignal();
    drainSocket();
    m_notifier->setEnabled(true);
}

void TerminationSignals::drainSocket() const {
    std::array<char, 16> bytes;
    while (::read(m_sockets[1], bytes.data(), bytes.size()) > 0) {
    }
}
