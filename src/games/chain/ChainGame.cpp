// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/ChainGame.h"

#include "common/SharedTexts.h"
#include "games/chain/HintSearch.h"
#include "games/chain/MultiplicationEquation.h"

#include <algorithm>
#include <string>

namespace tallix::chain {

namespace {

// The fade states a cleared block passes through, ending in kCleared; each step also pays out one
// pending life point.
constexpr int kFadeSteps[] = {4, 5, 6, 7, 8, kCleared};

// Gives, for example, +5 for (5, true), -9 for (-9, false) and +0 for (0, true); the characters
// are plain ASCII, so widening each byte gives the UTF-16 text.
std::u16string SignedText(int value, bool withPlus)
{
    const std::string text = (withPlus && value >= 0 ? "+" : "") + std::to_string(value);
    return std::u16string(text.begin(), text.end());
}

} // namespace

ChainGame::ChainGame(RandomSource& random, ChainGameListener* listener)
    : m_random(random), m_listener(listener)
{
}

ChainGameListener& ChainGame::Listener()
{
    // With no listener, every call goes to one shared default listener, so the game code never has
    // to check for null.
    static ChainGameListener silent;
    return m_listener != nullptr ? *m_listener : silent;
}

const ChainLevel* ChainGame::CurrentLevel() const
{
    // This is null once m_level has moved past the last level, for example at kLevelsDone.
    return m_level >= 0 && m_level < kLevelCount ? &kChainLevels[m_level] : nullptr;
}

int ChainGame::Goal() const
{
    const ChainLevel* level = CurrentLevel();
    return level != nullptr ? level->goal : 0;
}

bool ChainGame::RestartChainGame(bool askIfRunning)
{
    // A game counts as running while life is left and not all levels are done; only then is the
    // pupil asked, and a refusal leaves every field as it was.
    const bool running = m_life > 0 && m_level < kLevelCount;
    if (askIfRunning && running && !Listener().ConfirmRestart(kRestartQuestion, kRestartCaption))
        return false;

    Listener().AnimationsReset();
    m_level = 0;
    m_life = kStartLife;
    m_clearedInGame = 0;
    m_board.selection.Clear();
    m_selectedDigits.clear();
    for (auto& line : m_equations)
        line.clear();
    m_newBlocks.fill(0);
    m_message = kStartMessage;
    m_pendingLife = 0;
    m_fall.clear();
    m_landing.clear();
    // The board is dealt before the targets are placed, because digit levels choose their targets
    // by the digits just dealt.
    NewBoard();
    PlaceLevelTargets();
    Listener().Changed(kEverythingChanged);
    return true;
}

void ChainGame::NewBoard()
{
    for (int column = 0; column < kColumns; ++column) {
        for (int k = 0; k < 10; ++k) {
            // Block indices run row by row; for example, column 3 with k = 2 gives block 23, which
            // goes in grid row 12, and the waiting cell above it is emptied.
            const int index = k * 10 + column;
            m_board.grid[column][k] = kNoBlock;
            m_board.grid[column][k + kTopRow] = index;
            ChainBlock& block = m_board.blocks[index];
            block.column = column;
            block.row = k + kTopRow;
            block.state = kResting;
            // Digits are 1..9, and a further draw turns about one block in a hundred into a 0.
            block.digit = 1 + m_random.NextRandom() % 9;
            if (m_random.NextRandom() % 100 == 0)
                block.digit = 0;
        }
    }
}

void ChainGame::PlaceLevelTargets()
{
    // Both counters are reset even when there is no level left to place targets for.
    m_placed = 0;
    m_cleared = 0;
    const ChainLevel* level = CurrentLevel();
    if (level == nullptr)
        return;
    if (level->targetDigit < 0) {
        // The first initialTargets indices are marked, and 500 random swaps of the flags scatter
        // them; swapping keeps the count, so m_placed can be set directly.
        for (int index = 0; index < kBlockCount; ++index)
            m_board.blocks[index].target = index < level->initialTargets;
        for (int swap = 0; swap < 500; ++swap) {
            const int a = m_random.NextRandom() % kBlockCount;
            const int b = m_random.NextRandom() % kBlockCount;
            std::swap(m_board.blocks[a].target, m_board.blocks[b].target);
        }
        m_placed = level->initialTargets;
        return;
    }
    // On digit levels, blocks are marked in index order until the goal is met; for example, with
    // goal 5 and seven blocks showing the digit, only the five lowest indices become targets.
    for (ChainBlock& block : m_board.blocks) {
        block.target = m_placed < level->goal && block.digit == level->targetDigit;
        if (block.target)
            ++m_placed;
    }
}

void ChainGame::SelectChainBlock(int column, int row)
{
    if (!IsRunning() || !ChainBoard::IsBoardCell(column, row))
        return;
    const int index = m_board.grid[column][row];
    if (index == kNoBlock)
        return;
    ChainBlock& block = m_board.blocks[index];
    // A resting block beyond the eighth selected one only sets a message. A block that is
    // selected, falling or fading is refused with a sound. Either way the Changed call below still
    // fires.
    if (block.state == kResting && m_board.selection.IsFull()) {
        m_message = kTooManyMessage;
        Listener().PlaySound(ChainSound::Error);
    } else if (block.state != kResting) {
        Listener().PlaySound(ChainSound::Error);
    } else {
        Listener().PlaySound(ChainSound::Select);
        m_selectedDigits.push_back(static_cast<char16_t>(u'0' + block.digit));
        block.state = kSelected;
        m_board.selection.Append(index);
        // The equation is searched in the digits in click order but shown only for a connected
        // selection. Otherwise the message says the digits form an equation but are not connected,
        // or, from three blocks on, that none was found.
        const std::u16string equation = FindMultiplicationEquation(m_selectedDigits);
        const bool connected = IsSelectionConnected(m_board, m_board.selection);
        if (connected && !equation.empty()) {
            m_equations[0] = equation;
            m_message = kEquationFoundMessage;
            Listener().PlaySound(ChainSound::EquationReady);
        } else {
            m_equations[0].clear();
            if (!equation.empty())
                m_message = kNotConnectedMessage;
            else if (m_board.selection.count >= 3)
                m_message = kNoEquationMessage;
            else
                m_message = kStartMessage;
        }
    }
    Listener().Changed(ChainChange::Board | ChainChange::Equations | ChainChange::Message);
}

void ChainGame::SubmitSelection()
{
    if (!IsRunning())
        return;
    // Only three or more blocks with a shown equation are cleared; an empty selection does
    // nothing, and any other selection costs life.
    if (m_board.selection.count >= 3 && !m_equations[0].empty())
        ClearSelection();
    else if (m_board.selection.count > 0)
        FailSelection();
}

void ChainGame::UnselectAll()
{
    for (int i = 0; i < m_board.selection.count; ++i)
        m_board.blocks[m_board.selection.blocks[i]].state = kResting;
    m_board.selection.Clear();
}

void ChainGame::FailSelection()
{
    const int n = m_board.selection.count;
    Listener().PlaySound(ChainSound::Failed);
    // The penalty grows with the square of the selection size; for example, four blocks cost 16
    // life and show "-16".
    m_life -= n * n;
    m_lifeChange = SignedText(-n * n, false);
    m_message = kFailedMessage;
    Listener().ShowLifeChange();

    UnselectAll();
    m_selectedDigits.clear();
    m_equations[0].clear();

    if (m_life <= 0) {
        Listener().PlaySound(ChainSound::GameOver);
        m_message = kGameOverMessage;
        Listener().ShowGameOver();
        Listener().Changed(kEverythingChanged);
        Listener().GameEnded();
    } else {
        Listener().Changed(ChainChange::Board | ChainChange::Equations | ChainChange::Message);
    }
}

void ChainGame::ClearSelection()
{
    const ChainLevel& level = *CurrentLevel();
    // This copy is needed because RefillBlock moves the cleared blocks' rows and the live
    // selection is cleared later.
    const ChainSelection cleared = m_board.selection;
    const int n = cleared.count;
    int targets = 0;
    for (int i = 0; i < n; ++i)
        targets += m_board.blocks[cleared.blocks[i]].target ? 1 : 0;
    const int gain = SelectionScore(n, targets);
    m_lifeChange = SignedText(gain, true);
    m_message = kClearedMessage;
    // The gain is paid partly during the fade, one point per fade step; whatever is left is added
    // at the end. For example, a gain of 25 on three blocks pays 18 during the fade and 7
    // afterwards.
    m_pendingLife = gain;
    m_historyShifted = false;

    for (int i = 0; i < n; ++i) {
        ChainBlock& block = m_board.blocks[cleared.blocks[i]];
        Listener().PlaySound(ChainSound::Clear);
        if (block.target) {
            ++m_cleared;
            ++m_clearedInGame;
        }
        // One digit is dropped from the front per block, so the shown digits shrink in click order
        // as the blocks fade.
        if (!m_selectedDigits.empty())
            m_selectedDigits.erase(0, 1);
        for (const int step : kFadeSteps) {
            block.state = step;
            TakePendingLifePoint();
            Listener().ClearFadeStep();
        }
    }

    // The blocks whose landing is heard: those resting right above a cleared block, and the first
    // new block of every column whose top cell was cleared.
    m_landing.clear();
    std::vector<int> topColumns;
    for (int i = 0; i < n; ++i) {
        const ChainBlock& block = m_board.blocks[cleared.blocks[i]];
        // This must run before RefillBlock, while each cleared block still holds its board row.
        if (block.row > kTopRow) {
            const int above = m_board.grid[block.column][block.row - 1];
            if (above != kNoBlock && m_board.blocks[above].state == kResting)
                m_landing.push_back(above);
        } else {
            topColumns.push_back(block.column);
        }
    }

    m_newBlocks.fill(0);
    // Refill goes in reverse click order. The last clicked block of a column waits in row 9, and
    // the ones before it wait above it.
    for (int i = n - 1; i >= 0; --i)
        RefillBlock(cleared.blocks[i]);
    for (const int column : topColumns)
        m_landing.push_back(m_board.grid[column][kTopRow - 1]);

    m_fall.clear();
    for (int column = 0; column < kColumns; ++column) {
        // Only columns that had a block cleared received new blocks, so only they need compacting.
        if (m_newBlocks[column] > 0)
            Compact(column);
    }

    // The screen animates m_fall here and may shift the equation history itself; the flag tells
    // whether it did.
    Listener().RunFall(*this);
    // Whatever the screen left undone (or all of it, without a screen) happens at once.
    if (!m_historyShifted)
        ShiftHistory();

    for (const ChainMove& move : m_fall)
        m_board.blocks[move.block].state = kResting;
    // The cleared indices now belong to the new blocks, so this makes them resting as well.
    for (int i = 0; i < n; ++i)
        m_board.blocks[cleared.blocks[i]].state = kResting;
    m_board.selection.Clear();
    m_newBlocks.fill(0);
    m_life += m_pendingLife;
    m_pendingLife = 0;
    m_fall.clear();
    m_landing.clear();
    Listener().ClearFinished();
    Listener().Changed(ChainChange::Information);

    // The level ends once the targets cleared on it reach its goal.
    if (m_cleared >= level.goal)
        CompleteLevel();
}

void ChainGame::RefillBlock(int index)
{
    const ChainLevel& level = *CurrentLevel();
    ChainBlock& block = m_board.blocks[index];
    block.state = kFalling;
    block.digit = 1 + m_random.NextRandom() % 9;
    if (m_random.NextRandom() % 30 == 0)
        block.digit = 0;
    // On digit levels, a refill can also be forced to the target digit, with a chance of one in
    // refillOdds.
    if (level.targetDigit >= 0 && level.refillOdds > 0 && m_random.NextRandom() % level.refillOdds == 0)
        block.digit = level.targetDigit;

    bool target = false;
    // New targets appear only while fewer than the goal have been placed and the level did not
    // place them all at the start.
    if (m_placed < level.goal && level.initialTargets < level.goal) {
        if (level.targetDigit >= 0)
            target = block.digit == level.targetDigit;
        else if (level.refillOdds > 0)
            target = m_random.NextRandom() % level.refillOdds == 0;
    }
    block.target = target;
    if (target)
        ++m_placed;

    m_board.grid[block.column][block.row] = kNoBlock;
    const int waiting = ++m_newBlocks[block.column];
    // The first new block in a column waits in row 9, the second in row 8, and so on.
    block.row = kTopRow - waiting;
    m_board.grid[block.column][block.row] = index;
}

void ChainGame::Compact(int column)
{
    auto& cells = m_board.grid[column];
    // Working upward from the bottom, each empty visible cell takes the nearest block above it,
    // waiting rows included. For example, after clearing row 15 with one new block in row 9, the
    // blocks at rows 14..10 each move down one and the new block moves to row 10. The loop stops
    // when nothing is left above.
    for (int empty = kBottomRow; empty >= kTopRow; --empty) {
        if (cells[empty] != kNoBlock)
            continue;
        int source = empty - 1;
        while (source >= 0 && cells[source] == kNoBlock)
            --source;
        if (source < 0)
            break;
        const int index = cells[source];
        cells[source] = kNoBlock;
        cells[empty] = index;
        ChainBlock& block = m_board.blocks[index];
        block.row = empty;
        block.state = kFalling;
        m_fall.push_back(ChainMove{index, column, source, empty});
    }
}

void ChainGame::TakePendingLifePoint()
{
    // At most one point is paid per call, and never more than is pending.
    if (m_pendingLife > 0) {
        ++m_life;
        --m_pendingLife;
    }
}

void ChainGame::ShiftHistory()
{
    // Each line moves down one place and the oldest line is dropped; the flag keeps ClearSelection
    // from shifting a second time.
    for (int line = kEquationLines - 1; line > 0; --line)
        m_equations[line] = m_equations[line - 1];
    m_equations[0].clear();
    m_historyShifted = true;
}

void ChainGame::CompleteLevel()
{
    Listener().PlaySound(ChainSound::LevelComplete);
    // The level-complete show runs before the level advances. After the last level the game is
    // marked done and GameEnded follows the Changed call.
    Listener().RunLevelComplete(*this);
    if (m_level < kLevelCount - 1) {
        ++m_level;
        PlaceLevelTargets();
    } else {
        m_level = kLevelsDone;
    }
    Listener().Changed(ChainChange::Board | ChainChange::Information);
    if (m_level == kLevelsDone)
        Listener().GameEnded();
}

void ChainGame::UseHint()
{
    if (BeginHint())
        ApplyHint(FindHint(m_board));
}

bool ChainGame::BeginHint()
{
    if (m_level >= kLevelCount)
        return false;
    // A hint is refused unless life stays above zero after paying for it; when all levels are done
    // it is refused without a sound or message.
    if (m_life <= kHintPrice) {
        Listener().PlaySound(ChainSound::Error);
        m_message = kHintRefusedMessage;
        Listener().Changed(ChainChange::Message);
        return false;
    }
    UnselectAll();
    return true;
}

void ChainGame::ApplyHint(const HintResult& hint)
{
    // Each hint block is selected one at a time, with its own Changed call, sound and hint step,
    // so the screen can show the selection growing.
    m_life -= kHintPrice;
    m_lifeChange = u"-100";
    m_message = kHintMessage;
    m_selectedDigits.clear();
    m_equations[0].clear();
    for (const int index : hint.blocks) {
        ChainBlock& block = m_board.blocks[index];
        block.state = kSelected;
        m_board.selection.Append(index);
        m_selectedDigits.push_back(static_cast<char16_t>(u'0' + block.digit));
        Listener().Changed(ChainChange::Board | ChainChange::Information | ChainChange::Equations);
        Listener().PlaySound(ChainSound::Select);
        Listener().ShowHintStep();
    }
    Listener().PlaySound(ChainSound::EquationReady);
    m_equations[0] = FindMultiplicationEquation(m_selectedDigits);
    // If the hint's digits give no equation, the message stays kHintMessage.
    if (!m_equations[0].empty())
        m_message = kHintReadyMessage;
    Listener().Changed(kEverythingChanged);
}

void ChainGame::LoadBoard(const std::array<int, kBlockCount>& digits,
                          const std::array<bool, kBlockCount>& targets, int level)
{
    // Out-of-range levels are clamped into 0..kLevelCount - 1.
    m_level = std::clamp(level, 0, kLevelCount - 1);
    m_life = kStartLife;
    // A fresh board empties every cell, waiting rows included, and clears the selection.
    m_board = ChainBoard();
    m_selectedDigits.clear();
    for (auto& line : m_equations)
        line.clear();
    m_message = kStartMessage;
    m_placed = 0;
    m_cleared = 0;
    m_newBlocks.fill(0);
    for (int index = 0; index < kBlockCount; ++index) {
        ChainBlock& block = m_board.blocks[index];
        // Indices map to cells as in NewBoard; for example, index 47 goes to column 7, grid row
        // 14.
        block.column = index % 10;
        block.row = kTopRow + index / 10;
        block.digit = digits[index];
        block.state = kResting;
        block.target = targets[index];
        m_placed += block.target ? 1 : 0;
        m_board.grid[block.column][block.row] = index;
    }
}

} // namespace tallix::chain
