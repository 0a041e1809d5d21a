// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// One sitting of the mixed-operation drill without its window: the exercise rows of a set, what
// a submitted answer, a shown answer or an emptied answer box does to them, the right and wrong
// counters, the clock, which row comes next and the percentage a set ends with. The screen shows
// all of this and asks the session what each of the pupil's actions means; what to play, draw or
// enable it decides itself from the results.

#include "common/RandomSource.h"
#include "drills/common/DrillRows.h"
#include "drills/common/DrillSession.h"
#include "drills/mixed/MixedGenerator.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::mixed {

using drills::AwaitsAnswer;
using drills::DrillState;
using drills::MarkOf;
using drills::RowMark;
using drills::RowStatus;

struct MixedDrillRow
{
    std::u16string exercise;
    std::u16string answer; // the expected answer as a number text
    std::u16string pupilAnswer;
    RowStatus status = RowStatus::Open;
    bool missed = false; // judged wrong or shown at some time in this set
    MixedForm form = MixedForm::Result;
};

using drills::SubmitOutcome;
using drills::SubmitResult;

enum class ShowAnswerOutcome
{
    Ignored,       // no running set or no current row
    AlreadySolved, // a solved row keeps its tick and counts nothing
    Shown,
};

class MixedDrillSession : public drills::DrillSession<MixedDrillRow>
{
public:
    // A new set of these exercises in this order, whatever the state: every row open, counters
    // and clock at zero, row 0 current, running.
    void Start(const std::vector<MixedExercise>& exercises);
    // A replay set of earlier mistakes: started as Start does, judged alike, and IsReplay.
    void StartReplay(const std::vector<MixedExercise>& exercises);
    // The same exercises once more after a finished set, as if they were new.
    void Again() override;

    // The rows judged wrong or shown, in order, as StartReplay takes them.
    std::vector<MixedExercise> MissedExercises() const;

    // Judges the pupil's answer to the current row by exact text comparison ("0.50" is not
    // "0.5"). A judged answer draws one number from `random` to choose the voice.
    SubmitResult Submit(std::u16string_view text, RandomSource& random);

    // True when the current row's answer was judged wrong only for its form: it has the expected
    // value but is not written as the expected answer is ("60.0" for 60).
    bool IsWrongOnlyInForm() const;

    // Shows the current row's answer, counted wrong every time unless the row is solved.
    ShowAnswerOutcome ShowAnswer();

    // The answer box now holds `text`. Emptying it takes a wrong answer back: the row is open
    // again, while the wrong count keeps that answer. True when the row reopened.
    bool AnswerEdited(std::u16string_view text);
};

} // namespace tallix::mixed
