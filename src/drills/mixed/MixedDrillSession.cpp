// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/MixedDrillSession.h"

#include "expr/Expression.h"

namespace tallix::mixed {

namespace {

// Builds one row per exercise in the same order, so row index i is exercise i; each row starts
// with an empty pupil answer, Open status and missed false, and keeps the exercise's text, answer
// and form.
std::vector<MixedDrillRow> OpenRows(const std::vector<MixedExercise>& exercises)
{
    std::vector<MixedDrillRow> rows;
    rows.reserve(exercises.size());
    for (const MixedExercise& exercise : exercises)
        rows.push_back({exercise.exercise, exercise.answer, {}, RowStatus::Open, false, exercise.form});
    return rows;
}

} // namespace

void MixedDrillSession::Start(const std::vector<MixedExercise>& exercises)
{
    Begin(OpenRows(exercises));
}

void MixedDrillSession::StartReplay(const std::vector<MixedExercise>& exercises)
{
    // The extra true argument to Begin is the only difference from Start.
    Begin(OpenRows(exercises), true);
}

std::vector<MixedExercise> MixedDrillSession::MissedExercises() const
{
    std::vector<MixedExercise> missed;
    // MissedRows yields row indices into Rows(); each row is turned back into an exercise with its
    // text, answer and form, and checked keeps its default of true.
    for (const int row : MissedRows()) {
        const MixedDrillRow& exercise = Rows()[static_cast<std::size_t>(row)];
        missed.push_back({exercise.exercise, exercise.answer, exercise.form});
    }
    return missed;
}

void MixedDrillSession::Again()
{
    // The pupil's answers are cleared because Submit ignores a text equal to the stored
    // pupilAnswer; without this, typing the same answer as last time would be ignored on the first
    // try.
    Restart([](MixedDrillRow& row) { row.pupilAnswer.clear(); });
}

SubmitResult MixedDrillSession::Submit(std::u16string_view text, RandomSource& random)
{
    MixedDrillRow* row = MutableCurrent();
    if (!IsRunning() || row == nullptr)
        return {};
    // Pressing submit again on an answer already judged must not count it twice.
    if (text.empty() || text == row->pupilAnswer)
        return {};
    // This check comes after the repeat check, so an unchanged text on a shown row returns an
    // empty result rather than ShownRowRefused.
    if (row->status == RowStatus::Solved)
        return {};
    if (row->status == RowStatus::Shown)
        return {SubmitOutcome::ShownRowRefused};
    // The text is stored before judging, so an immediate resubmit of it is ignored by the check
    // above.
    row->pupilAnswer = text;
    return Judge(*row, text == row->answer, random);
}

bool MixedDrillSession::IsWrongOnlyInForm() const
{
    const MixedDrillRow* row = Current();
    if (row == nullptr || row->status != RowStatus::Wrong || row->pupilAnswer.empty())
        return false;
    try {
        // The comparison is by exact value rather than by text, so "60.0" and "60" count as equal
        // here though Submit judged them different.
        return expr::EvaluateExact(row->pupilAnswer) == expr::EvaluateExact(row->answer);
    } catch (const expr::ExpressionError&) {
        return false; // not a number at all: wrong in value, too
    }
}

ShowAnswerOutcome MixedDrillSession::ShowAnswer()
{
    MixedDrillRow* row = MutableCurrent();
    if (!IsRunning() || row == nullptr)
        return ShowAnswerOutcome::Ignored;
    if (row->status == RowStatus::Solved)
        return ShowAnswerOutcome::AlreadySolved;
    Reveal(*row, false);
    return ShowAnswerOutcome::Shown;
}

bool MixedDrillSession::AnswerEdited(std::u16string_view text)
{
    MixedDrillRow* row = MutableCurrent();
    // Only emptying the box of a Wrong row reopens it; any non-empty edit, and any other status,
    // leaves the row as it is. Clearing pupilAnswer lets the same wrong text be judged again.
    if (!text.empty() || row == nullptr || row->status != RowStatus::Wrong)
        return false;
    row->pupilAnswer.clear();
    row->status = RowStatus::Open;
    return true;
}

} // namespace tallix::mixed
