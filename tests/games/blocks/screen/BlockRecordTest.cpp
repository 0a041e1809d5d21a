// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The block game hands every won game to the learning records, and a game left with anything done
// as lost.

#include "BlockScreenFixture.h"

namespace tallix::test {
namespace {

using BlockRecordTest = BlockScreenFixture;

constexpr int P(int column, int row)
{
    return column * 10 + row;
}

TEST_F(BlockRecordTest, AWonGameIsRecordedOnce)
{
    LoadBoard(u"7.........3+4");
    Game().SetStatistics(65, 0, 0, 0);
    LeftClick(P(0, 0));
    RightClick(P(1, 0));
    RightClick(P(1, 1));
    RightClick(P(1, 2));
    ASSERT_TRUE(Game().IsWon());
    m_screen->FireWin();
    const int score = Game().Score();
    BackConfirmed(*m_screen);

    const auto& games = m_host.Recorded().blockGames;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games.front().won);
    EXPECT_EQ(games.front().score, score);
    EXPECT_EQ(games.front().durationSeconds, 65);
}

TEST_F(BlockRecordTest, AGameLeftWithMovesIsLostAndAnUntouchedOneLeavesNothing)
{
    BackConfirmed(*m_screen);
    EXPECT_TRUE(m_host.Recorded().blockGames.empty());

    m_screen = OpenScreen<ProbeBlockBoardScreen>();
    LoadBoard(u"7.........3+4");
    LeftClick(P(0, 0));
    BackConfirmed(*m_screen);
    const auto& games = m_host.Recorded().blockGames;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games.front().won);
}

} // namespace
} // namespace tallix::test
