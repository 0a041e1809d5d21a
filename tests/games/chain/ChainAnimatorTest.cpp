// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/screen/ChainAnimator.h"

#include "ChainTestBoards.h"
#include "RecordingChainListener.h"
#include "games/chain/ChainGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace tallix::chain {
namespace {

using test::FivesWithBottom;
using test::LoadChainRows;
using test::RecordingChainListener;

// Every test starts from all fives with "3412555555" as the bottom row, loaded at the last level
// index, and an animator that has started nothing.
class ChainAnimatorTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadChainRows(m_game, FivesWithBottom("3412555555"), kLevelCount - 1); }

    ::testing::AssertionResult EveryBlockAtItsCell() const
    {
        // Returns a failure naming the first block whose drawn position differs from the position
        // of its board cell. It reads the fixture's m_animator, so tests that animate elsewhere
        // copy their animator into it first.
        for (int index = 0; index < kBlockCount; ++index) {
            const ChainBlock& block = m_game.Block(index);
            if (m_animator.Position(m_game.Board(), index) !=
                ChainAnimator::CellPosition(block.column, block.row))
                return ::testing::AssertionFailure() << "block " << index << " is off its cell";
        }
        return ::testing::AssertionSuccess();
    }

    RandomSource m_random{20240601};
    ChainGame m_game{m_random};
    ChainAnimator m_animator;
};

TEST_F(ChainAnimatorTest, AtRestEveryBlockShowsAtItsCell)
{
    EXPECT_FALSE(m_animator.IsAnimating());
    EXPECT_TRUE(EveryBlockAtItsCell());
    // CellPosition is 60 pixels per cell from the top row's origin: column 9 of the bottom row
    // gives 9 × 60 = 540 on both axes, and column 4 of kTopRow - 2 gives x 240, y -120, above the
    // board.
    EXPECT_EQ(ChainAnimator::CellPosition(0, kTopRow), (BlockPosition{0, 0}));
    EXPECT_EQ(ChainAnimator::CellPosition(9, kBottomRow), (BlockPosition{540, 540}));
    EXPECT_EQ(ChainAnimator::CellPosition(4, kTopRow - 2), (BlockPosition{240, -120}));
}

TEST_F(ChainAnimatorTest, AShakenBoardStepsHomeOnePixelAtATime)
{
    // Shakes as (block, dx, dy); the blocks go home one pixel a step on both axes at once, so the
    // way home takes as many steps as the longest shift on either axis.
    struct Shake
    {
        int block, dx, dy;
    };
    // Worked counts: {0, 5, 0} needs 5 steps, and {0, 5, -3} with {99, -4, 2} also needs 5. Block
    // 17 sums to (2, -1), but block 42's 7 gives 7 steps. The last case needs 1 step, because
    // kNoBlock is skipped.
    const std::vector<std::vector<Shake>> cases = {
        {},
        {{0, 5, 0}},
        {{0, 5, -3}, {99, -4, 2}},
        {{17, 3, 0}, {17, 0, -5}, {17, -1, 4}, {42, 0, 7}},
        {{kNoBlock, 9, 9}, {50, 1, 1}}, // a cell without a block shakes nothing
    };
    for (const std::vector<Shake>& shakes : cases) {
        // Each case starts a fresh shake after the previous case's Settle.
        m_animator.StartShake(m_game.Board());
        std::array<BlockPosition, kBlockCount> shift{};
        for (const Shake& shake : shakes) {
            // Shakes of the same block add up; shift mirrors that sum so the expected drawn
            // position is the cell plus the total shift.
            m_animator.ShakeBlock(shake.block, shake.dx, shake.dy);
            if (shake.block != kNoBlock)
                shift[shake.block] = {shift[shake.block].x + shake.dx, shift[shake.block].y + shake.dy};
        }
        int longest = 0;
        for (int index = 0; index < kBlockCount; ++index) {
            const ChainBlock& block = m_game.Block(index);
            const BlockPosition cell = ChainAnimator::CellPosition(block.column, block.row);
            EXPECT_EQ(m_animator.Position(m_game.Board(), index),
                      (BlockPosition{cell.x + shift[index].x, cell.y + shift[index].y}));
            // The expected step count is the largest absolute shift on either axis over all
            // blocks, since every block moves one pixel a step on both axes at once.
            longest = std::max({longest, std::abs(shift[index].x), std::abs(shift[index].y)});
        }
        int steps = 0;
        // StepBlocksHome returns true for each step in which a block still moved, so the loop
        // counts the steps taken.
        while (m_animator.StepBlocksHome())
            ++steps;
        EXPECT_EQ(steps, longest);
        // With all blocks home the animator still reports animating until Settle is called.
        EXPECT_TRUE(m_animator.IsAnimating());
        EXPECT_TRUE(EveryBlockAtItsCell());
        m_animator.Settle();
        EXPECT_FALSE(m_animator.IsAnimating());
    }
}

TEST_F(ChainAnimatorTest, AFallingBlockNeverOvertakesTheBlockBelowAndLandsInItsCell)
{
    // 3 x 4 = 12 across the bottom row: four columns of nine blocks and a new one fall a cell.
    for (int column = 0; column < 4; ++column)
        m_game.SelectChainBlock(column, kBottomRow);
    // The game calls RunFall on its listener during SubmitSelection, so the watcher inspects the
    // inherited animator frame by frame while the fall runs.
    struct Watcher : RecordingChainListener
    {
        void RunFall(ChainGame& game) override
        {
            const ChainBoard& board = game.Board();
            animator.StartFall(board, game.FallMoves(), game.LandingList());
            for (const ChainMove& move : game.FallMoves()) {
                // Before the first frame every falling block must still be drawn at its old row,
                // given by the move's fromRow.
                startsAtOldCell =
                    startsAtOldCell && animator.Position(board, move.block) ==
                                           ChainAnimator::CellPosition(move.column, move.fromRow);
            }
            // FallFrame advances one frame and returns false once the fall has ended.
            while (animator.FallFrame()) {
                ++fallFrames;
                for (int column = 0; column < kColumns; ++column) {
                    for (int row = kTopRow; row < kBottomRow; ++row) {
                        // Each block is compared with the one in the cell below it. Touching,
                        // where upper y plus 60 equals lower y, is allowed; only passing into the
                        // lower block counts as an overlap.
                        const int upper = animator.Position(board, board.grid[column][row]).y;
                        const int lower = animator.Position(board, board.grid[column][row + 1]).y;
                        overlapped = overlapped || upper + ChainAnimator::kCellSize > lower;
                    }
                }
                // LandingBlock names the block landing on this frame, or kNoBlock. A landing block
                // must be one pixel above its final cell.
                const int landing = animator.LandingBlock();
                if (landing != kNoBlock) {
                    const ChainBlock& block = board.blocks[landing];
                    landedOneAbove =
                        landedOneAbove && animator.Position(board, landing).y + 1 ==
                                              ChainAnimator::CellPosition(block.column, block.row).y;
                    ++landings;
                }
            }
        }
        // The flags start at their neutral values so the && and || updates gather the result over
        // every frame.
        bool startsAtOldCell = true;
        bool overlapped = false;
        bool landedOneAbove = true;
    } watcher;
    m_game.SetListener(&watcher);
    m_game.SubmitSelection();
    ASSERT_GT(watcher.fallFrames, 0);
    EXPECT_TRUE(watcher.startsAtOldCell);
    EXPECT_FALSE(watcher.overlapped);
    EXPECT_GT(watcher.landings, 0);
    EXPECT_TRUE(watcher.landedOneAbove);
    // The watcher's animator finished the fall, so it is copied in for EveryBlockAtItsCell, which
    // reads m_animator.
    m_animator = watcher.animator;
    EXPECT_TRUE(EveryBlockAtItsCell());
}

} // namespace
} // namespace tallix::chain
