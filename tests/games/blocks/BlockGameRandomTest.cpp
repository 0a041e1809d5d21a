// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/BlockGame.h"

#include "RecordingListener.h"
#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallix::blocks;

namespace tallix {
namespace {

using test::ConsistencyFault;
using test::RecordingListener;

// Thousands of random clicks anywhere (also off the board), clears, additions, hints played
// click by click, clock ticks and the occasional new game. After every step the board, the
// counts and the expressions must agree, and the score must equal what the rules paid out.
TEST(BlockGameRandom, ThousandsOfActionsKeepTheBoardConsistent)
{
    for (std::uint32_t seed : {1u, 2024u, 31337u}) {
        SCOPED_TRACE(seed);
        RandomSource random(seed);
        RecordingListener listener;
        BlockGame game(random, &listener);
        game.ChoosePicture();
        game.NewBlockGame(false);
        std::mt19937 pick(seed);

        // What the rules should have charged and paid since the last new game.
        long expectedScore = 0;
        int lastOperations = 0;
        int lastEliminated = 0;
        int eliminations = 0;
        int hintsPlayed = 0;
        int wins = 0;

        auto account = [&](int blocksBefore) {
            expectedScore -= game.Operations() - lastOperations;
            const int eliminated = game.Eliminated() - lastEliminated;
            if (eliminated > 0) {
                expectedScore += 10L * eliminated + static_cast<long>(eliminated - 1) * (eliminated - 1);
                ++eliminations;
            }
            (void)blocksBefore;
            lastOperations = game.Operations();
            lastEliminated = game.Eliminated();
        };
        // Now and then a click misses the board.
        auto randomPlace = [&] { return static_cast<int>(pick() % 120) - 10; };
        auto blocksOnBoard = [&] {
            int blocks = 0;
            for (int i = 0; i < kBoardPlaces; ++i)
                blocks += game.Block(i) != kNoBlock ? 1 : 0;
            return blocks;
        };

        for (int step = 0; step < 4000; ++step) {
            const int action = static_cast<int>(pick() % 100);
            const int before = blocksOnBoard();
            if (action < 42) {
                game.SelectUpper(randomPlace());
            } else if (action < 84) {
                game.SelectLower(randomPlace());
            } else if (action < 88) {
                game.ClearUpper();
            } else if (action < 91) {
                game.ClearLower();
            } else if (action < 95) {
                const int added = game.AddBlocks();
                EXPECT_EQ(blocksOnBoard() - before, added);
                expectedScore -= 10L * added;
            } else if (action < 98) {
                const HintOutcome hint = game.StartHint();
                if (hint.status == HintStatus::Ready) {
                    expectedScore -= kHintPrice;
                    account(before);
                    for (const HintClick& click : hint.plan) {
                        ASSERT_EQ(game.Place(click.place).selection, kNotSelected);
                        click.lower ? game.SelectLower(click.place) : game.SelectUpper(click.place);
                        account(before);
                        ASSERT_EQ(ConsistencyFault(game), "");
                    }
                    game.FinishHint();
                    ++hintsPlayed;
                }
            } else if (action < 99) {
                game.ClockTick();
            } else {
                game.NewBlockGame(false);
                expectedScore = 0;
                lastOperations = 0;
                lastEliminated = 0;
            }
            account(before);
            if (game.WinPending() && pick() % 2 == 0) {
                ASSERT_TRUE(game.RunWinSequence());
                ++wins;
            }
            ASSERT_EQ(ConsistencyFault(game), "") << "step " << step;
            ASSERT_EQ(game.Score(), expectedScore) << "step " << step;
            ASSERT_LE(game.UpperLength(), kMaxExpressionBlocks);
            ASSERT_LE(game.LowerLength(), kMaxExpressionBlocks);
            listener.Take();
        }
        // The run must have exercised the interesting paths, not just missed clicks.
        EXPECT_GT(eliminations, 20);
        EXPECT_GT(hintsPlayed, 5);
        RecordProperty("wins_seed_" + std::to_string(seed), wins);
    }
}

} // namespace
} // namespace tallix
