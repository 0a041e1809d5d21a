// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/ChainGame.h"

#include "RecordingChainListener.h"
#include "games/chain/MultiplicationEquation.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

namespace tallix::chain {
namespace {

// What must hold whenever the game waits for input.
::testing::AssertionResult Consistent(const ChainGame& game, const ChainAnimator& animator)
{
    // The board must hold a block in every cell between inputs.
    const ChainBoard& board = game.Board();
    if (!board.IsFull())
        return ::testing::AssertionFailure() << "the board is not full";
    int selected = 0;
    int targets = 0;
    for (int index = 0; index < kBlockCount; ++index) {
        const ChainBlock& block = board.blocks[index];
        if (block.digit < 0 || block.digit > 9)
            return ::testing::AssertionFailure() << "block " << index << " shows " << block.digit;
        // The listener's animator must have settled, so every block is drawn at its own cell.
        if (animator.Position(board, index) != ChainAnimator::CellPosition(block.column, block.row))
            return ::testing::AssertionFailure() << "block " << index << " is not in its cell";
        // Only the selected and resting states may be seen at rest. Each selected block must be in
        // the selection, and their number must equal its count.
        if (block.state == kSelected) {
            ++selected;
            if (!board.selection.Contains(index))
                return ::testing::AssertionFailure()
                       << "block " << index << " is selected outside the selection";
        } else if (block.state != kResting) {
            return ::testing::AssertionFailure() << "block " << index << " is in state " << block.state;
        }
        targets += block.target ? 1 : 0;
    }
    if (selected != board.selection.count)
        return ::testing::AssertionFailure()
               << "selection count " << board.selection.count << " for " << selected;
    if (board.SelectedDigits() != game.SelectedDigits())
        return ::testing::AssertionFailure() << "the selected digits differ from the selection";
    // A clear must finish inside the call that started it: no life left pending and no fall moves
    // kept.
    if (game.PendingLife() != 0 || !game.FallMoves().empty())
        return ::testing::AssertionFailure() << "a clear was left unfinished";
    // While levels remain, neither the cleared nor the placed targets may pass the goal, nor the
    // cleared targets plus those still flagged on the board.
    if (!game.AllLevelsDone() && (game.ClearedTargets() > game.Goal() || game.PlacedTargets() > game.Goal() ||
                                  game.ClearedTargets() + targets > game.Goal()))
        return ::testing::AssertionFailure() << "more targets than the level's goal";
    return ::testing::AssertionSuccess();
}

class ChainGameRandomTest : public ::testing::TestWithParam<std::uint32_t>
{
};

TEST_P(ChainGameRandomTest, TheBoardStaysFullThroughRandomPlay)
{
    // The game and the test draw from separate sources, both derived from the seed, so the test's
    // own choices don't use up the game's random numbers.
    RandomSource random(GetParam());
    RandomSource choices(GetParam() * 7919u + 1u);
    test::RecordingChainListener listener;
    ChainGame game(random, &listener);
    game.RestartChainGame(false);
    ASSERT_TRUE(Consistent(game, listener.animator));
    for (int step = 0; step < 600; ++step) {
        // A roll out of 100: 0 to 69 clicks a block, 70 to 84 submits, 85 to 96 takes a hint and
        // submits, and 97 to 99 restarts.
        const int choice = choices.NextRandom() % 100;
        const int lifeBefore = game.Life();
        if (choice < 70) {
            // Columns run from -1 to 10 and rows from 9 to 20, one cell past every edge of the 10
            // by 10 board at rows 10 to 19, so out-of-range clicks are exercised too.
            game.SelectChainBlock(choices.NextRandom() % 12 - 1, choices.NextRandom() % 12 + 9);
        } else if (choice < 85) {
            const int n = game.Selection().count;
            // A running game with no equation shown must fail the submission, costing the square
            // of the selected count; for example, 3 blocks cost 9.
            const bool fails = game.IsRunning() && game.EquationLines()[0].empty();
            game.SubmitSelection();
            if (fails) {
                EXPECT_EQ(game.Life(), lifeBefore - n * n);
            }
        } else if (choice < 97) {
            // Keep the game alive long enough to climb levels with the hint's help.
            if (game.Life() <= 300)
                game.SetLife(game.Life() + 300);
            // The game is first topped up when life is 300 or less, so the hint, which costs 100,
            // is not refused for lack of life.
            game.UseHint();
            game.SubmitSelection();
        } else {
            // Restarts ask the question or not at random, and the listener's answer decides.
            game.RestartChainGame(choices.NextRandom() % 2 == 0);
        }
        ASSERT_TRUE(Consistent(game, listener.animator)) << "step " << step;
    }
    // fadeSteps counts the fade frames of cleared blocks, so a positive count proves some
    // submissions cleared.
    EXPECT_GT(listener.fadeSteps, 0); // some selections were cleared
}

// Range excludes its end, so seeds 1 to 24 run, each named after its seed.
INSTANTIATE_TEST_SUITE_P(Seeds, ChainGameRandomTest, ::testing::Range(1u, 25u),
                         [](const auto& tested) { return tallix::test::TestName("Seed", tested.param); });

} // namespace
} // namespace tallix::chain
