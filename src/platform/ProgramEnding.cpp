// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/ProgramEnding.h"

#include <QString>

#include <atomic>
#include <cstdio>

namespace tallix::platform {

namespace {
// The flag is atomic, so a store on one thread is seen by loads on any other thread without a data
// race.
std::atomic<bool> g_ending{false};
} // namespace

void SetProgramEnding(bool ending)
{
    g_ending.store(ending);
}

bool IsProgramEnding()
{
    return g_ending.load();
}

void ReportOnStandardError(const QString& caption, const QString& text)
{
    QString line = text;
    // Newlines become spaces, so each report is a single line on standard error. The flush sends
    // it out at once rather than leaving it in a buffer.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "tallix: %s: %s\n", caption.toLocal8Bit().constData(),
                 line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace tallix::platform
