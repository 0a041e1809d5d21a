// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/common/DrillRows.h"

namespace tallix::drills {

// Shown and Wrong share the cross; Open falls out of the switch to no mark.
RowMark MarkOf(RowStatus status)
{
    switch (status) {
    case RowStatus::Solved:
        return RowMark::Tick;
    case RowStatus::Wrong:
    case RowStatus::Shown:
        return RowMark::Cross;
    case RowStatus::Open:
        break;
    }
    return RowMark::None;
}

bool AwaitsAnswer(RowStatus status)
{
    return status == RowStatus::Open || status == RowStatus::Wrong;
}

// Wrong is both a mistake and still awaiting an answer, so a row answered wrong counts here while
// the pupil may yet try it again.
bool IsMissed(RowStatus status)
{
    return status == RowStatus::Wrong || status == RowStatus::Shown;
}

std::optional<int> PagedRow(int count, int current, bool down)
{
    if (count <= 0)
        return std::nullopt;
    // With 5 rows, down from row 4 wraps to 0 and up from row 0 wraps to 4.
    if (down)
        return current >= count - 1 ? 0 : current + 1;
    return current <= 0 ? count - 1 : current - 1;
}

} // namespace tallix::drills
