// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SeedCase
{
    std::uint32_t seed;
    std::vector<int> first;
};

// Sequences computed independently from the recurrence (seed 1 gives the familiar
// 41, 18467, 6334, ... of the classic C library rand()).
TEST(RandomSource, FirstValuesForKnownSeeds)
{
    // Seed 1 traced: the state becomes 1 × 214013 + 2531011 = 2745024, and 2745024 >> 16 = 41, the
    // first value.
    const SeedCase cases[] = {
        {0, {38, 7719, 21238, 2437, 8855}},
        {1, {41, 18467, 6334, 26500, 19169}},
        {12345, {7584, 19164, 25795, 22125, 5828}},
    };
    for (const auto& c : cases) {
        tallix::RandomSource random(c.seed);
        for (int expected : c.first)
            EXPECT_EQ(random.NextRandom(), expected) << "seed " << c.seed;
    }
}

TEST(RandomSource, StateFollowsTheCongruenceAndWraps)
{
    tallix::RandomSource random(0xFFFFFFFFu);
    // Unsigned arithmetic wraps modulo 2^32, so 0xFFFFFFFF acts as −1 and the expected state is
    // 2531011 − 214013 = 2316998.
    const std::uint32_t expected = 0xFFFFFFFFu * 214013u + 2531011u;
    const int value = random.NextRandom();
    EXPECT_EQ(random.State(), expected);
    // The drawn value comes from the new state, not the seed: 2316998 >> 16 = 35.
    EXPECT_EQ(value, static_cast<int>((expected >> 16) % 32768));
}

TEST(RandomSource, ReseedingReplaysTheSequence)
{
    tallix::RandomSource random(777);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(random.NextRandom());
        EXPECT_GE(first.back(), 0);
        EXPECT_LE(first.back(), 32767);
    }
    random.Seed(777);
    for (int v : first)
        EXPECT_EQ(random.NextRandom(), v);
}

TEST(RandomSource, SkipMatchesThatManySingleDraws)
{
    for (std::uint32_t seed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        tallix::RandomSource stepped(seed);
        // -1 is compared only after a draw has replaced it.
        int lastValue = -1;
        for (std::uint64_t draws = 0; draws <= 1000; ++draws) {
            // A fresh source for each count checks Skip(draws) from the seed against exactly that
            // many single draws, from 0 to 1000.
            tallix::RandomSource jumped(seed);
            jumped.Skip(draws);
            ASSERT_EQ(jumped.State(), stepped.State()) << "seed " << seed << ", " << draws << " draws";
            if (draws > 0) {
                // After a skip, LastDraw must give the value that the last skipped draw would have
                // returned.
                EXPECT_EQ(jumped.LastDraw(), lastValue) << "seed " << seed << ", " << draws << " draws";
            }
            lastValue = stepped.NextRandom();
        }
    }
}

TEST(RandomSource, SkipOverLongRunsMatchesSingleDraws)
{
    tallix::RandomSource stepped(20261213);
    tallix::RandomSource jumped(20261213);
    // The lengths fall on both sides of a power of two, plus longer ones. The states carry over
    // between runs, so each check covers the running total.
    const std::uint64_t runs[] = {4095, 4096, 65537, 1000003, 1u << 22};
    for (std::uint64_t run : runs) {
        for (std::uint64_t i = 0; i < run; ++i)
            stepped.NextRandom();
        jumped.Skip(run);
        EXPECT_EQ(jumped.State(), stepped.State()) << run << " draws";
    }
}

TEST(RandomSource, LastDrawIsTheValueOfTheLatestDraw)
{
    tallix::RandomSource random(777);
    for (int i = 0; i < 100; ++i) {
        const int value = random.NextRandom();
        EXPECT_EQ(random.LastDraw(), value);
    }
    tallix::RandomSource stepped(9);
    tallix::RandomSource jumped(9);
    int last = 0;
    for (int i = 0; i < 37; ++i)
        last = stepped.NextRandom();
    // Jump applies a jump built beforehand, and it must still leave LastDraw at the value of the
    // 37th draw.
    jumped.Jump(tallix::RandomSource::JumpOver(37));
    EXPECT_EQ(jumped.LastDraw(), last);
}

TEST(RandomSource, TheStateCyclesThroughAllTwoToTheThirtyTwoValues)
{
    // A full period returns every state to itself, and one draw short of it steps back one draw.
    const tallix::RandomJump period = tallix::RandomSource::JumpOver(std::uint64_t{1} << 32);
    // Composing a whole period must give the identity map, state × 1 + 0.
    EXPECT_EQ(period.multiplier, 1u);
    EXPECT_EQ(period.increment, 0u);
    for (std::uint32_t seed : {0u, 41u, 0x80000000u, 0xFFFFFFFFu}) {
        tallix::RandomSource random(seed);
        // One draw plus 2^32 − 1 skipped draws make a full period, which must land on the seed
        // again.
        random.NextRandom();
        random.Skip((std::uint64_t{1} << 32) - 1);
        EXPECT_EQ(random.State(), seed);
    }
    // Half the period is not yet back: the cycle is not shorter than 2^32.
    EXPECT_NE(tallix::RandomSource::JumpOver(std::uint64_t{1} << 31).Apply(5u), 5u);
}

} // namespace
