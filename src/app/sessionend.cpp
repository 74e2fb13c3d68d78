/*
 * Turns SIGTERM and SIGHUP into the Qt signal requested(): the handler writes the signal number as
 * one byte into a socket pair, a notifier on the other end wakes the event loop, and readSignal()
 * reads the byte and emits it. The pair is file-static, so a second SessionEnd finds it open and
 * installs nothing.
 */
#include "app/sessionend.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] read by the event loop, [1] written by the handler: all a signal handler may do safely.
int s_pipe[2] = {-1, -1};
const int kSignals[] = {SIGTERM, SIGHUP};

void onSignal(int number)
{
    // The write may change errno, so the interrupted code gets its own value back.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    ssize_t written;
    do
        written = ::write(s_pipe[1], &byte, 1);
    while (written < 0 && errno == EINTR);
    errno = saved;
}

} // namespace

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent)
{
    // If the socket pair cannot be made, m_installed stays false and the destructor leaves
    // everything alone.
    if (s_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_pipe) != 0)
        return;
    ::fcntl(s_pipe[1], F_SETFL, ::fcntl(s_pipe[1], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls the signal interrupts resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
    m_installed = true;
}

SessionEnd::~SessionEnd()
{
    if (!m_installed)
        return;
    // The default actions come back before the pipe closes, so the handler never runs against
    // closed ends.
    for (const int number : kSignals)
        ::signal(number, SIG_DFL);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void SessionEnd::readSignal()
{
    unsigned char byte = 0;
    // Each read takes one signal's byte.
    if (::read(s_pipe[0], &byte, 1) == 1)
        emit requested(int(byte));
}
