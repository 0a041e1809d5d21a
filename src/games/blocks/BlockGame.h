// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The equation elimination game without its window: a 10 x 10 board of digit and symbol blocks,
// the upper (left button) and lower (right button) expressions built from them, the check that
// eliminates two different expressions of the same non-zero value, points, adding blocks, the
// clock, the win and the hint command. The screen calls the operations below from its mouse,
// button and timer handlers and hears back through a BlockGameListener: which sounds to play,
// what the pupil sees has changed, when to pause, when to start the win timer and which messages
// to show.
// Nothing here sleeps or blocks; every pause is the listener's to carry out.

#include "common/SharedTexts.h"
#include "games/blocks/BlockChanges.h"
#include "games/blocks/BlockKinds.h"
#include "games/blocks/EquationSearch.h"

#include "common/RandomSource.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tallix::blocks {

inline constexpr int kBoardColumns = 10;
inline constexpr int kBoardRows = 10;
inline constexpr int kBoardPlaces = kBoardColumns * kBoardRows;
inline constexpr int kMaxExpressionBlocks = 20;
inline constexpr int kMaxNumberDigits = 5;
inline constexpr int kMaxAddedBlocks = 10;
inline constexpr int kClockLimitSeconds = 5999;
inline constexpr int kHintPrice = 100;
inline constexpr int kBlockPictureCount = 21; // game pictures 1000 + index

// Pauses and delays the listener is asked for, in milliseconds.
inline constexpr int kEliminationPauseMs = 300;
inline constexpr int kHintClearPauseMs = 300;
inline constexpr int kHintStepPauseMs = 800;
inline constexpr int kWinDelayMs = 500;

// The sound cues of the game; the screen decides what each sounds like.
enum class BlockSound
{
    Select, // a selection click
    Clear,  // blocks eliminated
    Return, // a clear dropped selected blocks
    Add,    // blocks added
    Win,    // the game is won
};

inline constexpr std::u16string_view kWinMessage = u"恭喜你完成了！";
inline constexpr std::u16string_view kWinCaption = u"庆祝";
// Its line break is a line feed followed by a carriage return: the exact text the panel is given
// and the screen tests compare.
inline constexpr std::u16string_view kHintFailureMessage =
    u"自动搜索能力有限，无法寻找等式，看你的了！\n\r你可以适当增加方块以便继续游戏。";
inline constexpr std::u16string_view kHintFailureCaption = u"提示";

// A block taken off the board by an elimination, as it stood there.
struct EliminatedBlock
{
    int place;
    char16_t block;
    int selection;
};

// What the game asks of its screen. Every call happens synchronously inside the operation that
// causes it, in the order the pupil must see and hear it.
class BlockGameListener
{
public:
    virtual ~BlockGameListener() = default;
    // Start a sound asynchronously; a new sound cuts off the previous one.
    virtual void PlaySound(BlockSound sound) = 0;
    // What the pupil sees has changed; the screen shows the new state.
    virtual void Changed(BlockChanges changes) = 0;
    // Block input for this long while the board shows its state (before an elimination, after the
    // hint's clearing step, between demonstrated blocks).
    virtual void Pause(int milliseconds) = 0;
    // Call RunWinSequence() once, this many milliseconds from now.
    virtual void ScheduleWinSequence(int milliseconds) = 0;
    // An information message box.
    virtual void ShowMessage(std::u16string_view text, std::u16string_view caption) = 0;
    // A Yes/No question with No as the default; true for Yes.
    virtual bool Confirm(std::u16string_view text, std::u16string_view caption) = 0;
    // These blocks are about to leave the board in an elimination (told before the change).
    virtual void Eliminating(const std::vector<EliminatedBlock>& /*blocks*/) {}
};

// Selection state of a place.
inline constexpr int kNotSelected = 0;
inline constexpr int kInUpper = 1;
inline constexpr int kInLower = 2;

// One of the hundred places: its block and whether and where it stands in an expression.
struct BlockPlace
{
    char16_t block = kNoBlock; // 0 for an empty place
    int selection = kNotSelected;
    int upperPosition = -1; // order in the upper expression, 0 first
    int lowerPosition = -1;
};

// What a click on a place did.
enum class SelectOutcome
{
    NoBlock,    // off the board or an empty place: nothing at all happened
    DigitLimit, // a sixth digit in a row: refused silently, nothing at all happened
    Joined,     // the block joined the expression
    Left,       // the expression's last block left it
    Unchanged,  // a block of the other expression, a non-last block or a full expression
};

// Why the two expressions, as a click left them, were not eliminated.
enum class Mismatch
{
    None,           // eliminated, or nothing to compare yet (a side empty or unfinished)
    SameExpression, // both sides read the same
    Unequal,        // two finished expressions of different values
    DivisionByZero, // a side divides by zero
    ZeroValue,      // both sides are worth 0, which never eliminates
    NotLastBlock,   // a click on an earlier block of its own expression: only the last one leaves
};

// The outcome of a click, whether its check eliminated the two expressions, and if not, why.
struct SelectResult
{
    SelectOutcome outcome = SelectOutcome::NoBlock;
    bool eliminated = false;
    Mismatch mismatch = Mismatch::None;
};

// One step of a hint demonstration: a left click (upper) or a right click (lower) on a place.
struct HintClick
{
    int place = -1;
    bool lower = false;
};

// How the hint command ended before its demonstration.
enum class HintStatus
{
    GameWon, // nothing to do: the game is already won
    Failed,  // the failure message was shown; nothing was charged
    Ready,   // charged; play the plan, then call FinishHint()
};

// The hint command's result: the pair found and the clicks that demonstrate it.
struct HintOutcome
{
    HintStatus status = HintStatus::Failed;
    EquationPair equation;
    std::vector<HintClick> plan; // upper blocks first, then lower blocks, in the order to click
};

// Places are numbered column by column, each column from the top.
int PlaceIndex(int column, int row);

// Board and rules of one game session. Holds the shared random source by reference.
class BlockGame
{
public:
    explicit BlockGame(RandomSource& random, BlockGameListener* listener = nullptr);

    void SetListener(BlockGameListener* listener);

    // Draws a new picture index 0..20 (one random draw). The screen calls it once when it opens;
    // NewBlockGame draws again after filling the board.
    int ChoosePicture();

    // Fills a new board and starts the clock. With confirmation, a game that has seen any
    // operation asks first; false when the pupil said No (nothing changed).
    bool NewBlockGame(bool withConfirmation);

    // The left and the right click on a place (any int is accepted; off-board does nothing).
    SelectResult SelectUpper(int place);
    SelectResult SelectLower(int place);

    // Drop every block of one expression; returns how many were dropped. The change is reported
    // even when nothing was dropped.
    int ClearUpper();
    int ClearLower();

    // Tests the two expressions and eliminates them; true when blocks were eliminated.
    bool CheckElimination();
    // Why the expressions as they stand would not be eliminated.
    Mismatch WhyNotEliminated() const;

    // Up to ten new blocks on empty places; returns how many were placed. Does nothing once the
    // game is won.
    int AddBlocks();

    // One second of play; false when the clock is stopped (the screen may stop its timer).
    bool ClockTick();

    // The win sequence the listener scheduled; false (and nothing done) unless a win is pending.
    bool RunWinSequence();

    // The hint command up to the demonstration: markers on, the checks, the clearing step, the
    // search and the price. On Ready the screen replays the plan as real clicks, pausing
    // kHintStepPauseMs after each, and then calls FinishHint().
    HintOutcome StartHint();
    void FinishHint();

    // Sets up a board for fixtures and tests: `blocks` lists places in index order (column 0 rows
    // 0..9 first), any character that is not a block kind (such as '.') is an empty place, places
    // past its end are empty. Resets the game state as a new game does, without random draws.
    void LoadBoard(std::u16string_view blocks);
    // Fixtures show chosen figures and a chosen last equation, such as the widest ones a game reaches.
    void SetStatistics(int seconds, int operations, int score, int eliminated)
    {
        m_seconds = seconds;
        m_operations = operations;
        m_score = score;
        m_eliminated = eliminated;
    }
    void SetLastEquation(std::u16string equation) { m_lastEquation = std::move(equation); }

    // ---- state for the screen and the tests ----
    const BlockPlace& Place(int place) const; // an empty place for indices off the board
    char16_t Block(int place) const { return Place(place).block; }
    bool IsLastBlock(int place) const; // white character, marker while the marker display is on
    const BlockKindCounts& KindCounts() const { return m_kindCounts; }
    int DigitBlockCount() const;
    const std::u16string& UpperText() const { return m_upperText; }
    const std::u16string& LowerText() const { return m_lowerText; }
    int UpperLength() const { return static_cast<int>(m_upperText.size()); }
    int LowerLength() const { return static_cast<int>(m_lowerText.size()); }
    // An expression's exact value as it stands ("12", "5/6"); empty while it is empty, unfinished
    // or divides by zero.
    std::u16string UpperValue() const;
    std::u16string LowerValue() const;
    const std::u16string& LastEquation() const { return m_lastEquation; }
    int Score() const { return m_score; }
    int Seconds() const { return m_seconds; }
    int Operations() const { return m_operations; }
    int Eliminated() const { return m_eliminated; }
    int DigitsRemaining() const { return m_digitsRemaining; }
    bool IsWon() const { return m_digitsRemaining == 0; }
    bool WinPending() const { return m_winPending; }
    bool ClockRunning() const { return m_clockRunning; }
    bool MarkerDisplay() const { return m_markerDisplay; }
    int PictureIndex() const { return m_pictureIndex; }

private:
    SelectResult Select(int place, int expression);
    int DropExpression(int expression);
    void ResetGameState();
    void Eliminate();
    std::vector<HintClick> PlanClicks(const EquationPair& pair) const;
    BlockGameListener& Listener();

    RandomSource& m_random;
    BlockGameListener* m_listener = nullptr;

    std::array<BlockPlace, kBoardPlaces> m_places{};
    BlockKindCounts m_kindCounts{};
    std::u16string m_upperText;
    std::u16string m_lowerText;
    std::u16string m_lastEquation;
    int m_score = 0;
    int m_seconds = 0;
    int m_operations = 0;
    int m_eliminated = 0;
    int m_digitsRemaining = 0;
    bool m_clockRunning = false;
    bool m_winPending = false;
    bool m_markerDisplay = false;
    int m_pictureIndex = 0;
};

} // namespace tallix::blocks
