// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// When an exercise enters and leaves the mistakes book (错题本). Pure: the store keeps the
// progress in its rows and asks this for the next state of every judged exercise.

#include <cstdint>

namespace tallix::records {

struct MistakeProgress
{
    bool open = false;            // in the book
    std::int32_t timesMissed = 0; // every miss counts, also after the exercise once left the book
    std::int32_t rightDays = 0;   // different days with a right answer since the last miss
    std::int64_t lastRightDay = -1;

    bool operator==(const MistakeProgress&) const = default;
};

// A miss (wrong or shown) opens the entry and starts its right answers over; a right answer in a
// later set counts once per day, and the second day takes the entry out of the book. A right
// answer to an exercise not in the book changes nothing.
MistakeProgress AfterJudgement(MistakeProgress progress, bool right, std::int64_t day);

// Days since the epoch in the local time zone, the unit of AfterJudgement's days.
std::int64_t LocalDay(std::int64_t secondsSinceEpoch);

} // namespace tallix::records
