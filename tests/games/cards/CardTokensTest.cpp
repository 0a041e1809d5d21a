// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/CardTokens.h"

#include <gtest/gtest.h>

using namespace tallix::cards;

namespace tallix {
namespace {

TEST(CardTokensTest, TokenTexts)
{
    struct Case
    {
        int token;
        std::u16string expression, caption;
    };
    const Case cases[] = {
        {kNoToken, u"", u""},      {0, u"1", u"1"},           {3, u"1", u"1"},
        {36, u"10", u"10"},        {51, u"13", u"13"},        {kPlusToken, u"+", u"+"},
        {kMinusToken, u"-", u"-"}, {kTimesToken, u"*", u"×"}, {kDivideToken, u"/", u"÷"},
        {kOpenToken, u"(", u"("},  {kCloseToken, u")", u")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TokenExpressionText(c.token), c.expression) << c.token;
        EXPECT_EQ(TokenCaption(c.token), c.caption) << c.token;
    }
    EXPECT_TRUE(IsCardToken(51));
    EXPECT_FALSE(IsOperatorToken(51));
    EXPECT_TRUE(IsOperatorToken(kPlusToken));
    EXPECT_FALSE(IsCardToken(kNoToken));
}

TEST(CardTokensTest, DisplayTexts)
{
    // AnswerForDisplay keeps the spaced expression, swaps ASCII "*" and "/" for "×" and "÷", and
    // appends " = " with the target.
    EXPECT_EQ(AnswerForDisplay(u"8 / ( 3 - 8 / 3 )", 24), u"8 ÷ ( 3 - 8 ÷ 3 ) = 24");
    EXPECT_EQ(AnswerForDisplay(u"1 * 2 * 3 * 4", 24), u"1 × 2 × 3 × 4 = 24");
    // Each value takes three characters: one-digit values get two leading spaces and two-digit
    // values none, joined by commas with no spaces.
    EXPECT_EQ(ProblemListText({1, 10, 3, 13}), u"  1,10,  3,13");
    EXPECT_EQ(ProblemListText({12, 11, 10, 9}), u"12,11,10,  9");
    // The clock is minutes and seconds, each two digits, after a fixed lead of four full-width
    // spaces and two ASCII spaces; 9 * 60 + 5 = 545 seconds gives "09:05", and 5999 gives "99:59".
    EXPECT_EQ(StatisticsClockText(0), u"　　　　  00:00");
    EXPECT_EQ(StatisticsClockText(9 * 60 + 5), u"　　　　  09:05");
    EXPECT_EQ(StatisticsClockText(10 * 60 + 42), u"　　　　  10:42");
    EXPECT_EQ(StatisticsClockText(5999), u"　　　　  99:59");
    // Each value comes after a blank line (two CRLF pairs) with the same lead as the clock, so it
    // lines up with the labels below.
    EXPECT_EQ(StatisticsValuesText(63, 2, 1, 37),
              u"\r\n\r\n　　　　  63\r\n\r\n　　　　  2\r\n\r\n　　　　  1\r\n\r\n　　　　  37");
    EXPECT_EQ(StatisticsLabelsText(),
              u"　时　间:\r\n\r\n　得　分:\r\n\r\n　答对数:\r\n\r\n　答错数:\r\n\r\n　移动数:");
}

} // namespace
} // namespace tallix
