// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/StartupProbe.h"

#include "app/ModeMenu.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/MediaLibrary.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace tallix::app {

namespace {

using platform::MediaLibrary;

void PrintMediaFile(const QString& relative)
{
    const QString path = MediaLibrary::DataPath(relative);
    std::printf("media-file %s %s\n", qPrintable(path), QFileInfo(path).isFile() ? "present" : "missing");
}

// What the program found and opened, as the process itself sees it: the data folder, the files
// it expects there, and the program's own files the loader or the resource system mapped (the
// resource library, the sound module).
void PrintMediaReport()
{
    std::printf("media-folder %s\n", qPrintable(MediaLibrary::DataFolder()));
    PrintMediaFile(MediaLibrary::LibraryFileName());
    PrintMediaFile(QStringLiteral("help/index.html"));
    for (const SoundInfo& sound : SoundCatalogue())
        PrintMediaFile(QString::fromUtf8(sound.path));
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QSet<QByteArray> printed;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The path is the sixth field and the only one that starts with a slash.
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.contains("tallix") && !printed.contains(path)) {
            printed.insert(path);
            std::printf("mapped %s\n", path.constData());
        }
    }
}

class MenuPaintWatcher : public QObject
{
public:
    MenuPaintWatcher(bool reportMedia, QObject* parent) : QObject(parent), m_reportMedia(reportMedia) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Paint && qobject_cast<ModeMenu*>(watched) != nullptr) {
            m_done = true;
            // Report once the paint has reached the window; the media report waits one more turn,
            // for the work the menu queued when it was painted.
            QTimer::singleShot(0, this, [this] {
                if (m_reportMedia) {
                    QTimer::singleShot(0, this, [] {
                        PrintMediaReport();
                        std::fflush(stdout);
                        std::_Exit(0);
                    });
                }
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
                if (!m_reportMedia)
                    std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reportMedia;
    bool m_done = false;
};

} // namespace

void InstallStartupProbe(QApplication& application)
{
    const QByteArray probe = qgetenv("TALLIX_STARTUP_PROBE");
    if (probe.isEmpty())
        return;
    application.installEventFilter(new MenuPaintWatcher(probe == "media", &application));
}

} // namespace tallix::app
