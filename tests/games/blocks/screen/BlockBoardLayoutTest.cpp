// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/screen/BlockBoardLayout.h"

#include "common/RandomSource.h"
#include "games/blocks/BlockGame.h"
#include "games/blocks/BlockGameText.h"

#include <gtest/gtest.h>

using namespace tallix::blocks;

namespace tallix {
namespace {

TEST(BlockBoardLayout, PlaceUnderAPoint)
{
    const BlockBoardLayout layout;
    // Places are 60-pixel squares from pixel 15 to 614, numbered column × 10 + row. For example,
    // (225, 465) lies in column (225−15)/60 = 3 and row (465−15)/60 = 7, which is place 37. Pixels
    // 74 and 75 lie on either side of a place border, and 615 is just outside the grid.
    const struct
    {
        QPoint at;
        int place;
    } cases[] = {
        {{14, 20}, -1},  {{15, 15}, 0},   {{74, 74}, 0}, {{75, 15}, 10},  {{15, 75}, 1},  {{614, 614}, 99},
        {{615, 20}, -1}, {{20, 615}, -1}, {{0, 0}, -1},  {{-59, 20}, -1}, {{20, -1}, -1}, {{225, 465}, 37},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.PlaceAt(c.at), c.place) << c.at.x() << "," << c.at.y();
}

TEST(BlockBoardLayout, ADemonstrationClicksTheMiddleOfItsPlace)
{
    const BlockBoardLayout layout;
    // The centre lies 30 pixels inside a place's corner, at 15 + 30 + 60 × column; it must map
    // back to the same place.
    for (int place = 0; place < kBoardPlaces; ++place)
        EXPECT_EQ(layout.PlaceAt(layout.PlaceCentre(place)), place);
    EXPECT_EQ(layout.PlaceCentre(37), QPoint(45 + 60 * 3, 45 + 60 * 7));
}

TEST(BlockBoardLayout, HintUnderTheMouse)
{
    RandomSource random(1);
    BlockGame game(random);
    // A block on place 0 and an empty place 1 give the Block and EmptyPlace hints at (20, 20) and
    // (20, 80).
    game.LoadBoard(u"7."); // a block on place 0, place 1 empty
    const BlockBoardLayout layout;
    // The panels right of the grid have exact edges: x 949 is still inside Statistics but 950 is
    // not, and x 644 misses the upper expression, which starts at 645. Gaps between panels, such
    // as y 180 or y 100 at x 700, give None.
    const struct
    {
        QPoint at;
        BlockHint id;
    } cases[] = {
        {{20, 20}, BlockHint::Block},
        {{20, 80}, BlockHint::EmptyPlace},
        {{14, 20}, BlockHint::None},
        {{615, 20}, BlockHint::None},
        {{640, 120}, BlockHint::Statistics},
        {{949, 179}, BlockHint::Statistics},
        {{950, 150}, BlockHint::None},
        {{700, 180}, BlockHint::None},
        {{700, 210}, BlockHint::DigitCounts},
        {{700, 260}, BlockHint::SymbolCounts},
        {{700, 330}, BlockHint::LastEquation},
        {{645, 465}, BlockHint::UpperExpression},
        {{644, 470}, BlockHint::None},
        {{954, 494}, BlockHint::UpperExpression},
        {{700, 560}, BlockHint::LowerExpression},
        {{700, 630}, BlockHint::Rules},
        {{700, 100}, BlockHint::None},
        {{800, 700}, BlockHint::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.HintIdAt(c.at, game), c.id) << c.at.x() << "," << c.at.y();
}

} // namespace
} // namespace tallix
