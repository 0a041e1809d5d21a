// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the main thread. The handler only writes one
// byte to a socket pair (the one thing a signal handler may safely do); a socket notifier
// reads it in the event loop, where the program can close its screens in order.

#include <QObject>

class QSocketNotifier;

namespace tallix::app {

class QuitSignals : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; only one instance may exist at a time. The handlers stay the
    // default ones when the socket pair cannot be made.
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    bool IsInstalled() const { return m_notifier != nullptr; }

Q_SIGNALS:
    void QuitRequested(int signalNumber);

private:
    void OnReadable();

    QSocketNotifier* m_notifier = nullptr;
    bool m_quitRequested = false;
};

} // namespace tallix::app
