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
    const std::uint32_t expected = 0xFFFFFFFFu * 214013u + 2531011u;
    const int value = random.NextRandom();
    EXPECT_EQ(random.State(), expected);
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

} // namespace
