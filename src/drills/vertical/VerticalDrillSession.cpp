#include "drills/vertical/VerticalDrillSession.h"

namespace tallix::vertical {

VerticalDrillSession::VerticalDrillSession() : m_ownLastJudged(1, kNoDigit), m_lastJudged(m_ownLastJudged) {}

VerticalDrillSession::VerticalDrillSession(std::u16string& lastJudged) : m_lastJudged(lastJudged) {}

const VerticalExercise* VerticalDrillSession::Current() const
{
    return m_currentRow >= 0 && m_currentRow < RowCount() ? &m_rows[static_cast<std::size_t>(m_currentRow)]
                                                          : nullptr;
}

VerticalExercise* VerticalDrillSession::MutableCurrent()
{
    return const_cast<VerticalExercise*>(Current());
}

void VerticalDrillSession::ResetCounters()
{
    m_currentRow = 0;
    m_right = m_wrong = m_elapsed = 0;
    m_score = -1;
    m_state = DrillState::Running;
}

void VerticalDrillSession::Start(const std::vector<std::u16string>& texts)
{
    m_rows.clear();
    m_rows.reserve(texts.size());
    for (const std::u16string& text : texts)
        m_rows.push_back({text});
    ResetCounters();
}

void VerticalDrillSession::End()
{
    if (m_state != DrillState::Running)
        return;
    for (VerticalExercise& row : m_rows) {
        if (AwaitsAnswer(row.status)) {
            ++m_wrong;
            row.status = RowStatus::Shown;
        }
    }
    Finish();
}

void VerticalDrillSession::Again()
{
    if (m_state != DrillState::Finished)
        return;
    for (VerticalExercise& row : m_rows) {
        row.entries = EmptyBoardString();
        row.status = RowStatus::Open;
    }
    ResetCounters();
}

void VerticalDrillSession::Finish()
{
    m_state = DrillState::Finished;
    m_score = m_rows.empty() ? 0 : static_cast<int>(static_cast<double>(m_right) * 100.0 / RowCount());
}

void VerticalDrillSession::Select(int row)
{
    if (row >= 0 && row < RowCount())
        m_currentRow = row;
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
    const bool reopens = row->status == RowStatus::Wrong && digit != kNoDigit && digit != stored;
    if (reopens)
        row->status = RowStatus::Open;
    stored = digit;
    return reopens;
}

SubmitResult VerticalDrillSession::Submit(RandomSource& random)
{
    VerticalExercise* row = MutableCurrent();
    if (m_state != DrillState::Running || row == nullptr || row->status == RowStatus::Solved)
        return {};
    if (row->status == RowStatus::Shown)
        return {SubmitOutcome::ShownRowRefused};
    if (row->entries == EmptyBoardString())
        return {};
    if (row->status == RowStatus::Wrong && row->entries == m_lastJudged)
        return {};
    m_lastJudged = row->entries;
    if (row->entries == row->expected) {
        ++m_right;
        row->status = RowStatus::Solved;
        return {SubmitOutcome::Right, random.NextRandom() % kPraiseVoices};
    }
    ++m_wrong;
    row->status = RowStatus::Wrong;
    return {SubmitOutcome::Wrong, random.NextRandom() % kEncouragementVoices};
}

ShowAnswerOutcome VerticalDrillSession::ShowAnswer()
{
    VerticalExercise* row = MutableCurrent();
    if (m_state != DrillState::Running || row == nullptr || !AwaitsAnswer(row->status))
        return ShowAnswerOutcome::Ignored;
    if (row->entries == row->expected) {
        ++m_right;
        row->status = RowStatus::Solved;
        return ShowAnswerOutcome::AlreadyRight;
    }
    ++m_wrong;
    row->status = RowStatus::Shown;
    return ShowAnswerOutcome::Shown;
}

std::optional<int> VerticalDrillSession::NextOpenRow() const
{
    return drills::NextAwaitingRow(m_rows, m_currentRow);
}

std::optional<int> VerticalDrillSession::Advance()
{
    const std::optional<int> next = NextOpenRow();
    if (next)
        m_currentRow = *next;
    else
        Finish();
    return next;
}

std::optional<int> VerticalDrillSession::PageRow(bool down) const
{
    return drills::PagedRow(RowCount(), m_currentRow, down);
}

bool VerticalDrillSession::Tick()
{
    ++m_elapsed;
    return m_elapsed < kClockLimit;
}

} // namespace tallix::vertical
