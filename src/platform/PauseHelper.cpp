// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/PauseHelper.h"

#include "platform/ProgramEnding.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace tallix::platform {

namespace {
bool g_instant = false;
int g_depth = 0; // pauses under way, nested ones included
} // namespace

void PauseHelper::SetInstantPauses(bool instant)
{
    g_instant = instant;
}

bool PauseHelper::InstantPauses()
{
    return g_instant;
}

void PauseHelper::Pause(int milliseconds)
{
    ++m_count;
    if (g_instant || milliseconds <= 0 || IsProgramEnding())
        return;
    ++g_depth;
    // Input stays queued and reaches the screens after the animation, as it would after a blocking
    // sleep; other timers do not fire inside the animation's handler either.
    constexpr auto flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        QCoreApplication::processEvents(flags);
        const qint64 left = milliseconds - clock.elapsed();
        if (left <= 0 || IsProgramEnding())
            break;
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(left, 2)));
    }
    --g_depth;
}

bool PauseHelper::IsPausing()
{
    return g_depth > 0;
}

} // namespace tallix::platform
