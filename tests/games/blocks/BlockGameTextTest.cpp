// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/BlockGameText.h"

#include <gtest/gtest.h>

using namespace tallix::blocks;

namespace tallix {
namespace {

// Turns a time and an operation count into one status line: the time appears as minutes:seconds,
// so 65 seconds is 01:05 and 5999 seconds is 99:59. The count is left-aligned after a fixed gap of
// 16 spaces, so 125 makes the text longer instead of shifting the clock.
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
    // A negative score keeps its minus sign after the same five leading spaces.
    EXPECT_EQ(ScoreText(-106), u"     -106");
    EXPECT_EQ(EliminatedText(42), u"                          42");
}

TEST(BlockGameText, CountsLineUpUnderTheirHeaders)
{
    // DigitCountsText prints the ten digit counts right-aligned in two characters each and ends
    // with their total: 0+3+12+7×3 = 36. SymbolCountsText prints the six counts that follow, each
    // with a trailing space.
    BlockKindCounts counts{0, 3, 12, 3, 3, 3, 3, 3, 3, 3, 10, 0, 2, 11, 1, 1};
    EXPECT_EQ(DigitCountsText(counts), u" 0  3 12  3  3  3  3  3  3  3  36");
    EXPECT_EQ(SymbolCountsText(counts), u"10  0  2 11  1  1 ");
}

TEST(BlockGameText, ExpressionsAndLastEquation)
{
    // Only '*' and '/' change, to '×' and '÷'; every other character is kept.
    EXPECT_EQ(BlockDisplayText(u"(3*4)/2-1"), u"(3×4)÷2-1");
    struct Case
    {
        std::u16string_view equation, shown;
    };
    // Up to 19 characters stay on one line. The 20-character equation gets a leading line break
    // and is split after " =", with its right side on a new line that starts with a space.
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

TEST(BlockGameText, HintTexts)
{
    EXPECT_EQ(BlockHintText(BlockHint::None), u"");
    // A value one past Rules must give empty text, the same as None.
    EXPECT_EQ(BlockHintText(static_cast<BlockHint>(static_cast<int>(BlockHint::Rules) + 1)), u"");
    EXPECT_EQ(BlockHintText(BlockHint::LastEquation), u"\r\n\r\n上次被消除的方块组成的表达式。");
    const std::u16string_view upper = BlockHintText(BlockHint::UpperExpression);
    // Only the end of the upper-expression hint is fixed here: its last 19 code units, which state
    // the limits.
    EXPECT_EQ(upper.substr(upper.size() - 19), u"最大表达式长度：20，最大数字位数：5");
}

} // namespace
} // namespace tallix
