// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A card round reaches the learning records with the hands claimed wrongly or given up: a finished
// one, and one left half way as unfinished.

#include "CardScreenFixture.h"

#include <functional>

namespace tallix::test {
namespace {

using CardRecordTest = CardScreenFixture;

TEST_F(CardRecordTest, AFinishedRoundIsRecordedWithItsMissedHands)
{
    // 3 3 8 8 makes 24 (8 ÷ (3 − 8 ÷ 3)): saying it has no solution is wrong.
    StartGame({Card(3), Card(3, 1), Card(8), Card(8, 1)});
    m_screen->OnClaimNoSolution();
    // Every other problem is given up and demonstrated.
    for (int problem = 1; problem < kProblemCount; ++problem) {
        m_screen->Repaint(m_screen->Table().DealProblem());
        m_screen->OnDemonstrate();
    }
    const CardTable& table = m_screen->Table();
    ASSERT_TRUE(table.IsGameFinished());

    const auto& rounds = m_host.Recorded().cardRounds;
    ASSERT_EQ(rounds.size(), 1u);
    const records::CardRoundRecord& round = rounds.front();
    EXPECT_EQ(round.problems, kProblemCount);
    EXPECT_EQ(round.solved, kProblemCount - 1);
    EXPECT_EQ(round.hints, kProblemCount - 1);
    EXPECT_EQ(round.score, table.Score());
    EXPECT_EQ(round.durationSeconds, table.Seconds());
    EXPECT_GT(round.started, 0);
    ASSERT_EQ(round.missedHands.size(), static_cast<std::size_t>(kProblemCount));
    EXPECT_EQ(round.missedHands[0], (records::MissedHand{{3, 3, 8, 8}, false}));
    for (int problem = 1; problem < kProblemCount; ++problem) {
        const records::MissedHand& hand = round.missedHands[static_cast<std::size_t>(problem)];
        EXPECT_TRUE(hand.gaveUp);
        for (std::size_t card = 0; card < 4; ++card)
            EXPECT_EQ(hand.cards[card], table.Problem(problem).values[card]);
    }
}

// A round left half way, by the back button or by a new game, keeps what was answered; one left
// before any answer leaves nothing.
TEST_F(CardRecordTest, ARoundLeftWithAnAnswerIsRecordedUnfinished)
{
    const auto answerOneAndLeave = [this](const std::function<void()>& leave) {
        StartGame({Card(3), Card(3, 1), Card(8), Card(8, 1)});
        m_screen->OnClaimNoSolution();
        leave();
        const auto& rounds = m_host.Recorded().cardRounds;
        ASSERT_EQ(rounds.size(), 1u);
        EXPECT_TRUE(rounds.front().unfinished);
        EXPECT_EQ(rounds.front().problems, 1);
        EXPECT_EQ(rounds.front().solved, 0);
        EXPECT_EQ(rounds.front().missedHands, (std::vector<records::MissedHand>{{{3, 3, 8, 8}, false}}));
        m_host.Recorded().cardRounds.clear();
    };
    // The fixture answers the new game's question with yes.
    answerOneAndLeave([this] { m_screen->Button(CardTableScreen::kNewGameId)->click(); });
    answerOneAndLeave([this] { BackConfirmed(*m_screen); });
}

TEST_F(CardRecordTest, ARoundLeftBeforeAnyAnswerLeavesNothing)
{
    StartGame({Card(3), Card(3, 1), Card(8), Card(8, 1)});
    BackConfirmed(*m_screen);
    EXPECT_TRUE(m_host.Recorded().cardRounds.empty());
}

} // namespace
} // namespace tallix::test
