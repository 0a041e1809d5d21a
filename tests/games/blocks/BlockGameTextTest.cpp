#include "games/blocks/BlockGameText.h"

#include "RecordingListener.h"
#include "common/RandomSource.h"

#include <gtest/gtest.h>

using namespace tallix::blocks;

namespace tallix {
namespace {

TEST(BlockGameText, ClockAndOperations)
{
    struct Case
    {
        int seconds, operations;
        std::u16string_view text;
    };
    const Case cases[] = {
        {0, 0, u"     00:00                0"},     {65, 3, u"     01:05                3"},
        {610, 12, u"     10:10                12"}, {659, 125, u"     10:59                125"},
        {5999, 7, u"     99:59                7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeOperationsText(c.seconds, c.operations), c.text) << c.seconds;
    EXPECT_EQ(ScoreText(-106), u"     -106");
    EXPECT_EQ(EliminatedText(42), u"                          42");
}

TEST(BlockGameText, CountsLineUpUnderTheirHeaders)
{
    BlockKindCounts counts{0, 3, 12, 3, 3, 3, 3, 3, 3, 3, 10, 0, 2, 11, 1, 1};
    EXPECT_EQ(DigitCountsText(counts), u" 0  3 12  3  3  3  3  3  3  3  36");
    EXPECT_EQ(SymbolCountsText(counts), u"10  0  2 11  1  1 ");
}

TEST(BlockGameText, ExpressionsAndLastEquation)
{
    EXPECT_EQ(BlockDisplayText(u"(3*4)/2-1"), u"(3×4)÷2-1");
    struct Case
    {
        std::u16string_view equation, shown;
    };
    const Case cases[] = {
        {u"", u""},
        {u"12 = 3*4", u"12 = 3×4"},
        {u"1+2+3+4+5+6 = 7+8+6", u"1+2+3+4+5+6 = 7+8+6"}, // 19 characters: one line
        {u"1+2+3+4+5+6 = 7+8+60", u"\r\n1+2+3+4+5+6 =\r\n 7+8+60"},
        {u"99999/3 = 33333*1", u"99999÷3 = 33333×1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastEquationText(c.equation), c.shown);
}

TEST(BlockGameText, HintIdUnderTheMouse)
{
    RandomSource random(1);
    BlockGame game(random);
    game.LoadBoard(test::Columns({u"7."}));
    struct Case
    {
        int x, y, id;
    };
    const Case cases[] = {
        {20, 20, 0},    {20, 80, 1},    {14, 20, -1},  {615, 20, -1}, {640, 120, 2},  {949, 179, 2},
        {950, 150, -1}, {700, 180, -1}, {700, 210, 3}, {700, 260, 4}, {700, 330, 5},  {645, 465, 6},
        {644, 470, -1}, {954, 494, 6},  {700, 560, 7}, {700, 630, 8}, {700, 100, -1}, {800, 700, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockHintIdAt(game, c.x, c.y), c.id) << c.x << "," << c.y;
    EXPECT_EQ(BlockHintText(-1), u"");
    EXPECT_EQ(BlockHintText(9), u"");
    EXPECT_EQ(BlockHintText(5), u"\r\n\r\n上次被消除的方块组成的表达式。");
    EXPECT_EQ(BlockHintText(6).substr(BlockHintText(6).size() - 19), u"最大表达式长度：20，最大数字位数：5");
}

TEST(BlockGameText, RedrawMasksNameTheirAreas)
{
    struct Case
    {
        std::string_view mask;
        std::vector<BlockArea> areas;
    };
    using A = BlockArea;
    const Case cases[] = {
        {kRedrawAll,
         {A::Board, A::Statistics, A::DigitCounts, A::SymbolCounts, A::LastEquation, A::UpperExpression,
          A::LowerExpression}},
        {kRedrawAdd, {A::Board, A::Statistics, A::DigitCounts, A::SymbolCounts}},
        {kRedrawUpper, {A::Board, A::Statistics, A::UpperExpression}},
        {kRedrawLower, {A::Board, A::Statistics, A::LowerExpression}},
        {kBlockRedrawClock, {A::Statistics}},
        {kRedrawHintText, {A::HintArea}},
    };
    for (const Case& c : cases) {
        std::vector<BlockArea> named;
        for (int position = 0; position < 9; ++position)
            if (MaskInvalidates(c.mask, static_cast<BlockArea>(position)))
                named.push_back(static_cast<BlockArea>(position));
        EXPECT_EQ(named, c.areas) << c.mask;
    }
    EXPECT_FALSE(BlockAreaRect(BlockArea::Unused).Contains(0, 0));
}

} // namespace
} // namespace tallix
