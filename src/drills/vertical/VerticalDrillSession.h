// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// One sitting of the vertical drill without its window: the exercise rows with their expected
// and entered digits, what submitting, showing the answer, changing an entry and ending the
// drill do to them, the counters, the clock, which row comes next and the final score. The
// screen shows all of this and decides from the results what to play, draw or hide.

#include "common/RandomSource.h"
#include "drills/common/DrillRows.h"
#include "drills/common/DrillSession.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalGenerator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::vertical {

using drills::AwaitsAnswer;
using drills::DrillState;
using drills::MarkOf;
using drills::RowMark;
using drills::RowStatus;

struct VerticalExercise
{
    std::u16string text;
    std::u16string expected = EmptyBoardString();
    std::u16string entries = EmptyBoardString();
    RowStatus status = RowStatus::Open;
    bool missed = false; // judged wrong or shown at some time in this set
};

using drills::SubmitOutcome;
using drills::SubmitResult;

enum class ShowAnswerOutcome
{
    Ignored,      // no running drill, or the row is solved or shown already
    AlreadyRight, // the working was right: counted as solved
    Shown,        // counted wrong; the board shows the expected digits
};

class VerticalDrillSession : public drills::DrillSession<VerticalExercise>
{
public:
    // The working judged last is remembered in `lastJudged`, which may outlive the session: the
    // drill remembers one such string for as long as the program runs.
    VerticalDrillSession();
    explicit VerticalDrillSession(std::u16string& lastJudged);
    VerticalDrillSession(const VerticalDrillSession&) = delete;
    VerticalDrillSession& operator=(const VerticalDrillSession&) = delete;

    // A new drill of these exercise texts: every row open and empty, row 0 current, running.
    void Start(const std::vector<std::u16string>& texts);
    // A replay drill of earlier mistakes, started as Start does and IsReplay. A problem that makes
    // no exercise text (VerticalProblemText) is left out.
    void StartReplay(const std::vector<VerticalProblem>& problems);
    // The same exercises again after a finished drill, with empty boxes and counters at zero.
    void Again() override;

    // The rows judged wrong or shown, in order, as StartReplay takes them.
    std::vector<VerticalProblem> MissedExercises() const;

    // The board of the current row was laid out: its expected digits.
    void SetExpected(std::u16string_view expected);
    // The pupil wrote `digit` (or kNoDigit for an emptied box) into cell `index` of the current
    // row. A row judged wrong opens again when a written digit differs from the one stored there.
    // Returns true when the row reopened.
    bool StoreEntry(int index, char16_t digit);
    SubmitResult Submit(RandomSource& random);
    ShowAnswerOutcome ShowAnswer();

private:
    std::u16string m_ownLastJudged;
    std::u16string& m_lastJudged;
};

} // namespace tallix::vertical
