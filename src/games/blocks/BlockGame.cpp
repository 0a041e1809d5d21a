// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/BlockGame.h"

#include "common/RandomSource.h"
#include "expr/Expression.h"

#include <algorithm>

namespace tallix::blocks {

namespace {

// Stands in when the game has no screen: silent, and a question gets the default answer No.
class SilentListener final : public BlockGameListener
{
public:
    void PlaySound(BlockSound) override {}
    void Changed(BlockChanges) override {}
    void Pause(int) override {}
    void ScheduleWinSequence(int) override {}
    void ShowMessage(std::u16string_view, std::u16string_view) override {}
    // Answering No means that, without a listener, NewBlockGame(true) keeps any game that has had
    // an operation.
    bool Confirm(std::u16string_view, std::u16string_view) override { return false; }
};

// Placing new blocks at random redraws a position that already got a block in the same action.
// With at least eleven empty places and at most nine taken, a free one comes up within a few
// draws; the ceiling only makes the loop provably finite, and then the first free one is used.
constexpr int kPlacementDrawLimit = 1 << 16;

// A click or a clear shows in the board, in the points and in its own expression.
constexpr BlockChanges kUpperChanged =
    BlockChange::Board | BlockChange::Statistics | BlockChange::UpperExpression;
constexpr BlockChanges kLowerChanged =
    BlockChange::Board | BlockChange::Statistics | BlockChange::LowerExpression;
// Added blocks change the board, the score and the counts, but neither expression.
constexpr BlockChanges kBlocksAdded =
    BlockChange::Board | BlockChange::Statistics | BlockChange::DigitCounts | BlockChange::SymbolCounts;

// Counts the digits at the end of the text, which form the number being built: "12+345" gives 3.
int TrailingDigits(const std::u16string& text)
{
    int count = 0;
    for (auto it = text.rbegin(); it != text.rend() && IsDigitBlock(*it); ++it)
        ++count;
    return count;
}

bool IsValidPlace(int place)
{
    return place >= 0 && place < kBoardPlaces;
}

// An expression's exact value, or why it has none.
struct SideValue
{
    std::u16string value; // empty for an empty, unfinished or failing expression
    bool divisionByZero = false;
};

// An empty text gets no value without calling the evaluator. An ExpressionError leaves the value
// empty and records only whether it was a division by zero.
SideValue Evaluate(const std::u16string& text)
{
    SideValue side;
    if (text.empty())
        return side;
    try {
        side.value = expr::EvaluateExact(text);
    } catch (const expr::ExpressionError& error) {
        side.divisionByZero = error.IsDivideByZero();
    }
    return side;
}

// A block with a negative kind index leaves the counts unchanged.
void Count(BlockKindCounts& counts, char16_t block, int delta)
{
    const int kind = BlockKindIndex(block);
    if (kind >= 0)
        counts[kind] += delta;
}

} // namespace

// Places are numbered column by column: column 2, row 1 is 2*kBoardRows+1.
int PlaceIndex(int column, int row)
{
    return column * kBoardRows + row;
}

BlockGame::BlockGame(RandomSource& random, BlockGameListener* listener)
    : m_random(random), m_listener(listener)
{
}

void BlockGame::SetListener(BlockGameListener* listener)
{
    m_listener = listener;
}

// Without a listener every call goes to one shared silent instance, so callers never check for
// null.
BlockGameListener& BlockGame::Listener()
{
    static SilentListener silent;
    return m_listener != nullptr ? *m_listener : silent;
}

// An index outside the board gets a shared default place instead of an out-of-range read.
const BlockPlace& BlockGame::Place(int place) const
{
    static const BlockPlace empty;
    return IsValidPlace(place) ? m_places[place] : empty;
}

// Only the last block of an expression can be clicked off again, as Select shows.
bool BlockGame::IsLastBlock(int place) const
{
    const BlockPlace& p = Place(place);
    if (p.block == kNoBlock)
        return false;
    return (p.selection == kInUpper && p.upperPosition == UpperLength() - 1) ||
           (p.selection == kInLower && p.lowerPosition == LowerLength() - 1);
}

// Digit kinds occupy the first kBlockDigitKinds entries of the counts.
int BlockGame::DigitBlockCount() const
{
    int digits = 0;
    for (int kind = 0; kind < kBlockDigitKinds; ++kind)
        digits += m_kindCounts[kind];
    return digits;
}

int BlockGame::ChoosePicture()
{
    m_pictureIndex = m_random.NextRandom() % kBlockPictureCount;
    return m_pictureIndex;
}

// Leaves m_clockRunning, m_digitsRemaining and the picture to the callers, which set them after
// filling the board.
void BlockGame::ResetGameState()
{
    m_score = 0;
    m_seconds = 0;
    m_operations = 0;
    m_eliminated = 0;
    m_upperText.clear();
    m_lowerText.clear();
    m_lastEquation.clear();
    m_kindCounts.fill(0);
    m_places.fill(BlockPlace{});
    m_winPending = false;
}

bool BlockGame::NewBlockGame(bool withConfirmation)
{
    // Asks only once an operation has been made; a refusal leaves the game as it was.
    if (withConfirmation && m_operations > 0 && !Listener().Confirm(kRestartQuestion, kRestartCaption))
        return false;

    ResetGameState();
    int digits = 0;
    for (BlockPlace& place : m_places) {
        place.block = DrawBlock(m_random);
        Count(m_kindCounts, place.block, 1);
        if (IsDigitBlock(place.block))
            ++digits;
    }
    m_digitsRemaining = digits;
    ChoosePicture();
    m_clockRunning = true;
    Listener().Changed(kWholeGameChanged);
    return true;
}

// Characters past kBoardPlaces are ignored, and unknown ones leave their place empty. Unlike
// NewBlockGame, it picks no picture and sends no change.
void BlockGame::LoadBoard(std::u16string_view blocks)
{
    ResetGameState();
    int digits = 0;
    for (int i = 0; i < kBoardPlaces && i < static_cast<int>(blocks.size()); ++i) {
        const int kind = BlockKindIndex(blocks[i]);
        if (kind < 0)
            continue;
        m_places[i].block = blocks[i];
        ++m_kindCounts[kind];
        if (kind < kBlockDigitKinds)
            ++digits;
    }
    m_digitsRemaining = digits;
    m_clockRunning = true;
}

SelectResult BlockGame::SelectUpper(int place)
{
    return Select(place, kInUpper);
}

SelectResult BlockGame::SelectLower(int place)
{
    return Select(place, kInLower);
}

// A click either joins an unselected block at the end of the expression or takes back this
// expression's last block. Each of these costs one point and counts as one operation. Anything
// else, such as a block of the other expression, an earlier block or a full expression, is
// Unchanged.
SelectResult BlockGame::Select(int place, int expression)
{
    SelectResult result;
    // An empty or invalid place returns the default result without notifying the listener.
    if (!IsValidPlace(place) || m_places[place].block == kNoBlock)
        return result;

    BlockPlace& p = m_places[place];
    std::u16string& text = expression == kInUpper ? m_upperText : m_lowerText;
    int& position = expression == kInUpper ? p.upperPosition : p.lowerPosition;
    const int length = static_cast<int>(text.size());

    result.outcome = SelectOutcome::Unchanged;
    // Taken before the click changes position, so a click on an earlier block can be reported as
    // such.
    const bool earlierBlock = p.selection == expression && position != length - 1;
    if (p.selection == kNotSelected && length < kMaxExpressionBlocks) {
        // When kMaxNumberDigits digits already end the text, another digit would lengthen that
        // number, so it is refused.
        if (IsDigitBlock(p.block) && TrailingDigits(text) >= kMaxNumberDigits) {
            result.outcome = SelectOutcome::DigitLimit;
            return result;
        }
        p.selection = expression;
        text.push_back(p.block);
        // The new character's index in the text is the old length.
        position = length;
        ++m_operations;
        --m_score;
        result.outcome = SelectOutcome::Joined;
    } else if (p.selection == expression && position == length - 1) {
        p.selection = kNotSelected;
        text.pop_back(); // the last block's character is the text's last character
        position = -1;
        ++m_operations;
        --m_score;
        result.outcome = SelectOutcome::Left;
    }

    // The upper click's sound would be cut off at once by an elimination's, so it is left out;
    // the lower click sounds first and the check follows.
    if (expression == kInUpper) {
        Listener().Changed(kUpperChanged);
        result.eliminated = CheckElimination();
        if (!result.eliminated)
            Listener().PlaySound(BlockSound::Select);
    } else {
        Listener().Changed(kLowerChanged);
        Listener().PlaySound(BlockSound::Select);
        result.eliminated = CheckElimination();
    }
    // A click on an earlier block reports NotLastBlock whatever the two values are.
    if (!result.eliminated)
        result.mismatch = earlierBlock ? Mismatch::NotLastBlock : WhyNotEliminated();
    return result;
}

// Unselects each block of the expression, each costing a point and an operation, and returns how
// many; the callers notify the listener.
int BlockGame::DropExpression(int expression)
{
    std::u16string& text = expression == kInUpper ? m_upperText : m_lowerText;
    text.clear();
    int dropped = 0;
    for (BlockPlace& p : m_places) {
        if (p.selection != expression)
            continue;
        p.selection = kNotSelected;
        (expression == kInUpper ? p.upperPosition : p.lowerPosition) = -1;
        ++m_operations;
        --m_score;
        ++dropped;
    }
    return dropped;
}

int BlockGame::ClearUpper()
{
    const int dropped = DropExpression(kInUpper);
    if (dropped > 0)
        Listener().PlaySound(BlockSound::Return);
    Listener().Changed(kUpperChanged);
    return dropped;
}

int BlockGame::ClearLower()
{
    const int dropped = DropExpression(kInLower);
    if (dropped > 0)
        Listener().PlaySound(BlockSound::Return);
    Listener().Changed(kLowerChanged);
    return dropped;
}

// The checks run in this order, so a division by zero is reported even when the other side is
// empty, and identical texts are reported before their values are compared. Values are compared as
// the exact evaluator's strings, with "0" meaning zero.
Mismatch BlockGame::WhyNotEliminated() const
{
    const SideValue upper = Evaluate(m_upperText);
    const SideValue lower = Evaluate(m_lowerText);
    if (upper.divisionByZero || lower.divisionByZero)
        return Mismatch::DivisionByZero;
    if (m_upperText.empty() || m_lowerText.empty())
        return Mismatch::None;
    if (m_upperText == m_lowerText)
        return Mismatch::SameExpression;
    if (upper.value.empty() || lower.value.empty())
        return Mismatch::None;
    if (upper.value != lower.value)
        return Mismatch::Unequal;
    return upper.value == u"0" ? Mismatch::ZeroValue : Mismatch::None;
}

std::u16string BlockGame::UpperValue() const
{
    return Evaluate(m_upperText).value;
}

std::u16string BlockGame::LowerValue() const
{
    return Evaluate(m_lowerText).value;
}

bool BlockGame::CheckElimination()
{
    // Elimination needs two non-empty, different texts whose exact values match and are not "0":
    // "2*3" and "5+1" both give "6" and leave "2*3 = 5+1" as the last equation.
    if (m_upperText.empty() || m_lowerText.empty() || m_upperText == m_lowerText)
        return false;
    // An unfinished or invalid expression, or a division by zero, has no value.
    const std::u16string upperValue = Evaluate(m_upperText).value;
    const std::u16string lowerValue = Evaluate(m_lowerText).value;
    if (upperValue.empty() || upperValue != lowerValue || upperValue == u"0")
        return false;

    m_lastEquation = m_upperText + u" = " + m_lowerText;
    Eliminate();
    return true;
}

void BlockGame::Eliminate()
{
    Listener().Pause(kEliminationPauseMs);
    Listener().PlaySound(BlockSound::Clear);

    // The score gains (blocks-1)² plus 10 per removed block: three blocks on each side give 25 +
    // 60 = 85.
    const int blocks = UpperLength() + LowerLength();
    m_score += (blocks - 1) * (blocks - 1);
    m_upperText.clear();
    m_lowerText.clear();

    // The leaving blocks are collected and reported to the listener before their places are
    // cleared.
    std::vector<EliminatedBlock> leaving;
    for (int place = 0; place < kBoardPlaces; ++place) {
        if (m_places[place].selection != kNotSelected)
            leaving.push_back({place, m_places[place].block, m_places[place].selection});
    }
    Listener().Eliminating(leaving);

    // The digits left are recounted over the whole board after the removal.
    m_digitsRemaining = 0;
    for (BlockPlace& p : m_places) {
        if (p.selection != kNotSelected) {
            Count(m_kindCounts, p.block, -1);
            p = BlockPlace{};
            ++m_eliminated;
            m_score += 10;
        }
        if (IsDigitBlock(p.block))
            ++m_digitsRemaining;
    }

    Listener().Changed(kWholeGameChanged);
    // A win is only scheduled here; the board is cleared later by RunWinSequence.
    if (m_digitsRemaining == 0) {
        m_winPending = true;
        Listener().ScheduleWinSequence(kWinDelayMs);
    }
}

bool BlockGame::RunWinSequence()
{
    // A new game started while the win timer ran makes the pending win stale.
    if (!m_winPending)
        return false;
    m_winPending = false;
    m_clockRunning = false;
    m_places.fill(BlockPlace{});
    // Symbol counts are zeroed along with the emptied board; digit kinds are left as they are.
    for (int kind = kBlockDigitKinds; kind < kBlockKindCount; ++kind)
        m_kindCounts[kind] = 0;
    // Symbol blocks clicked while the win timer ran vanish with the board, and so do their texts.
    m_upperText.clear();
    m_lowerText.clear();
    Listener().Changed(kWholeGameChanged);
    Listener().PlaySound(BlockSound::Win);
    Listener().ShowMessage(kWinMessage, kWinCaption);
    return true;
}

int BlockGame::AddBlocks()
{
    // Nothing is added once no digit remains, including while a win is pending.
    if (m_digitsRemaining <= 0)
        return 0;

    std::vector<int> empty;
    for (int i = 0; i < kBoardPlaces; ++i) {
        if (m_places[i].block == kNoBlock)
            empty.push_back(i);
    }
    const int e = static_cast<int>(empty.size());
    // At most kMaxAddedBlocks blocks are added, fewer when fewer places are empty; all are drawn
    // before any is placed.
    const int m = std::min(e, kMaxAddedBlocks);

    std::vector<char16_t> blocks;
    blocks.reserve(static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k)
        blocks.push_back(DrawBlock(m_random));
    if (e > 0)
        Listener().PlaySound(BlockSound::Add);

    std::vector<int> targets;
    // When the empty places do not exceed the number to add, every one of them is filled in board
    // order.
    if (e <= kMaxAddedBlocks) {
        targets = empty;
    } else {
        std::vector<bool> chosen(empty.size(), false);
        for (int k = 0; k < m; ++k) {
            int position = -1;
            for (int draw = 0; draw < kPlacementDrawLimit && position < 0; ++draw) {
                // Draws an index into `empty`, redrawing one already chosen in this call.
                const int candidate = m_random.NextRandom() % e;
                if (!chosen[candidate])
                    position = candidate;
            }
            if (position < 0)
                position = static_cast<int>(std::find(chosen.begin(), chosen.end(), false) - chosen.begin());
            chosen[position] = true;
            targets.push_back(empty[position]);
        }
    }

    for (int k = 0; k < m; ++k) {
        m_places[targets[k]].block = blocks[k];
        Count(m_kindCounts, blocks[k], 1);
        // Each added block costs 10 points, and the board change is sent even when no place was
        // free.
        m_score -= 10;
    }
    Listener().Changed(kBlocksAdded);
    return m;
}

// Counts one second while the clock runs and stops it at kClockLimitSeconds; a stopped clock
// returns false and sends nothing.
bool BlockGame::ClockTick()
{
    if (!m_clockRunning)
        return false;
    ++m_seconds;
    if (m_seconds >= kClockLimitSeconds)
        m_clockRunning = false;
    Listener().Changed(BlockChange::Statistics);
    return true;
}

HintOutcome BlockGame::StartHint()
{
    HintOutcome outcome;
    // The marker display is switched on before any check, so it stays on for the failure and won
    // outcomes too, until FinishHint.
    m_markerDisplay = true;
    if (m_digitsRemaining == 0) {
        outcome.status = HintStatus::GameWon;
        return outcome;
    }

    // Division blocks do not count as operators here: a hint needs at least ten digit blocks and
    // at least one "+", "-" or "*" block.
    const int operators = m_kindCounts[BlockKindIndex(u'+')] + m_kindCounts[BlockKindIndex(u'-')] +
                          m_kindCounts[BlockKindIndex(u'*')];
    if (DigitBlockCount() < 10 || operators == 0) {
        Listener().ShowMessage(kHintFailureMessage, kHintFailureCaption);
        return outcome;
    }

    const int dropped = DropExpression(kInUpper) + DropExpression(kInLower);
    if (dropped > 0) {
        Listener().PlaySound(BlockSound::Return);
        // Both expressions are emptied, and a failed search shows no click afterwards: the upper
        // expression must be redrawn now, not left showing blocks that are no longer selected.
        Listener().Changed(kLowerChanged | BlockChange::UpperExpression);
        Listener().Pause(kHintClearPauseMs);
    }

    std::optional<EquationPair> pair = FindEquation(m_kindCounts, m_random);
    if (!pair) {
        Listener().ShowMessage(kHintFailureMessage, kHintFailureCaption);
        return outcome;
    }

    // The price is charged only when an equation was found; the clearing above costs its
    // operations either way.
    m_score -= kHintPrice;
    outcome.status = HintStatus::Ready;
    outcome.plan = PlanClicks(*pair);
    outcome.equation = std::move(*pair);
    return outcome;
}

std::vector<HintClick> BlockGame::PlanClicks(const EquationPair& pair) const
{
    // Each character takes the first unselected block showing it in index order (column by
    // column, top to bottom), skipping blocks an earlier step of the same plan already took.
    std::vector<HintClick> plan;
    // Shared by both sides, so a block chosen for the upper text is not chosen again for the
    // lower.
    std::array<bool, kBoardPlaces> taken{};
    auto add = [&](const std::u16string& text, bool lower) {
        for (char16_t c : text) {
            for (int i = 0; i < kBoardPlaces; ++i) {
                // A character with no free block showing it adds no click, so the plan can be
                // shorter than the equation.
                if (!taken[i] && m_places[i].block == c && m_places[i].selection == kNotSelected) {
                    taken[i] = true;
                    plan.push_back({i, lower});
                    break;
                }
            }
        }
    };
    add(pair.upper, false);
    add(pair.lower, true);
    return plan;
}

void BlockGame::FinishHint()
{
    m_markerDisplay = false;
}

} // namespace tallix::blocks
