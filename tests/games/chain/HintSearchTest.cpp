// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/HintSearch.h"

#include "ChainTestBoards.h"
#include "games/chain/ChainGame.h"
#include "games/chain/MultiplicationEquation.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::chain {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// A board of `background` digits with the given cells set ("0" or "2*" style).
std::vector<std::string> BoardOf(char background,
                                 const std::vector<std::pair<std::pair<int, int>, std::string>>& cells)
{
    // This local grid is indexed [row - kTopRow][column] and holds strings, so a '*' can follow
    // its digit. Joining each row gives the text ParseChainRows expects, e.g. {{3, 19}, "1"} sets
    // the fourth cell of the last line.
    std::vector<std::vector<std::string>> grid(10, std::vector<std::string>(10, std::string(1, background)));
    for (const auto& [cell, text] : cells)
        grid[cell.second - kTopRow][cell.first] = text;
    std::vector<std::string> rows;
    for (const auto& row : grid) {
        std::string line;
        for (const auto& text : row)
            line += text;
        rows.push_back(line);
    }
    return rows;
}

class HintSearchTest : public ::testing::Test
{
protected:
    HintResult Hint(const std::vector<std::string>& rows, int level = 0)
    {
        test::LoadChainRows(m_game, rows, level);
        return FindHint(m_game.Board());
    }
    // Maps (column, row) pairs to block indices in the given order, because hints are compared as
    // ordered lists.
    std::vector<int> Blocks(const Cells& cells) const
    {
        std::vector<int> blocks;
        for (const auto& [column, row] : cells)
            blocks.push_back(m_game.BlockAt(column, row));
        return blocks;
    }

    // Declared before m_game, which is built from it; members are initialised in declaration
    // order.
    RandomSource m_random{5};
    ChainGame m_game{m_random};
};

TEST_F(HintSearchTest, NoProductAndNoTargetGivesNothing)
{
    const HintResult hint = Hint(BoardOf('5', {}));
    EXPECT_TRUE(hint.blocks.empty());
    EXPECT_EQ(hint.score, kNoScore);
}

TEST_F(HintSearchTest, ASingleDigitProductIsFoundInItsOrder)
{
    // On a nines background only the bottom-row 1, 2, 2 reads as an equation, 1×2 = 2. Three
    // blocks without targets score 0, as SelectionScore(3, 0) does.
    const HintResult hint = Hint(BoardOf('9', {{{3, 19}, "1"}, {{4, 19}, "2"}, {{5, 19}, "2"}}));
    EXPECT_EQ(hint.blocks, Blocks({{3, 19}, {4, 19}, {5, 19}}));
    EXPECT_EQ(hint.score, 0);
}

TEST_F(HintSearchTest, ThreeTargetsBeatAnEquationWithout)
{
    const HintResult hint = Hint(BoardOf('9', {{{0, 19}, "3"},
                                               {{1, 19}, "4"},
                                               {{2, 19}, "1"},
                                               {{3, 19}, "2"},
                                               {{6, 17}, "1*"},
                                               {{7, 17}, "2*"},
                                               {{8, 17}, "2*"}}));
    // The three targets read 1×2 = 2 and score 90, as SelectionScore(3, 3) does. That beats 3×4 =
    // 12 from four plain blocks, worth 7.
    EXPECT_EQ(hint.blocks, Blocks({{6, 17}, {7, 17}, {8, 17}}));
    EXPECT_EQ(hint.score, 90);
}

TEST_F(HintSearchTest, AZeroPairIsJoinedIntoEightBlocks)
{
    const HintResult hint = Hint(BoardOf('9', {{{2, 15}, "0"}, {{7, 15}, "0"}}));
    // The walk from the first zero, then two neighbours in scan order, then the second zero.
    EXPECT_EQ(hint.blocks, Blocks({{2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 15}, {1, 14}, {0, 13}, {7, 15}}));
    // 55 is SelectionScore(8, 0): eight blocks, no targets.
    EXPECT_EQ(hint.score, 55);
    std::u16string digits;
    for (const int block : hint.blocks)
        digits.push_back(static_cast<char16_t>(u'0' + m_game.Block(block).digit));
    EXPECT_EQ(FindMultiplicationEquation(digits), u"0×999999 = 0");
}

struct PairCase
{
    std::pair<int, int> first;
    std::pair<int, int> second;
    bool used;
};

class ZeroPairTest : public HintSearchTest, public ::testing::WithParamInterface<PairCase>
{
};

TEST_P(ZeroPairTest, OnlyPairsFurtherApartAcrossThanDownAreUsed)
{
    // Each case puts two zeros on a nines board. A used pair gives the eight-block hint worth 55;
    // otherwise there is no hint and kNoScore.
    const PairCase c = GetParam();
    const HintResult hint = Hint(BoardOf('9', {{c.first, "0"}, {c.second, "0"}}));
    EXPECT_EQ(hint.blocks.size(), c.used ? 8u : 0u);
    EXPECT_EQ(hint.score, c.used ? 55 : kNoScore);
}

// In the cases below, the used pairs lie three to seven columns apart with fewer rows between them
// than columns.
INSTANTIATE_TEST_SUITE_P(Pairs, ZeroPairTest,
                         ::testing::Values(PairCase{{3, 12}, {3, 17}, false}, // one column
                                           PairCase{{2, 15}, {4, 15}, false}, // 4 is not above 4
                                           PairCase{{2, 15}, {5, 15}, true}, PairCase{{1, 12}, {8, 12}, true},
                                           PairCase{{0, 12}, {8, 12}, false}, // eight columns apart
                                           PairCase{{2, 11}, {7, 18}, false}, // as far down as across
                                           PairCase{{2, 17}, {7, 14}, true},
                                           PairCase{{6, 10}, {1, 11}, true}),
                         [](const auto& tested) {
                             // Names each case from both cells' columns and rows, so a failure
                             // points at the pair.
                             const PairCase& c = tested.param;
                             return tallix::test::TestName("Column", c.first.first, "Row", c.first.second,
                                                           "_Column", c.second.first, "Row", c.second.second);
                         });

TEST_F(HintSearchTest, WithoutProductsTheFirstTargetsTwoDigitProductsAreTried)
{
    // No single-digit product anywhere, and no zero pair (the first two zeros share a column).
    const HintResult hint =
        Hint(BoardOf('0', {{{0, 19}, "2*"}, {{1, 19}, "2"}, {{2, 19}, "3"}, {{3, 19}, "4"}, {{4, 19}, "6"}}));
    // The five blocks read 2×23 = 46, with one target among them.
    EXPECT_EQ(hint.blocks, Blocks({{0, 19}, {1, 19}, {2, 19}, {3, 19}, {4, 19}}));
    EXPECT_EQ(hint.score, 26);
}

TEST_F(HintSearchTest, AFindWorthSomethingEndsTheSearchBeforeTheTargets)
{
    const HintResult hint =
        Hint(BoardOf('0', {{{6, 11}, "3"}, {{7, 11}, "4"}, {{8, 11}, "1"}, {{9, 11}, "2"}, {{9, 19}, "7*"}}));
    // 3×4 = 12 on row 11 is worth 7, and finding it stops the search before the 7* target's
    // neighbourhood is tried.
    EXPECT_EQ(hint.blocks, Blocks({{6, 11}, {7, 11}, {8, 11}, {9, 11}}));
    EXPECT_EQ(hint.score, 7);
}

TEST_F(HintSearchTest, NearTheFirstTargetALaterFindReplacesAnEarlierOne)
{
    // 1 x 1 = 1 is found first and is worth nothing, so the search starts again near the target
    // (block 99) and keeps 2 x 2 = 4 there, worth no more.
    const HintResult hint = Hint(BoardOf('0', {{{0, 10}, "1"},
                                               {{1, 10}, "1"},
                                               {{2, 10}, "1"},
                                               {{8, 19}, "2"},
                                               {{8, 18}, "2"},
                                               {{9, 18}, "4"},
                                               {{9, 19}, "7*"}}));
    // Read in this order, the digits are 2, 2, 4, giving 2×2 = 4.
    EXPECT_EQ(hint.blocks, Blocks({{8, 18}, {8, 19}, {9, 18}}));
    EXPECT_EQ(hint.score, 0);
}

TEST_F(HintSearchTest, UsingAHintChangesNothingButTheSelection)
{
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        m_random.Seed(seed);
        m_game.RestartChainGame(false);
        m_game.SetLife(1000);
        // A copy of the board before the hint, for comparing block by block.
        const ChainBoard before = m_game.Board();
        m_game.UseHint();
        const ChainSelection& selection = m_game.Selection();
        for (int index = 0; index < kBlockCount; ++index) {
            const ChainBlock& a = before.blocks[index];
            const ChainBlock& b = m_game.Block(index);
            EXPECT_EQ(a.digit, b.digit);
            EXPECT_EQ(a.column, b.column);
            EXPECT_EQ(a.row, b.row);
            EXPECT_EQ(a.target, b.target);
            // Digit, place and target stay as dealt. Only the state differs: selected for blocks
            // in the game's selection, resting for every other block.
            EXPECT_EQ(b.state, selection.Contains(index) ? kSelected : kResting);
        }
        EXPECT_EQ(before.grid, m_game.Board().grid);
    }
}

TEST_F(HintSearchTest, EveryHintOnRandomBoardsIsAConnectedEquationScoredRight)
{
    int found = 0;
    for (std::uint32_t seed = 100; seed < 400; ++seed) {
        m_random.Seed(seed);
        m_game.RestartChainGame(false);
        const HintResult hint = FindHint(m_game.Board());
        // No hint is longer than eight blocks.
        ASSERT_LE(hint.blocks.size(), 8u);
        if (hint.blocks.empty())
            continue;
        ++found;
        ChainSelection selection;
        std::u16string digits;
        int targets = 0;
        for (const int block : hint.blocks) {
            // Rebuilding the hint as a selection also checks that no block appears twice.
            ASSERT_FALSE(selection.Contains(block));
            selection.Append(block);
            digits.push_back(static_cast<char16_t>(u'0' + m_game.Block(block).digit));
            targets += m_game.Block(block).target ? 1 : 0;
        }
        EXPECT_TRUE(IsSelectionConnected(m_game.Board(), selection)) << seed;
        EXPECT_FALSE(FindMultiplicationEquation(digits).empty()) << seed;
        // The score check is skipped for hints that carry kNoScore.
        if (hint.score != kNoScore) {
            EXPECT_EQ(hint.score, SelectionScore(static_cast<int>(hint.blocks.size()), targets)) << seed;
        }
    }
    // At least 251 of the 300 seeds must yield a hint, so a search that finds nothing cannot pass
    // by skipping every board.
    EXPECT_GT(found, 250);
}

} // namespace
} // namespace tallix::chain
