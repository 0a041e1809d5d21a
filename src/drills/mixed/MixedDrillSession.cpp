#include "drills/mixed/MixedDrillSession.h"

namespace tallix::mixed {

const MixedDrillRow* MixedDrillSession::Current() const
{
    return HasCurrentRow() ? &m_rows[static_cast<std::size_t>(m_currentRow)] : nullptr;
}

void MixedDrillSession::ResetCounters()
{
    m_currentRow = 0;
    m_elapsed = m_right = m_wrong = 0;
    m_percent = -1;
    m_state = DrillState::Running;
}

void MixedDrillSession::Start(const std::vector<MixedExercise>& exercises)
{
    m_rows.clear();
    m_rows.reserve(exercises.size());
    for (const MixedExercise& exercise : exercises)
        m_rows.push_back({exercise.exercise, exercise.answer, {}, RowStatus::Open});
    ResetCounters();
}

void MixedDrillSession::End()
{
    if (m_state != DrillState::Running)
        return;
    for (MixedDrillRow& row : m_rows) {
        if (AwaitsAnswer(row.status)) {
            ++m_wrong;
            row.status = RowStatus::Shown;
        }
    }
    Finish();
}

void MixedDrillSession::Again()
{
    if (m_state != DrillState::Finished)
        return;
    for (MixedDrillRow& row : m_rows) {
        row.pupilAnswer.clear();
        row.status = RowStatus::Open;
    }
    ResetCounters();
}

void MixedDrillSession::Finish()
{
    m_state = DrillState::Finished;
    // Nothing can be right in a set without rows.
    m_percent = m_rows.empty() ? 0 : m_right * 100 / RowCount();
}

SubmitResult MixedDrillSession::Submit(std::u16string_view text, RandomSource& random)
{
    if (m_state != DrillState::Running || !HasCurrentRow())
        return {};
    MixedDrillRow& row = m_rows[static_cast<std::size_t>(m_currentRow)];
    // Pressing submit again on an answer already judged must not count it twice.
    if (text.empty() || text == row.pupilAnswer)
        return {};
    if (row.status == RowStatus::Solved)
        return {};
    if (row.status == RowStatus::Shown)
        return {SubmitOutcome::ShownRowRefused};
    row.pupilAnswer = text;
    if (text == row.answer) {
        ++m_right;
        row.status = RowStatus::Solved;
        return {SubmitOutcome::Right, random.NextRandom() % kPraiseVoices};
    }
    ++m_wrong;
    row.status = RowStatus::Wrong;
    return {SubmitOutcome::Wrong, random.NextRandom() % kEncouragementVoices};
}

ShowAnswerOutcome MixedDrillSession::ShowAnswer()
{
    if (m_state != DrillState::Running || !HasCurrentRow())
        return ShowAnswerOutcome::Ignored;
    MixedDrillRow& row = m_rows[static_cast<std::size_t>(m_currentRow)];
    if (row.status == RowStatus::Solved)
        return ShowAnswerOutcome::AlreadySolved;
    ++m_wrong;
    row.status = RowStatus::Shown;
    return ShowAnswerOutcome::Shown;
}

bool MixedDrillSession::AnswerEdited(std::u16string_view text)
{
    if (!text.empty() || !HasCurrentRow())
        return false;
    MixedDrillRow& row = m_rows[static_cast<std::size_t>(m_currentRow)];
    if (row.status != RowStatus::Wrong)
        return false;
    row.pupilAnswer.clear();
    row.status = RowStatus::Open;
    return true;
}

void MixedDrillSession::Select(int row)
{
    if (row >= 0 && row < RowCount())
        m_currentRow = row;
}

std::optional<int> MixedDrillSession::NextOpenRow() const
{
    return drills::NextAwaitingRow(m_rows, m_currentRow);
}

std::optional<int> MixedDrillSession::Advance()
{
    const std::optional<int> next = NextOpenRow();
    if (next)
        m_currentRow = *next;
    else
        Finish();
    return next;
}

std::optional<int> MixedDrillSession::PageRow(bool down) const
{
    return drills::PagedRow(RowCount(), m_currentRow, down);
}

bool MixedDrillSession::Tick()
{
    ++m_elapsed;
    return m_elapsed < kClockLimit;
}

} // namespace tallix::mixed
