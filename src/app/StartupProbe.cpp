// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/StartupProbe.h"

#include "app/ModeMenu.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace tallix::app {

namespace {

class MenuPaintWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Paint && qobject_cast<ModeMenu*>(watched) != nullptr) {
            m_done = true;
            // Report once the paint has reached the window.
            QTimer::singleShot(0, this, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
                long long rssKiB = 0;
                QFile status(QStringLiteral("/proc/self/status"));
                if (status.open(QIODevice::ReadOnly)) {
                    for (const QByteArray& line : status.readAll().split('\n')) {
                        if (line.startsWith("VmRSS:"))
                            rssKiB = line.mid(6).trimmed().split(' ').value(0).toLongLong();
                    }
                }
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const long long cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
                                        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
                std::printf("menu-painted-ns %lld rss-kib %lld cpu-ms %lld\n", ns, rssKiB, cpuMs);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

} // namespace

void InstallStartupProbe(QApplication& application)
{
    if (qEnvironmentVariableIsEmpty("TALLIX_STARTUP_PROBE"))
        return;
    application.installEventFilter(new MenuPaintWatcher(&application));
}

} // namespace tallix::app
