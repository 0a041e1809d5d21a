// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What one sitting of either drill keeps whatever its exercises are: the rows of a set, the
// current row, the right and wrong counters, the clock, the moves between rows, ending a set and
// the percentage it ends with. A drill's own session adds how a row is started, answered and
// shown; `Row` has a `status` and a `missed` flag.

#include "common/RandomSource.h"
#include "drills/common/DrillRows.h"

#include <optional>
#include <vector>

namespace tallix::drills {

enum class SubmitOutcome
{
    Ignored,         // nothing to judge (no running set, nothing written, already judged, solved)
    ShownRowRefused, // the row's answer was shown, so it cannot be answered any more
    Right,
    Wrong,
};

struct SubmitResult
{
    SubmitOutcome outcome = SubmitOutcome::Ignored;
    // Right: which of the kPraiseVoices praises to play; Wrong: which of the kEncouragementVoices
    // encouragements; -1 otherwise.
    int voice = -1;
};

// The part of a sitting the drill screens drive without knowing what a row holds.
class DrillSessionBase
{
public:
    static constexpr int kClockLimit = 5999; // 99:59
    static constexpr int kPraiseVoices = 6;
    static constexpr int kEncouragementVoices = 4;

    virtual ~DrillSessionBase() = default;

    DrillState State() const { return m_state; }
    virtual int RowCount() const = 0;
    virtual RowStatus StatusOf(int row) const = 0;
    // The row was judged wrong or its answer shown at some time in this set, whatever it is now.
    virtual bool WasMissed(int row) const = 0;
    int CurrentRow() const { return m_currentRow; }
    int Right() const { return m_right; }
    int Wrong() const { return m_wrong; }
    int Elapsed() const { return m_elapsed; }
    // Right answers in percent of the set, rounded down, once the set is finished; -1 before.
    int Percent() const { return m_percent; }
    // Whether the set was given as a list of earlier mistakes rather than generated; doing it
    // again keeps it one.
    bool IsReplay() const { return m_replay; }
    // How many rows are mistakes (IsMissed) so far; once the set is finished, the size of the
    // replay set it leads to.
    virtual int MissedCount() const = 0;

    // Ends a running set: every row still waiting for an answer is shown and counted wrong.
    virtual void End() = 0;
    // The same rows once more after a finished set, with empty answers and counters at zero.
    virtual void Again() = 0;

    // Makes `row` current; a row outside the set is ignored.
    void Select(int row)
    {
        if (row >= 0 && row < RowCount())
            m_currentRow = row;
    }

    // The first row after the current one, wrapping around, that still waits for an answer; the
    // current row itself is never next.
    virtual std::optional<int> NextOpenRow() const = 0;

    // Moves on to NextOpenRow, or finishes the set when there is none. Returns the new current row.
    std::optional<int> Advance()
    {
        const std::optional<int> next = NextOpenRow();
        if (next)
            m_currentRow = *next;
        else
            Finish();
        return next;
    }

    // The row Page Down (down) or Page Up leads to, wrapping around the set; none for an empty set.
    std::optional<int> PageRow(bool down) const { return PagedRow(RowCount(), m_currentRow, down); }

    // One second of the clock. False once the clock has reached kClockLimit and must stop.
    bool Tick()
    {
        ++m_elapsed;
        return m_elapsed < kClockLimit;
    }
    // Puts the clock at `seconds`, so that a test reaches the limit without ticking through it.
    void SetElapsed(int seconds) { m_elapsed = seconds; }

protected:
    DrillSessionBase() = default;
    DrillSessionBase(const DrillSessionBase&) = default;
    DrillSessionBase(DrillSessionBase&&) = default;
    DrillSessionBase& operator=(const DrillSessionBase&) = default;
    DrillSessionBase& operator=(DrillSessionBase&&) = default;

    bool IsRunning() const { return m_state == DrillState::Running; }
    bool HasCurrentRow() const { return m_currentRow >= 0 && m_currentRow < RowCount(); }

    void SetReplay(bool replay) { m_replay = replay; }

    void ResetCounters()
    {
        m_currentRow = 0;
        m_elapsed = m_right = m_wrong = 0;
        m_percent = -1;
        m_state = DrillState::Running;
    }

    void Finish()
    {
        m_state = DrillState::Finished;
        // Nothing can be right in a set without rows.
        m_percent = RowCount() == 0 ? 0 : m_right * 100 / RowCount();
    }

    // A judged answer and a shown one, counted.
    void CountRight() { ++m_right; }
    void CountWrong() { ++m_wrong; }

private:
    DrillState m_state = DrillState::Ready;
    int m_currentRow = 0;
    int m_right = 0;
    int m_wrong = 0;
    int m_elapsed = 0;
    int m_percent = -1;
    bool m_replay = false;
};

template <typename Row> class DrillSession : public DrillSessionBase
{
public:
    const std::vector<Row>& Rows() const { return m_rows; }
    int RowCount() const override { return static_cast<int>(m_rows.size()); }
    RowStatus StatusOf(int row) const override { return m_rows[static_cast<std::size_t>(row)].status; }
    bool WasMissed(int row) const override { return m_rows[static_cast<std::size_t>(row)].missed; }
    // The current row, or null when the set has no such row.
    const Row* Current() const
    {
        return HasCurrentRow() ? &m_rows[static_cast<std::size_t>(CurrentRow())] : nullptr;
    }

    void End() override
    {
        if (!IsRunning())
            return;
        for (Row& row : m_rows) {
            if (AwaitsAnswer(row.status)) {
                CountWrong();
                row.status = RowStatus::Shown;
                row.missed = true;
            }
        }
        Finish();
    }

    std::optional<int> NextOpenRow() const override { return NextAwaitingRow(m_rows, CurrentRow()); }

    // The mistakes, in row order.
    std::vector<int> MissedRows() const
    {
        std::vector<int> missed;
        for (std::size_t row = 0; row < m_rows.size(); ++row)
            if (IsMissed(m_rows[row].status))
                missed.push_back(static_cast<int>(row));
        return missed;
    }
    int MissedCount() const override { return static_cast<int>(MissedRows().size()); }

protected:
    // A new set of these rows, whatever the state: counters and clock at zero, row 0 current,
    // running; `replay` when the rows are earlier mistakes.
    void Begin(std::vector<Row> rows, bool replay = false)
    {
        m_rows = std::move(rows);
        SetReplay(replay);
        ResetCounters();
    }

    // The same rows once more after a finished set; `clear` empties a row's answer. False when
    // the set is not finished.
    template <typename Clear> bool Restart(Clear clear)
    {
        if (State() != DrillState::Finished)
            return false;
        for (Row& row : m_rows) {
            clear(row);
            row.status = RowStatus::Open;
            row.missed = false;
        }
        ResetCounters();
        return true;
    }

    Row* MutableCurrent()
    {
        return HasCurrentRow() ? &m_rows[static_cast<std::size_t>(CurrentRow())] : nullptr;
    }

    // Counts a judged answer to `row` and draws the voice that answers it.
    SubmitResult Judge(Row& row, bool right, RandomSource& random)
    {
        if (right) {
            CountRight();
            row.status = RowStatus::Solved;
            return {SubmitOutcome::Right, random.NextRandom() % kPraiseVoices};
        }
        CountWrong();
        row.status = RowStatus::Wrong;
        row.missed = true;
        return {SubmitOutcome::Wrong, random.NextRandom() % kEncouragementVoices};
    }

    // A shown answer: solved when `right` (the working already was), otherwise counted wrong.
    void Reveal(Row& row, bool right)
    {
        if (right) {
            CountRight();
            row.status = RowStatus::Solved;
        } else {
            CountWrong();
            row.status = RowStatus::Shown;
            row.missed = true;
        }
    }

private:
    std::vector<Row> m_rows;
};

} // namespace tallix::drills
