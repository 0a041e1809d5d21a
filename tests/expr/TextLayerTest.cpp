// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "ReferenceEvaluator.h"
#include "expr/Expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>

using namespace tallix::expr;

namespace {

using tallix::expr::FromUtf8;
using tallix::expr::ToUtf8;

TEST(TextLayer, NormalizeRemovesSpacesAndMapsSigns)
{
    // Normalization turns × into *, ÷ into / and removes U+0020, which leaves text the validator
    // accepts.
    std::u16string t = u"3 \u00D7 (2 \u00F7 4)";
    tallix::expr::NormalizeExpression(t);
    EXPECT_EQ(t, u"3*(2/4)");
    EXPECT_TRUE(tallix::expr::ValidateExpression(t));

    // A text of spaces alone becomes empty, and the empty text is valid.
    std::u16string spaces = u"    ";
    tallix::expr::NormalizeExpression(spaces);
    EXPECT_EQ(spaces, u"");

    std::u16string tab = u"1\t+ 2"; // only U+0020 is removed; the tab stays and fails later
    tallix::expr::NormalizeExpression(tab);
    EXPECT_EQ(tab, u"1\t+2");
    EXPECT_FALSE(tallix::expr::ValidateExpression(tab));
}

TEST(TextLayer, ValidateAcceptsTheGrammar)
{
    // These cases show that a leading sign is allowed only at the start or right after "(", and
    // that a number may omit digits on one side of the point but not on both. The empty text is
    // accepted.
    for (const char16_t* t : {u"", u"-5", u"+5", u"(-3)*2", u"5-(-3)", u".5", u"5.", u"5.+1", u"1.2+3.4",
                              u"(5.)", u"((1))", u"1.5*(2-.5)", u"-(5)", u"1.2+3.", u"2/.5"})
        EXPECT_TRUE(tallix::expr::ValidateExpression(t)) << ToUtf8(t);
}

TEST(TextLayer, ValidateRejectsBrokenTexts)
{
    // These cases show that implicit multiplication such as "2(3)" or "(2)3" is refused. So are a
    // sign after an operator, empty or operator-only parentheses, a second point, exponent
    // notation, commas and unknown characters.
    for (const char16_t* t : {u"5+", u"*5",    u"--5",  u"5*-3", u"2(3)", u"(2)3",  u"()",  u"(+)", u"(*2)",
                              u".",  u"1.2.3", u"(.)",  u"5)",   u"((5)", u"2.(3)", u"1e5", u"5,5", u"1\t+2",
                              u"a",  u"5+(",   u"1..2", u"5.(",  u"(5).", u"+",     u"1/)"})
        EXPECT_FALSE(tallix::expr::ValidateExpression(t)) << ToUtf8(t);
}

TEST(TextLayer, StripOuterParentheses)
{
    // Only pairs that wrap the whole text are removed. "(1)+(2)" stays as it is because its first
    // "(" closes before the end, and "-(5)" stays because it starts with a sign.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"((3))", u"3"},   {u"()", u""},         {u"(1)+(2)", u"(1)+(2)"},
        {u"-(5)", u"-(5)"}, {u"((1+2))", u"1+2"}, {u"((1)+(2))", u"(1)+(2)"},
    };
    for (const auto& [in, out] : cases) {
        std::u16string t = in;
        tallix::expr::StripOuterParentheses(t);
        EXPECT_EQ(t, out) << ToUtf8(in);
    }
}

TEST(TextLayer, TopLevelSplit)
{
    // SplitTopLevel looks only outside parentheses and returns the index of the operator.
    EXPECT_EQ(tallix::expr::SplitTopLevel(u"(1+2)*(3+4)", u"+-"), std::nullopt);
    EXPECT_EQ(tallix::expr::SplitTopLevel(u"(1+2)*(3+4)", u"*/"), std::optional<std::size_t>(5));
    // "8-3-2" yields 3, the last top-level minus, so the split reads (8-3)-2 as left-associative.
    EXPECT_EQ(tallix::expr::SplitTopLevel(u"8-3-2", u"+-"), std::optional<std::size_t>(3));
    // A leading sign counts as a split point, so "-3" splits at index 0.
    EXPECT_EQ(tallix::expr::SplitTopLevel(u"-3", u"+-"), std::optional<std::size_t>(0));
    EXPECT_EQ(tallix::expr::SplitTopLevel(u"2*(-3)", u"+-"), std::nullopt);
}

// The list includes values that round at 14 digits. For example, 1.15*100 is just under 115 and
// prints "115", and 3.0000000000000004 prints "3".
TEST(DoubleFractionProcedure, FourteenDigitFormMatchesPrintf)
{
    const double values[] = {
        24,     -3,          0.5,        1.0 / 3,    2.0 / 3,    123456.78901234567, 1e13, 99999999999999,
        0.0001, 0.000123456, 1.15 * 100, -0.1 - 0.2, 12345678.9, 3.0000000000000004};
    for (double v : values) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14g", v);
        EXPECT_EQ(ToUtf8(tallix::reference::FourteenDigitText(v)), buf) << buf;
    }
    // printf would write "-0" here, so negative zero is the one case where the output deliberately
    // differs from "%.14g".
    EXPECT_EQ(tallix::reference::FourteenDigitText(-0.0), u"0");
}

TEST(DoubleFractionProcedure, FourteenDigitFormRefusesExponents)
{
    // 1e14 has fifteen integer digits and 0.00001 lies below the range of "%g" fixed notation, so
    // both are refused, along with huge values and infinity.
    for (double v : {1e14, -1e15, 0.00001, 1e300, 1.0 / 0.0})
        EXPECT_THROW(tallix::reference::FourteenDigitText(v), tallix::expr::ExpressionError) << v;
}

TEST(TextLayer, ReadNumberTakesTheLeadingNumber)
{
    // ReadNumber parses only the leading number: "7/3" gives 7. An optional sign is accepted, and
    // a text with no number, including the empty text, gives 0.
    const std::pair<const char16_t*, double> cases[] = {
        {u"12", 12}, {u"0.5", 0.5}, {u"5.", 5}, {u".5", 0.5},     {u"-3", -3},
        {u"7/3", 7}, {u"", 0},      {u"x", 0},  {u"-.25", -0.25},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(tallix::expr::ReadNumber(text), value) << ToUtf8(text);
    // 400 nines overflow a double, so the result is HUGE_VAL rather than an error.
    EXPECT_EQ(tallix::expr::ReadNumber(std::u16string(400, u'9')), HUGE_VAL);
}

TEST(TextLayer, Utf8RoundTrip)
{
    // The text mixes multibyte sequences of several lengths, and the round trip through UTF-16
    // must give back the same bytes.
    const std::string text = "3 \xC3\x97 4 \xC3\xB7 2 \xE7\x9C\x9F \xF0\x9F\x98\x80";
    EXPECT_EQ(ToUtf8(FromUtf8(text)), text);
    EXPECT_EQ(FromUtf8("\xC3\x97"), u"\u00D7");
}

TEST(TextLayer, Utf8DecodingIsStrict)
{
    // Well-formed: every length of sequence, at the edges of the ranges.
    const std::pair<std::string, std::u16string> good[] = {
        {"", u""},
        {"\x7F", u"\u007F"},
        {"\xC2\x80", u"\u0080"},
        {"\xC3\x97", u"\u00D7"},
        {"\xE0\xA0\x80", u"\u0800"},
        {"\xED\x9F\xBF", u"\uD7FF"},
        {"\xEE\x80\x80", u"\uE000"},
        {"\xF0\x90\x80\x80", u"\U00010000"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    // For well-formed input the strict DecodeUtf8 and the lenient FromUtf8 must agree exactly.
    for (const auto& [bytes, text] : good) {
        EXPECT_EQ(tallix::expr::DecodeUtf8(bytes), text) << bytes;
        EXPECT_EQ(FromUtf8(bytes), text) << bytes;
    }
    // Malformed: overlong forms (C0 AA would be "*"), surrogates, beyond U+10FFFF, a lead byte
    // without its continuation, a stray continuation, bytes that never occur.
    const std::pair<std::string, std::u16string> bad[] = {
        {"2\xC0\xAA"
         "3",
         u"2\uFFFD\uFFFD3"},
        {"2\xC3\x17"
         "3",
         u"2\uFFFD\u00173"},
        {"\xC1\xBF", u"\uFFFD\uFFFD"},
        {"\xE0\x80\xAA", u"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"\xF0\x80\x80\xAA", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xF5\x80", u"\uFFFD\uFFFD"},
        {"1+\xC3", u"1+\uFFFD"},
        {"\x80"
         "1",
         u"\uFFFD1"},
        {"\xFF", u"\uFFFD"},
    };
    // For malformed input, DecodeUtf8 yields no value and FromUtf8 substitutes U+FFFD. In the
    // "\xC3\x17" case only the lead byte is replaced and the next byte is decoded on its own. The
    // replacement character is outside the alphabet, so evaluation must throw.
    for (const auto& [bytes, text] : bad) {
        EXPECT_FALSE(tallix::expr::DecodeUtf8(bytes).has_value()) << bytes;
        EXPECT_EQ(FromUtf8(bytes), text) << bytes;
        EXPECT_THROW(tallix::expr::EvaluateExact(FromUtf8(bytes)), tallix::expr::ExpressionError) << bytes;
    }
}

} // namespace
