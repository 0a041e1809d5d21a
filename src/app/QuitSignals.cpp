// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tallix::app {

namespace {

int g_sockets[2] = {-1, -1};
struct sigaction g_previousTerm;
struct sigaction g_previousInt;
struct sigaction g_previousHup;

extern "C" void OnQuitSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(g_sockets[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_sockets) != 0)
        return;
    // A full socket must never block the handler; one pending byte is enough to end.
    ::fcntl(g_sockets[0], F_SETFL, ::fcntl(g_sockets[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::OnReadable);

    struct sigaction action
    {
    };
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &g_previousTerm);
    ::sigaction(SIGINT, &action, &g_previousInt);
    // A closed terminal or a session manager that hangs up ends the program the same clean way.
    ::sigaction(SIGHUP, &action, &g_previousHup);
}

QuitSignals::~QuitSignals()
{
    if (m_notifier == nullptr)
        return;
    // Once a quit has been asked for, the program is on its way out: a further signal in the
    // moments left must not kill it before it has finished, so it is ignored instead of getting
    // its default handling back.
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGTERM, m_quitRequested ? &ignore : &g_previousTerm, nullptr);
    ::sigaction(SIGINT, m_quitRequested ? &ignore : &g_previousInt, nullptr);
    ::sigaction(SIGHUP, m_quitRequested ? &ignore : &g_previousHup, nullptr);
    ::close(g_sockets[0]);
    ::close(g_sockets[1]);
    g_sockets[0] = g_sockets[1] = -1;
}

void QuitSignals::OnReadable()
{
    unsigned char byte = 0;
    if (::read(g_sockets[1], &byte, 1) == 1) {
        m_quitRequested = true;
        Q_EMIT QuitRequested(byte);
    }
}

} // namespace tallix::app
