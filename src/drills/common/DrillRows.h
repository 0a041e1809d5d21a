// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What both drills keep of a set of exercises, whatever an exercise is: the state of the set,
// the status of each row and the mark the list shows for it, and how the pupil moves between
// rows. Standard library only.

#include <optional>
#include <vector>

namespace tallix::drills {

enum class DrillState
{
    Ready,    // no set yet; the start button starts one
    Running,  // answers are taken and the clock runs
    Finished, // the set is over and its score stands; the start button does it again
};

enum class RowStatus
{
    Open,   // not judged yet, or a wrong answer taken back
    Solved, // answered right
    Wrong,  // the last answer was wrong; the pupil may try again
    Shown,  // the answer was shown, or the set ended before the row was solved
};

// The mark the list shows in front of a row.
enum class RowMark
{
    None,
    Tick,
    Cross,
};

RowMark MarkOf(RowStatus status);

// Open and wrong rows still wait for an answer: they are the ones the next-row search stops at
// and the ones ending a set counts as wrong.
bool AwaitsAnswer(RowStatus status);

// A row judged wrong or shown when its set finished is a mistake: a replay set is made of these.
bool IsMissed(RowStatus status);

// The first row after `current`, wrapping around, whose status still waits for an answer; the
// current row itself is never next. `Row` has a `status`.
template <typename Row> std::optional<int> NextAwaitingRow(const std::vector<Row>& rows, int current)
{
    const int count = static_cast<int>(rows.size());
    for (int step = 1; step < count; ++step) {
        const int row = (current + step) % count;
        if (AwaitsAnswer(rows[static_cast<std::size_t>(row)].status))
            return row;
    }
    return std::nullopt;
}

// The row Page Down (down) or Page Up leads to from `current`, wrapping around a set of `count`
// rows; none for an empty set.
std::optional<int> PagedRow(int count, int current, bool down);

} // namespace tallix::drills
