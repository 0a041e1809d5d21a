// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "expr/Expression.h"

#include "common/RandomSource.h"

#include <gtest/gtest.h>

using namespace tallix::expr;

namespace {

// Every text ends in a value or one of the two messages.
void ExpectTerminates(const std::u16string& text)
{
    // Index 0 runs the exact evaluator and index 1 the float one. A returned value passes
    // unchecked. A thrown ExpressionError must carry one of the two messages, and any other
    // exception escapes and fails the test.
    for (int evaluator = 0; evaluator < 2; ++evaluator) {
        try {
            if (evaluator == 0)
                tallix::expr::EvaluateExact(text);
            else
                tallix::expr::EvaluateFloat(text);
        } catch (const tallix::expr::ExpressionError& e) {
            EXPECT_TRUE(e.Message() == tallix::expr::kBadExpression ||
                        e.Message() == tallix::expr::kDivideByZero);
        }
    }
}

// Concatenates piece the given number of times, so a count of zero or less yields an empty string.
std::u16string Repeat(std::u16string_view piece, int times)
{
    std::u16string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(Robustness, LongAndDeepTexts)
{
    // One followed by 50,000 copies of "+1" sums to 1 + 50,000 = 50001. Both evaluators must
    // handle this long flat chain without any nesting.
    const std::u16string longSum = u"1" + Repeat(u"+1", 50000); // 100,001 characters
    EXPECT_EQ(tallix::expr::EvaluateExact(longSum), u"50001");
    EXPECT_EQ(tallix::expr::EvaluateFloat(longSum), 50001.0);

    // The exact evaluator must unwrap 10,000 levels of parentheses around a single literal.
    const std::u16string nested = Repeat(u"(", 10000) + u"7" + Repeat(u")", 10000);
    EXPECT_EQ(tallix::expr::EvaluateExact(nested), u"7");

    // 10,000 nested negations is an even count, so the sign cancels and the value stays 2.
    const std::u16string negations = Repeat(u"-(", 10000) + u"2" + Repeat(u")", 10000);
    EXPECT_EQ(tallix::expr::EvaluateExact(negations), u"2");
    EXPECT_EQ(tallix::expr::EvaluateFloat(negations), 2.0);

    // Builds from the inside out: each round wraps the previous text as "(g+1)*1", which adds 1 to
    // its value. After 10,000 rounds the value is 1 + 10,000 = 10001. Each round adds six
    // characters, so reserving eight avoids regrowth.
    std::u16string groups = u"1";
    for (int i = 0; i < 10000; ++i) {
        std::u16string next;
        next.reserve(groups.size() + 8);
        next += u'(';
        next += groups;
        next += u"+1)*1";
        groups.swap(next);
    }
    EXPECT_EQ(tallix::expr::EvaluateExact(groups), u"10001");

    // Each "/2*2" halves and then doubles, so exact fractions must come back to 1 after 5,000
    // pairs.
    const std::u16string halves = u"1" + Repeat(u"/2*2", 5000);
    EXPECT_EQ(tallix::expr::EvaluateExact(halves), u"1");

    // These texts have no fixed result. They only have to end with a value or one of the two
    // messages.
    ExpectTerminates(std::u16string(100000, u'9'));
    ExpectTerminates(Repeat(u"9*", 50000) + u"9");
    // 50,000 unclosed parentheses, then "0." repeated, which forms a literal with many decimal
    // points.
    ExpectTerminates(Repeat(u"(", 50000));
    ExpectTerminates(Repeat(u"0.", 50000));
}

// Ten-megabyte lines end: a value is refused once it needs more than 10,000 digits, and a literal
// that certainly would is refused before it is converted. How long they take is bench_expr's
// BM_ExactTenMegabyteTexts.
TEST(Robustness, TenMegabyteTextsEnd)
{
    EXPECT_THROW(tallix::expr::EvaluateExact(std::u16string(10'000'000, u'9')),
                 tallix::expr::ExpressionError);
    EXPECT_THROW(tallix::expr::EvaluateExact(u"0." + std::u16string(10'000'000, u'0') + u"1"),
                 tallix::expr::ExpressionError);
    EXPECT_THROW(tallix::expr::EvaluateExact(u"1" + Repeat(u"/7", 2'000'000)), tallix::expr::ExpressionError);
    EXPECT_EQ(tallix::expr::EvaluateExact(Repeat(u"(", 2'000'000) + u"3/4" + Repeat(u")", 2'000'000)),
              u"3/4");
}

TEST(Robustness, EveryCharacterOutsideTheAlphabetIsRefused)
{
    for (char32_t c = 1; c < 0x10000; ++c) {
        const auto ch = static_cast<char16_t>(c);
        if (std::u16string_view(u"0123456789+-*/.() \u00D7\u00F7").find(ch) != std::u16string_view::npos)
            continue;
        const std::u16string text = std::u16string(u"1+") + ch + u"2";
        ASSERT_THROW(tallix::expr::EvaluateExact(text), tallix::expr::ExpressionError) << static_cast<int>(c);
        ASSERT_FALSE(tallix::expr::ValidateExpression(text)) << static_cast<int>(c);
    }
}

// Random texts of length 0 to 23 over the accepted characters plus a doubled space and an 'x'
// outside the alphabet. Seed 99 keeps every run identical.
TEST(Robustness, RandomTextsTerminate)
{
    const std::u16string alphabet = u"0123456789+-*/.()  \u00D7\u00F7x";
    tallix::RandomSource random(99);
    int valid = 0;
    for (int i = 0; i < 20000; ++i) {
        std::u16string text;
        const int length = random.NextRandom() % 24;
        for (int k = 0; k < length; ++k)
            text += alphabet[random.NextRandom() % alphabet.size()];
        ExpectTerminates(text);
        // Validation runs on a normalized copy because the raw text may still hold spaces, × or ÷.
        std::u16string normalized = text;
        tallix::expr::NormalizeExpression(normalized);
        valid += tallix::expr::ValidateExpression(normalized) ? 1 : 0;
    }
    EXPECT_GT(valid, 100); // the mix must reach the evaluators, not only the validator
}

} // namespace
