// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "records/MistakeRule.h"

#include <ctime>

namespace tallix::records {

MistakeProgress AfterJudgement(MistakeProgress progress, bool right, std::int64_t day)
{
    if (!right) {
        ++progress.timesMissed;
        progress.open = true;
        progress.rightDays = 0;
        progress.lastRightDay = -1;
        return progress;
    }
    if (!progress.open || day == progress.lastRightDay)
        return progress;
    ++progress.rightDays;
    progress.lastRightDay = day;
    if (progress.rightDays >= 2)
        progress.open = false;
    return progress;
}

std::int64_t LocalDay(std::int64_t secondsSinceEpoch)
{
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    localtime_r(&t, &local);
    // The local calendar date read back as if it were UTC gives a day count free of the offset.
    std::tm date{};
    date.tm_year = local.tm_year;
    date.tm_mon = local.tm_mon;
    date.tm_mday = local.tm_mday;
    return static_cast<std::int64_t>(timegm(&date)) / 86400;
}

} // namespace tallix::records
