// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The yardstick of start-up: a bare Qt Widgets window the size of the screen, started the way
// Tallix is started and reporting the moment its first paint reached the window in the same
// line the program prints with TALLIX_STARTUP_PROBE set (scripts/measure-startup.sh runs both).

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

class BareWindow : public QWidget
{
public:
    BareWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0xFF, 0xF8, 0xE7));
        if (m_reported)
            return;
        m_reported = true;
        QTimer::singleShot(0, this, [] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const long long cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000LL +
                                    (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
            std::printf("menu-painted-ns %lld rss-kib %ld cpu-ms %lld\n", ns, usage.ru_maxrss, cpuMs);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

private:
    bool m_reported = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    window.show();
    return application.exec();
}
