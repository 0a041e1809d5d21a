// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "ExpressionMaker.h"
#include "RationalReference.h"
#include "ReferenceEvaluator.h"
#include "expr/Expression.h"

#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace tallix::expr;

namespace {

using tallix::expr::ToUtf8;

// Turns an ExpressionError into its message text, so one string comparison covers both values and
// errors; any other exception type still escapes and fails the test.
std::u16string ExactOrError(const std::u16string& text)
{
    try {
        return tallix::expr::EvaluateExact(text);
    } catch (const tallix::expr::ExpressionError& e) {
        return e.Message();
    }
}

// Each pair is an input text and the exact evaluator's expected output: a reduced fraction with
// the sign on the numerator, a bare integer when the denominator is 1, or an error message. For
// example, «8 ÷ ( 3 - 8 ÷ 3 )» takes the division sign and spaces, gives 3 - 8/3 = 1/3, and 8
// divided by 1/3 = 24. «2(3)» has no operator between its groups, so it is rejected.
TEST(ExactEvaluator, KnownValues)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"1+2", u"3"},
        {u"8-3-2", u"3"},
        {u"8/4/2", u"1"},
        {u"-2*3", u"-6"},
        {u"10/4", u"5/2"},
        {u"-10/4", u"-5/2"},
        {u"1/(-2)", u"-1/2"},
        {u"100/7", u"100/7"},
        {u"2.5", u"5/2"},
        {u"0.1+0.2", u"3/10"},
        {u"0.1*3", u"3/10"},
        {u"0.5+1/3", u"5/6"},
        {u"2/3*4", u"8/3"},
        {u"1/3*3", u"1"},
        {u"(3/4)/(2/5)", u"15/8"},
        {u"6/4-1/2", u"1"},
        {u"3-7/2", u"-1/2"},
        {u"2.5/0.5", u"5"},
        {u"(1+2)*(3+4)", u"21"},
        {u"-(5)", u"-5"},
        {u"3*(-(5))", u"-15"},
        {u"(-3)*0", u"0"},
        {u"0/(-3)", u"0"},
        {u"", u"0"},
        {u"   ", u"0"},
        {u"8 \u00F7 ( 3 - 8 \u00F7 3 )", u"24"},
        {u"1.15", u"23/20"},
        {u"5.+.5", u"11/2"},
        {u"99999999999999", u"99999999999999"},
        {u"0.0001", u"1/10000"},
        {u"1/100000", u"1/100000"},
        {u"-.00002-1", u"-50001/50000"}, // «-.00002» is used as written, never computed as 0 - .00002
        {u"1/0", u"Error: Divide by 0."},
        {u"0/0", u"Error: Divide by 0."},
        {u"5/(2-2)", u"Error: Divide by 0."},
        {u"5+", u"Bad expression."},
        {u"2(3)", u"Bad expression."},
        // Values that need more than 14 significant digits are exact too.
        {u"99999999*99999999", u"9999999800000001"},
        {u"100000000000000", u"100000000000000"},
        {u"0.00001", u"1/100000"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ExactOrError(in), out) << ToUtf8(in);
}

// The fraction helpers build text without evaluating it. For 1/2 + 1/3 the denominators 2 and 3
// have gcd 1, so the common multiple is 6. The numerators get the factors 6/2 = 3 and 6/3 = 2,
// which gives «(1*3+(1*2))/6».
TEST(DoubleFractionProcedure, HelpersFollowTheirDefinitions)
{
    EXPECT_EQ(tallix::reference::FractionSumText(u"1/2", u"1/3", u'+'), u"(1*3+(1*2))/6");
    EXPECT_EQ(tallix::reference::FractionProductText(u"3/4", u"2/5", u'/'), u"3*(5)/(2*4)");
    EXPECT_EQ(tallix::reference::FractionProductText(u"3/4", u"2/5", u'*'), u"3*(2)/(4*5)");
    // The remainder takes the sign of the divisor, not of the dividend. For (7, 3): 7/3 has
    // fractional part 0.333…, times 3 is 1, and rounding gives 1. The pair (-7, 3) uses the same
    // |x|/|y|, so it also gives 1. The pair (7, -3) multiplies by -3 and gives -1.
    EXPECT_EQ(tallix::reference::RoundedRemainder(7, 3), 1);
    EXPECT_EQ(tallix::reference::RoundedRemainder(-7, 3), 1);
    EXPECT_EQ(tallix::reference::RoundedRemainder(7, -3), -1);
    EXPECT_THROW(tallix::reference::RoundedRemainder(1, 0), tallix::expr::ExpressionError);

    // ReduceFraction rewrites both strings in place. For 6 and -4 the Euclid step returns -2, and
    // dividing by it moves the minus sign onto the numerator: -3/2.
    std::u16string n = u"-10", d = u"4";
    tallix::reference::ReduceFraction(n, d);
    EXPECT_EQ(n + u"/" + d, u"-5/2");
    n = u"6";
    d = u"-4";
    tallix::reference::ReduceFraction(n, d);
    EXPECT_EQ(n + u"/" + d, u"-3/2");
    // Both texts are first re-rendered, so «5.» and «.5» become 5 and 0.5. They are then scaled by
    // 10 for the one decimal digit, giving 50 and 5 with gcd 5. A denominator of 1 stays here;
    // only Pair drops it.
    n = u"5.";
    d = u".5";
    tallix::reference::ReduceFraction(n, d);
    EXPECT_EQ(n + u"/" + d, u"10/1");
}

// On an ExpressionError this returns NaN and writes the message through error, which must not be
// null. A successful call leaves error untouched, so callers pass an empty string.
double FloatOrNan(const std::u16string& text, std::u16string* error)
{
    try {
        return tallix::expr::EvaluateFloat(text);
    } catch (const tallix::expr::ExpressionError& e) {
        *error = e.Message();
        return std::nan("");
    }
}

// Each expected double is computed with the same operations in the same order, so exact equality
// holds. For example, 0.1+0.2 is compared with the double sum, not with 0.3.
TEST(FloatEvaluator, KnownValues)
{
    const std::pair<const char16_t*, double> cases[] = {
        {u"8-3-2", 3},
        {u"8/4/2", 1},
        {u"-2*3", -6},
        {u"-(5)", -5},
        {u"(1+2)*(3+4)", 21},
        {u"3-7/2", -0.5},
        {u"2.5/0.5", 5},
        {u"", 0},
        {u"0.1+0.2", 0.1 + 0.2},
        {u"1/3*3", 1.0 / 3 * 3},
        {u"8 / ( 3 - 8 / 3 )", 8 / (3 - 8.0 / 3)},
    };
    for (const auto& [in, value] : cases)
        EXPECT_EQ(tallix::expr::EvaluateFloat(in), value) << ToUtf8(in);

    // The float evaluator must reject a sign directly after an operator («5*-3») and exponent
    // notation («1e5»).
    const std::pair<const char16_t*, const char16_t*> errors[] = {
        {u"1/0", u"Error: Divide by 0."}, {u"5/(2-2)", u"Error: Divide by 0."},
        {u"0/0", u"Error: Divide by 0."}, {u"5*-3", u"Bad expression."},
        {u"1e5", u"Bad expression."},
    };
    for (const auto& [in, message] : errors) {
        std::u16string error;
        FloatOrNan(in, &error);
        EXPECT_EQ(error, message) << ToUtf8(in);
    }
    // «-0» must come out as positive zero; signbit tells the two zeros apart, which == cannot.
    EXPECT_FALSE(std::signbit(tallix::expr::EvaluateFloat(u"-0")));

    // A literal beyond the double range reads as infinity; no infinite or undefined result
    // leaves the evaluator, but a finite one computed through it does.
    const std::u16string huge(400, u'9');
    // Each text yields infinity or NaN along the way: inf-inf and inf*0 are NaN. In the last text
    // the divisor 0*inf is NaN rather than zero, so the expected message is Bad expression, not
    // the divide-by-zero one.
    const std::u16string notFinite[] = {huge, huge + u"-" + huge, u"-" + huge, huge + u"*0",
                                        u"1/(0*" + huge + u")"};
    for (const auto& in : notFinite) {
        std::u16string error;
        FloatOrNan(in, &error);
        EXPECT_EQ(error, kBadExpression) << ToUtf8(in.substr(0, 20));
    }
    // 1 divided by infinity is a finite 0, so it is returned rather than rejected.
    EXPECT_EQ(tallix::expr::EvaluateFloat(u"1/" + huge), 0.0);
}

TEST(Evaluators, MatchTheReferencesOnRandomExpressions)
{
    // The fixed seed makes the 2500 texts reproducible, and depth 3 allows groups nested three
    // levels deep.
    tallix::test::ExpressionMaker maker(2024);
    int withValue = 0;
    int procedureExact = 0;
    for (int i = 0; i < 2500; ++i) {
        const std::u16string text = maker.Make(3);
        ASSERT_TRUE(tallix::expr::ValidateExpression(text)) << ToUtf8(text);

        const auto rational = tallix::reference::EvaluateRational(text);
        ASSERT_NE(rational.outcome, tallix::reference::RationalResult::Outcome::NotParsed) << ToUtf8(text);
        // The GMP reference is the truth. Apart from a parse failure, which is asserted against
        // above, its only failure is a zero divisor, mapped to the engine's message.
        const std::u16string truth = rational.outcome == tallix::reference::RationalResult::Outcome::Value
                                         ? tallix::reference::RationalText(rational.value)
                                         : std::u16string(kDivideByZero);
        const std::u16string exact = ExactOrError(text);
        EXPECT_EQ(exact, truth) << ToUtf8(text);

        // Where the double-based procedure got the value right, the text is the same.
        std::u16string procedure;
        try {
            procedure = tallix::reference::ExactValueText(text);
        } catch (const tallix::expr::ExpressionError& e) {
            procedure = e.Message();
        }
        // The double-based procedure is checked only where it matched the truth. Texts where
        // double rounding gave it a different answer are left out, not failed.
        if (procedure == truth) {
            ++procedureExact;
            EXPECT_EQ(exact, procedure) << ToUtf8(text);
        }

        std::u16string referenceError, error;
        double reference = 0;
        try {
            reference = tallix::reference::FloatValue(text);
        } catch (const tallix::expr::ExpressionError& e) {
            referenceError = e.Message();
        }
        const double value = FloatOrNan(text, &error);
        EXPECT_EQ(error, referenceError) << ToUtf8(text);
        // Comparing bit patterns also separates +0 from -0. A NaN reference is skipped because NaN
        // never equals itself.
        if (referenceError.empty() && !std::isnan(reference)) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(reference))
                << ToUtf8(text);
        }
        if (rational.outcome == tallix::reference::RationalResult::Outcome::Value)
            ++withValue;
    }
    // The random mix must mostly reach values, not only errors, for the comparison to mean much.
    EXPECT_GT(withValue, 1500);
    // This guards that the procedure comparison above ran on most texts and was not skipped nearly
    // everywhere.
    EXPECT_GT(procedureExact, 2000);
}

} // namespace
