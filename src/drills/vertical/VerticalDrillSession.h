#pragma once

// One sitting of the vertical drill without its window: the exercise rows with their expected
// and entered digits, what submitting, showing the answer, changing an entry and ending the
// drill do to them, the counters, the clock, which row comes next and the final score. The
// screen shows all of this and decides from the results what to play, draw or hide.

#include "common/RandomSource.h"
#include "drills/common/DrillRows.h"
#include "drills/vertical/VerticalBoard.h"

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
};

enum class SubmitOutcome
{
    Ignored,         // no running drill, a solved row, nothing written, or unchanged judged working
    ShownRowRefused, // the answer was seen, so the row cannot be worked any more
    Right,
    Wrong,
};

struct SubmitResult
{
    SubmitOutcome outcome = SubmitOutcome::Ignored;
    int voice = -1; // Right: one of kPraiseVoices; Wrong: one of kEncouragementVoices
};

enum class ShowAnswerOutcome
{
    Ignored,      // no running drill, or the row is solved or shown already
    AlreadyRight, // the working was right: counted as solved
    Shown,        // counted wrong; the board shows the expected digits
};

class VerticalDrillSession
{
public:
    static constexpr int kClockLimit = 5999; // 99:59
    static constexpr int kPraiseVoices = 6;
    static constexpr int kEncouragementVoices = 4;

    // The working judged last is remembered in `lastJudged`, which may outlive the session: the
    // drill remembers one such string for as long as the program runs.
    VerticalDrillSession();
    explicit VerticalDrillSession(std::u16string& lastJudged);
    VerticalDrillSession(const VerticalDrillSession&) = delete;
    VerticalDrillSession& operator=(const VerticalDrillSession&) = delete;

    DrillState State() const { return m_state; }
    const std::vector<VerticalExercise>& Rows() const { return m_rows; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int CurrentRow() const { return m_currentRow; }
    const VerticalExercise* Current() const;
    int Right() const { return m_right; }
    int Wrong() const { return m_wrong; }
    int Elapsed() const { return m_elapsed; }
    // Right answers in percent of the drill, truncated, once it is finished; -1 before.
    int Score() const { return m_score; }

    // A new drill of these exercise texts: every row open and empty, row 0 current, running.
    void Start(const std::vector<std::u16string>& texts);
    // Ends a running drill: every row still waiting is shown and counted wrong.
    void End();
    // The same exercises again after a finished drill, with empty boxes and counters at zero.
    void Again();

    // Makes `row` current; a row outside the drill is ignored.
    void Select(int row);
    // The board of the current row was laid out: its expected digits.
    void SetExpected(std::u16string_view expected);

    // The pupil wrote `digit` (or kNoDigit for an emptied box) into cell `index` of the current
    // row. A row judged wrong opens again when a written digit differs from the one stored there.
    // Returns true when the row reopened.
    bool StoreEntry(int index, char16_t digit);

    SubmitResult Submit(RandomSource& random);
    ShowAnswerOutcome ShowAnswer();

    std::optional<int> NextOpenRow() const;
    // Moves on to NextOpenRow, or finishes the drill when there is none.
    std::optional<int> Advance();
    // The row Page Down (down) or Page Up leads to, wrapping; none for an empty drill.
    std::optional<int> PageRow(bool down) const;

    // One second of the clock; false once it has reached kClockLimit and must stop.
    bool Tick();
    void SetElapsed(int seconds) { m_elapsed = seconds; }

private:
    VerticalExercise* MutableCurrent();
    void ResetCounters();
    void Finish();

    std::u16string m_ownLastJudged;
    std::u16string& m_lastJudged;
    DrillState m_state = DrillState::Ready;
    std::vector<VerticalExercise> m_rows;
    int m_currentRow = 0;
    int m_right = 0;
    int m_wrong = 0;
    int m_elapsed = 0;
    int m_score = -1;
};

} // namespace tallix::vertical
