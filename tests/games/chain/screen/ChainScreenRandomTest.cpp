// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "ChainScreenFixture.h"
#include "support/TestName.h"

namespace tallix {
namespace {

using test::ChainScreenFixture;

class ChainScreenRandomTest : public ChainScreenFixture, public ::testing::WithParamInterface<unsigned>
{
};

TEST_P(ChainScreenRandomTest, RandomInputEndsWithAFullBoard)
{
    // The events come from their own source, and the fixture's source is seeded from the same
    // parameter, so each seed replays the same run.
    RandomSource choices(GetParam());
    m_random.Seed(GetParam() * 31u);
    Game().RestartChainGame(false);
    const int buttons[] = {ChainScreen::kSubmitButton, ChainScreen::kHintButton, ChainScreen::kNewGameButton};
    for (int event = 0; event < 2500; ++event) {
        // Out of 100: below 55 a left click on a visible cell (rows 10 to 19), 55 to 64 a left
        // click anywhere, 65 to 81 a right click anywhere, 82 to 91 a button, the rest a
        // life-change tick while its timer runs.
        const int choice = choices.NextRandom() % 100;
        const QPoint anywhere(choices.NextRandom() % 981, choices.NextRandom() % 699);
        if (choice < 65) {
            Click(Qt::LeftButton, choice < 55 ? ChainLayout::CellCentre(choices.NextRandom() % 10,
                                                                        10 + choices.NextRandom() % 10)
                                              : anywhere);
        } else if (choice < 82) {
            Click(Qt::RightButton, anywhere);
        } else if (choice < 92) {
            // The hint keeps the game going long enough to see levels change.
            if (Game().Life() < 300 && choices.NextRandom() % 4 != 0)
                Game().SetLife(Game().Life() + 300);
            m_answer = choices.NextRandom() % 3 == 0 ? MessageResult::Yes : MessageResult::No;
            // Submit 70 % of the time, hint 27 % (90 % of the remaining 30 %), new game 3 %.
            Press(buttons[choices.NextRandom() % 100 < 70 ? 0 : choices.NextRandom() % 100 < 90 ? 1 : 2]);
        } else if (m_screen->LifeChangeTimerActive()) {
            m_screen->FireLifeChange();
        }
        // Checked after every event, so a failure names the event that left a hole in the board or
        // a life change pending.
        ASSERT_TRUE(Game().Board().IsFull()) << "event " << event;
        ASSERT_EQ(Game().PendingLife(), 0);
    }
    EXPECT_TRUE(Game().Board().IsFull());
    EXPECT_FALSE(m_screen->Animator().IsAnimating());
    for (int index = 0; index < kBlockCount; ++index) {
        const ChainBlock& block = Game().Block(index);
        EXPECT_TRUE(block.state == kResting || block.state == kSelected);
        // Every block ends at its resting place, 60 pixels a row below visible row 10.
        EXPECT_EQ(m_screen->Animator().Position(Game().Board(), index).y, (block.row - 10) * 60);
    }
    EXPECT_EQ(m_screen->Counters().historyScroll, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChainScreenRandomTest, ::testing::Values(1u, 2u),
                         [](const auto& tested) { return tallix::test::TestName("Seed", tested.param); });

} // namespace
} // namespace tallix
