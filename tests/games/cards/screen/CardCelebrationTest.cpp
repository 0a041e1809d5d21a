// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/screen/CardCelebration.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace tallix::cards;

namespace tallix::test {
namespace {

using Wall = CardCelebration::Wall;

// Every test uses this area and card size, and the wall cases below are worked out from them.
const QRect kBounds(0, 0, 980, 698);
const QSize kCard(71, 96);

// The speed a bounce takes from the next draw of `random`, without using it up.
int NextBounceSpeed(const RandomSource& random, int draw = 0)
{
    // Drawing from a copy leaves the caller's source untouched, so Advance later makes the same
    // draws.
    RandomSource copy = random;
    for (int i = 0; i < draw; ++i)
        copy.NextRandom();
    // For a non-negative draw this gives a bounce speed from 5 to 19.
    return copy.NextRandom() % 15 + 5;
}

// When horizontal is true, the wall is left or right and the x speed is the one turned back; away
// is the sign pointing off the wall: +1 from left or top, -1 from right or bottom.
struct WallCase
{
    QPoint position;
    QPoint speed;
    Wall wall;
    bool horizontal;
    int away;
};

TEST(CardCelebration, EachWallTurnsBackItsOwnSpeedAndIsReported)
{
    // Each start lies 3 or 4 pixels inside one wall and moves into it, so one step crosses only
    // that wall; for Right, x = 906 moves by 8 to 914, past 980 - 71 = 909.
    const WallCase cases[] = {
        {{3, 300}, {-8, 6}, Wall::Left, true, 1},
        {{980 - 71 - 3, 300}, {8, 6}, Wall::Right, true, -1},
        {{400, 4}, {6, -12}, Wall::Top, false, 1},
        {{400, 698 - 96 - 4}, {6, 12}, Wall::Bottom, false, -1},
    };
    for (const WallCase& c : cases) {
        // A fresh celebration for each case, so the bounce count starts from 0.
        CardCelebration celebration(kBounds, kCard, 52);
        celebration.Place(c.position, c.speed);
        RandomSource random(31);
        // The bounce speed is read from the same seed before Advance so the draw it will take is
        // known.
        const int bounce = NextBounceSpeed(random);
        const CardCelebration::Step step = celebration.Advance(random);

        ASSERT_EQ(step.walls, std::vector<Wall>{c.wall}) << static_cast<int>(c.wall);
        const QPoint speed = celebration.Speed();
        const int turned = c.horizontal ? speed.x() : speed.y();
        const int kept = c.horizontal ? speed.y() : speed.x();
        EXPECT_EQ(turned, c.away * bounce);
        EXPECT_EQ(kept, c.horizontal ? c.speed.y() : c.speed.x());
        // The step goes on over the wall, then back by the new speed.
        EXPECT_EQ(celebration.Position(),
                  c.position + c.speed + (c.horizontal ? QPoint(turned, 0) : QPoint(0, turned)));
        EXPECT_EQ(step.card, QRect(celebration.Position(), kCard));
        EXPECT_EQ(celebration.Bounces(), 1);
        EXPECT_EQ(CardCelebration::IsSideWall(c.wall), c.horizontal);
    }
}

TEST(CardCelebration, ACornerIsTwoBouncesInWallOrder)
{
    CardCelebration celebration(kBounds, kCard, 52);
    // At x = 907, y = 600, a step of (10, 10) passes both the right limit 909 and the bottom limit
    // 602; the first draw goes to the side bounce and the second to the upward one.
    celebration.Place(QPoint(980 - 71 - 2, 698 - 96 - 2), QPoint(10, 10));
    RandomSource random(5);
    const int sideways = NextBounceSpeed(random, 0);
    const int upwards = NextBounceSpeed(random, 1);
    const CardCelebration::Step step = celebration.Advance(random);
    EXPECT_EQ(step.walls, (std::vector<Wall>{Wall::Right, Wall::Bottom}));
    EXPECT_EQ(celebration.Speed(), QPoint(-sideways, -upwards));
    EXPECT_EQ(celebration.Bounces(), 2);
}

TEST(CardCelebration, AStepInsideTheAreaTakesNoRandomDraw)
{
    CardCelebration celebration(kBounds, kCard, 52);
    EXPECT_EQ(celebration.Position(), QPoint(0, 0));
    // A new celebration starts at the corner moving (8, 12), so its first step stays inside the
    // area.
    EXPECT_EQ(celebration.Speed(), QPoint(8, 12));
    RandomSource random(9);
    const std::uint32_t state = random.State();
    const CardCelebration::Step step = celebration.Advance(random);
    EXPECT_TRUE(step.walls.empty());
    EXPECT_EQ(step.card, QRect(8, 12, 71, 96));
    EXPECT_EQ(random.State(), state);
    EXPECT_EQ(celebration.Bounces(), 0);
}

TEST(CardCelebration, TheCardNeverLeavesTheAreaAndHitsEveryWall)
{
    CardCelebration celebration(kBounds, kCard, 52);
    RandomSource random(2026);
    int hits[4] = {};
    int bounces = 0;
    for (int i = 0; i < 20000; ++i) {
        const CardCelebration::Step step = celebration.Advance(random);
        for (Wall wall : step.walls)
            ++hits[static_cast<int>(wall)];
        bounces += static_cast<int>(step.walls.size());
        // Its middle stays inside; a bounce turns it back within one step of the wall.
        ASSERT_TRUE(kBounds.contains(step.card.center())) << i;
        // The 19-pixel margin matches the largest bounce speed, since a card may run one step past
        // a wall before it turns.
        ASSERT_TRUE(kBounds.adjusted(-19, -19, 19, 19).contains(step.card)) << i;
        ASSERT_GE(celebration.Bounces(), bounces > 0 ? 1 : 0);
        // The count must stay below the limit given to the constructor.
        ASSERT_LT(celebration.Bounces(), 52);
    }
    for (int wall = 0; wall < 4; ++wall)
        EXPECT_GT(hits[wall], 10) << wall;
}

TEST(CardCelebration, TheCountWrapsToOneAndARestartKeepsThePlaceAndSpeed)
{
    // With a limit of 3, the count runs 1, 2 and then wraps to 1 rather than reaching 3.
    CardCelebration celebration(kBounds, kCard, 3);
    RandomSource random(1);
    for (int expected : {1, 2, 1, 2}) {
        // Placing the card left of the area and moving left forces exactly one left bounce on each
        // pass.
        celebration.Place(QPoint(-5, 300), QPoint(-8, 0));
        ASSERT_EQ(celebration.Advance(random).walls.size(), 1u);
        EXPECT_EQ(celebration.Bounces(), expected);
    }
    const QPoint position = celebration.Position();
    const QPoint speed = celebration.Speed();
    // Restart clears only the bounce count.
    celebration.Restart();
    EXPECT_EQ(celebration.Bounces(), 0);
    EXPECT_EQ(celebration.Position(), position);
    EXPECT_EQ(celebration.Speed(), speed);
}

} // namespace
} // namespace tallix::test
