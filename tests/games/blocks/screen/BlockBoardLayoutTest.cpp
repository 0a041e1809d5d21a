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
    for (int place = 0; place < kBoardPlaces; ++place)
        EXPECT_EQ(layout.PlaceAt(layout.PlaceCentre(place)), place);
    EXPECT_EQ(layout.PlaceCentre(37), QPoint(45 + 60 * 3, 45 + 60 * 7));
}

TEST(BlockBoardLayout, HintUnderTheMouse)
{
    RandomSource random(1);
    BlockGame game(random);
    game.LoadBoard(u"7."); // a block on place 0, place 1 empty
    const BlockBoardLayout layout;
    const struct
    {
        QPoint at;
        int id;
    } cases[] = {
        {{20, 20}, kHintBlock},
        {{20, 80}, kHintEmptyPlace},
        {{14, 20}, kNoHint},
        {{615, 20}, kNoHint},
        {{640, 120}, kHintStatistics},
        {{949, 179}, kHintStatistics},
        {{950, 150}, kNoHint},
        {{700, 180}, kNoHint},
        {{700, 210}, kHintDigitCounts},
        {{700, 260}, kHintSymbolCounts},
        {{700, 330}, kHintLastEquation},
        {{645, 465}, kHintUpperExpression},
        {{644, 470}, kNoHint},
        {{954, 494}, kHintUpperExpression},
        {{700, 560}, kHintLowerExpression},
        {{700, 630}, kHintRules},
        {{700, 100}, kNoHint},
        {{800, 700}, kNoHint},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.HintIdAt(c.at, game), c.id) << c.at.x() << "," << c.at.y();
}

} // namespace
} // namespace tallix
