// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/MultiplicationEquation.h"

#include "ChainTestBoards.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <string>

namespace tallix::chain {
namespace {

struct ReadingCase
{
    std::u16string digits;
    std::u16string equation;
};

class ReadingTest : public ::testing::TestWithParam<ReadingCase>
{
};

TEST_P(ReadingTest, DigitsReadAsTheFirstTrueSplit)
{
    EXPECT_EQ(FindMultiplicationEquation(GetParam().digits), GetParam().equation);
}

INSTANTIATE_TEST_SUITE_P(
    Splits, ReadingTest,
    ::testing::Values(ReadingCase{u"122", u"1×2 = 2"}, ReadingCase{u"3412", u"3×4 = 12"},
                      // 25 x 1 = 0 and 2 x 51 = 0 are tried first.
                      ReadingCase{u"2510", u"2×5 = 10"}, ReadingCase{u"300", u"3×0 = 0"},
                      ReadingCase{u"050", u"0×5 = 0"},
                      // 03 x 2 is skipped for its leading zero; 0 x 32 = 1 and 0 x 3 = 21 are false.
                      ReadingCase{u"0321", u""},
                      // 12 x 1 = 2, 1 x 21 = 2 and 1 x 2 = 12 are false.
                      ReadingCase{u"1212", u""}, ReadingCase{u"12112", u"12×1 = 12"},
                      // A lone zero is fine, a leading zero never: 5 x 00 and 5 x 0 = 05 are skipped.
                      ReadingCase{u"5005", u""}, ReadingCase{u"1234408", u"12×34 = 408"},
                      ReadingCase{u"99998991", u"999×9 = 8991"},
                      // The six-digit factor times a lone zero comes before 25 x 40 = 1000.
                      ReadingCase{u"25401000", u"254010×0 = 0"}, ReadingCase{u"10000000", u"100000×0 = 0"},
                      ReadingCase{u"", u""}, ReadingCase{u"12", u""}, ReadingCase{u"111111111", u""},
                      ReadingCase{u"999999981", u""}),
    [](const auto& tested) { return tallix::test::TestName("Digits", tested.param.digits); });

ChainSelection SelectionOf(const ChainBoard& board, std::initializer_list<std::pair<int, int>> cells)
{
    ChainSelection selection;
    for (const auto& [column, row] : cells)
        selection.Append(board.BlockAt(column, row));
    return selection;
}

TEST(ConnectivityTest, CornersConnectAndSeparateGroupsDoNot)
{
    RandomSource random(1);
    ChainGame game(random);
    test::LoadChainRows(game, test::FivesWithBottom("5555555555"));
    const ChainBoard& board = game.Board();
    struct Case
    {
        std::initializer_list<std::pair<int, int>> cells;
        bool connected;
    };
    const Case cases[] = {
        {{{0, 10}}, true},
        {{{0, 10}, {1, 11}, {2, 12}, {3, 13}}, true},         // corners only
        {{{3, 13}, {0, 10}, {2, 12}, {1, 11}}, true},         // in any click order
        {{{9, 19}, {8, 18}, {9, 17}}, true},                  // board corner
        {{{0, 10}, {2, 10}}, false},                          // a gap of one cell
        {{{0, 10}, {1, 10}, {5, 15}, {6, 16}}, false},        // two groups
        {{{0, 19}, {9, 19}}, false},                          // no wrapping round the edge
        {{{4, 14}, {5, 14}, {6, 14}, {6, 15}, {6, 16}}, true} // side neighbours
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSelectionConnected(board, SelectionOf(board, c.cells)), c.connected);
}

TEST(ScoreTest, TargetsWeighTenfold)
{
    EXPECT_EQ(SelectionScore(3, 0), 0);
    EXPECT_EQ(SelectionScore(4, 0), 7);
    EXPECT_EQ(SelectionScore(8, 0), 55);
    EXPECT_EQ(SelectionScore(3, 1), 14);
    EXPECT_EQ(SelectionScore(3, 3), 90);
    EXPECT_EQ(SelectionScore(5, 2), 49);
}

} // namespace
} // namespace tallix::chain
