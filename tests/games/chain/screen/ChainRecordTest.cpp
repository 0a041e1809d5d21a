// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The chain game hands a game that is over, by life running out or by the last level, to the
// learning records, and one left on its way as unfinished.

#include "ChainScreenFixture.h"

namespace tallix::test {
namespace {

using ChainRecordTest = ChainScreenFixture;

TEST_F(ChainRecordTest, GameOverIsRecordedWithTheLevelReachedAndTheLifeLeft)
{
    Load(FivesWithBottom("5555555555"), 3);
    Game().SetLife(4);
    ClickCell(0, 19);
    ClickCell(1, 19);
    Press(ChainScreen::kSubmitButton);
    ASSERT_TRUE(Game().IsOver());

    const auto& games = m_host.Recorded().chainGames;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games.front().allLevels);
    EXPECT_EQ(games.front().level, 4);
    EXPECT_EQ(games.front().life, Game().Life());
    EXPECT_LE(games.front().life, 0);
    EXPECT_EQ(games.front().targetsCleared, 0);
    EXPECT_GT(games.front().started, 0);
}

TEST_F(ChainRecordTest, TheLastLevelDoneIsRecordedWithTheTargetsClearedOnTheWay)
{
    Load(FivesWithBottom("1*2*2*5555555"), kLevelCount - 1);
    Game().SetClearedTargets(197);
    for (int column = 0; column < 3; ++column)
        ClickCell(column, 19);
    Press(ChainScreen::kSubmitButton);
    ASSERT_TRUE(Game().AllLevelsDone());

    const auto& games = m_host.Recorded().chainGames;
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games.front().allLevels);
    EXPECT_EQ(games.front().level, kLevelCount);
    EXPECT_EQ(games.front().life, Game().Life());
    EXPECT_EQ(games.front().targetsCleared, Game().TargetsClearedInGame());
    EXPECT_GT(games.front().targetsCleared, 0);
}

TEST_F(ChainRecordTest, AGameLeftBeforeItGotAnywhereLeavesNothing)
{
    ClickCell(0, 19);
    BackConfirmed(*m_screen);
    EXPECT_TRUE(m_host.Recorded().chainGames.empty());
}

// A game under way, started again or left, keeps the level it reached, as unfinished.
TEST_F(ChainRecordTest, AGameStartedAgainOrLeftOnItsWayIsRecordedUnfinished)
{
    auto& games = m_host.Recorded().chainGames;
    Load(FivesWithBottom("5555555555"), 3);
    Press(ChainScreen::kNewGameButton); // the fixture answers the question with yes
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games.front().unfinished);
    EXPECT_EQ(games.front().level, 4);
    EXPECT_EQ(Game().Level(), 0);

    games.clear();
    Load(FivesWithBottom("5555555555"), 5);
    BackConfirmed(*m_screen);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games.front().unfinished);
    EXPECT_EQ(games.front().level, 6);
}

} // namespace
} // namespace tallix::test
