#pragma once

// One sitting of the mixed-operation drill without its window: the exercise rows of a set, what
// a submitted answer, a shown answer or an emptied answer box does to them, the right and wrong
// counters, the clock, which row comes next and the percentage a set ends with. The screen shows
// all of this and asks the session what each of the pupil's actions means; what to play, draw or
// enable it decides itself from the results.

#include "common/RandomSource.h"
#include "drills/common/DrillRows.h"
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
};

enum class SubmitOutcome
{
    Ignored,         // nothing to judge: no running set, an empty text, the text already judged, a solved row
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

enum class ShowAnswerOutcome
{
    Ignored,       // no running set or no current row
    AlreadySolved, // a solved row keeps its tick and counts nothing
    Shown,
};

class MixedDrillSession
{
public:
    static constexpr int kClockLimit = 5999; // 99:59
    static constexpr int kPraiseVoices = 6;
    static constexpr int kEncouragementVoices = 4;

    DrillState State() const { return m_state; }
    const std::vector<MixedDrillRow>& Rows() const { return m_rows; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int CurrentRow() const { return m_currentRow; }
    // The current row, or null when the set has no such row.
    const MixedDrillRow* Current() const;
    int Right() const { return m_right; }
    int Wrong() const { return m_wrong; }
    int Elapsed() const { return m_elapsed; }
    // Right answers in percent of the set, rounded down, once the set is finished; -1 before.
    int Percent() const { return m_percent; }

    // A new set of these exercises in this order, whatever the state: every row open, counters
    // and clock at zero, row 0 current, running.
    void Start(const std::vector<MixedExercise>& exercises);
    // Ends a running set: every row still waiting for an answer is shown and counted wrong.
    void End();
    // The same exercises once more after a finished set, as if they were new.
    void Again();

    // Judges the pupil's answer to the current row by exact text comparison ("0.50" is not
    // "0.5"). A judged answer draws one number from `random` to choose the voice.
    SubmitResult Submit(std::u16string_view text, RandomSource& random);
    // Shows the current row's answer, counted wrong every time unless the row is solved.
    ShowAnswerOutcome ShowAnswer();
    // The answer box now holds `text`. Emptying it takes a wrong answer back: the row is open
    // again, while the wrong count keeps that answer. True when the row reopened.
    bool AnswerEdited(std::u16string_view text);

    // Makes `row` current; a row outside the set is ignored.
    void Select(int row);
    // The first row after the current one, wrapping around, that still waits for an answer; the
    // current row itself is never next.
    std::optional<int> NextOpenRow() const;
    // Moves on to NextOpenRow, or finishes the set when there is none. Returns the new current row.
    std::optional<int> Advance();
    // The row PageDown (down) or PageUp leads to, wrapping around the set; none for an empty set.
    std::optional<int> PageRow(bool down) const;

    // One second of the clock. False once the clock has reached kClockLimit and must stop.
    bool Tick();
    // Puts the clock at `seconds`, so that a test reaches the limit without ticking through it.
    void SetElapsed(int seconds) { m_elapsed = seconds; }

private:
    void ResetCounters();
    void Finish();
    bool HasCurrentRow() const { return m_currentRow >= 0 && m_currentRow < RowCount(); }

    DrillState m_state = DrillState::Ready;
    std::vector<MixedDrillRow> m_rows;
    int m_currentRow = 0;
    int m_right = 0;
    int m_wrong = 0;
    int m_elapsed = 0;
    int m_percent = -1;
};

} // namespace tallix::mixed
