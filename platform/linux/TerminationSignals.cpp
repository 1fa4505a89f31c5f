/*
 * Carries SIGTERM and SIGINT from a signal handler to the event loop through a socket pair. The
 * handler writes one byte to g_sockets[0], and a QSocketNotifier on g_sockets[1] calls drain(),
 * which empties the socket and emits terminationRequested once for however many signals arrived.
 * The handlers are installed only after the pair and the notifier exist, and the destructor
 * restores the default actions before it closes the sockets.
 */
#include "platform/linux/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace augurix {

namespace {

// [0] is written by the handler, [1] read on the event loop.
int g_sockets[2] = {-1, -1};

extern "C" void onTerminationSignal(int)
{
    // Only async-signal-safe calls here; errno belongs to whatever was interrupted.
    const int savedErrno = errno;
    const char byte = 1;
    // The socket is non-blocking, so a full buffer makes this write fail, but the bytes already
    // waiting still wake the notifier.
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

void install(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, nullptr);
}

void restoreDefault(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_sockets) != 0)
        return; // without the pair the default action (ending at once) stays in place
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::drain);
    install(SIGTERM);
    install(SIGINT);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    restoreDefault(SIGTERM);
    restoreDefault(SIGINT);
    delete m_notifier;
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

void TerminationSignals::drain()
{
    char buffer[16];
    bool any = false;
    // Reads until the non-blocking socket is empty, so two quick signals give one emission.
    while (::read(g_sockets[1], buffer, sizeof buffer) > 0)
        any = true;
    if (any)
        emit terminationRequested();
}

} // namespace augurix
