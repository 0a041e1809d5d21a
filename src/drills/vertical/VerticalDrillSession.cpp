// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalDrillSession.h"

namespace tallix::vertical {

// The default session owns a one-character string and binds the reference to it. m_ownLastJudged
// is declared first, so it exists before the binding. A copy would still refer to the source's
// string.
VerticalDrillSession::VerticalDrillSession() : m_ownLastJudged(1, kNoDigit), m_lastJudged(m_ownLastJudged) {}

// The caller's string must outlive the session; m_ownLastJudged stays empty and unused.
VerticalDrillSession::VerticalDrillSession(std::u16string& lastJudged) : m_lastJudged(lastJudged) {}

void VerticalDrillSession::Start(const std::vector<std::u16string>& texts)
{
    std::vector<VerticalExercise> rows;
    rows.reserve(texts.size());
    // Expected stays empty until SetExpected stores the laid-out board.
    for (const std::u16string& text : texts)
        rows.push_back({text});
    Begin(std::move(rows));
}

void VerticalDrillSession::StartReplay(const std::vector<VerticalProblem>& problems)
{
    std::vector<VerticalExercise> rows;
    rows.reserve(problems.size());
    for (const VerticalProblem& problem : problems) {
        std::u16string text = VerticalProblemText(problem);
        // Problems without a text drop out, so row indices need not match the problem list.
        if (!text.empty())
            rows.push_back({std::move(text)});
    }
    Begin(std::move(rows), true);
}

std::vector<VerticalProblem> VerticalDrillSession::MissedExercises() const
{
    std::vector<VerticalProblem> missed;
    for (const int row : MissedRows()) {
        // Every row's text was written from a problem, so it reads back as one.
        if (std::optional<VerticalProblem> problem =
                ParseVerticalProblem(Rows()[static_cast<std::size_t>(row)].text))
            missed.push_back(std::move(*problem));
    }
    return missed;
}

void VerticalDrillSession::Again()
{
    // Only entries are emptied; texts and expected digits stay.
    Restart([](VerticalExercise& row) { row.entries = EmptyBoardString(); });
}

void VerticalDrillSession::SetExpected(std::u16string_view expected)
{
    if (VerticalExercise* row = MutableCurrent())
        row->expected = expected;
}

bool VerticalDrillSession::StoreEntry(int index, char16_t digit)
{
    VerticalExercise* row = MutableCurrent();
    if (row == nullptr || index < 0 || index >= static_cast<int>(row->entries.size()))
        return false;
    // A solved or revealed row keeps the working it was judged on.
    if (row->status == RowStatus::Solved || row->status == RowStatus::Shown)
        return false;
    char16_t& stored = row->entries[static_cast<std::size_t>(index)];
    // A Wrong row holding '3' stays Wrong when '3' is written again or the box is emptied, and
    // reopens when '4' is written. The new digit is stored either way.
    const bool reopens = row->status == RowStatus::Wrong && digit != kNoDigit && digit != stored;
    if (reopens)
        row->status = RowStatus::Open;
    stored = digit;
    return reopens;
}

SubmitResult VerticalDrillSession::Submit(RandomSource& random)
{
    VerticalExercise* row = MutableCurrent();
    if (!IsRunning() || row == nullptr || row->status == RowStatus::Solved)
        return {};
    if (row->status == RowStatus::Shown)
        return {SubmitOutcome::ShownRowRefused};
    // An untouched board is not judged.
    if (row->entries == EmptyBoardString())
        return {};
    // Resubmitting a Wrong row unchanged is ignored. m_lastJudged is set before judging so the
    // next Submit compares against this working.
    if (row->status == RowStatus::Wrong && row->entries == m_lastJudged)
        return {};
    m_lastJudged = row->entries;
    return Judge(*row, row->entries == row->expected, random);
}

ShowAnswerOutcome VerticalDrillSession::ShowAnswer()
{
    VerticalExercise* row = MutableCurrent();
    if (!IsRunning() || row == nullptr || !AwaitsAnswer(row->status))
        return ShowAnswerOutcome::Ignored;
    // Working that already matches counts as solved rather than shown.
    const bool right = row->entries == row->expected;
    Reveal(*row, right);
    return right ? ShowAnswerOutcome::AlreadyRight : ShowAnswerOutcome::Shown;
}

} // namespace tallix::vertical
