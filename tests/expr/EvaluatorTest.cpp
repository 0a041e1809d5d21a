#include "ReferenceEvaluator.h"
#include "expr/Expression.h"

#include "common/RandomSource.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

using namespace tallix::expr;

namespace {

using tallix::expr::ToUtf8;

std::u16string ExactOrError(const std::u16string& text)
{
    try {
        return tallix::expr::EvaluateExact(text);
    } catch (const tallix::expr::ExpressionError& e) {
        return e.Message();
    }
}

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
        // Outside the exactly representable range (a 14-digit form needing an exponent).
        {u"99999999*99999999", u"Bad expression."},
        {u"100000000000000", u"Bad expression."},
        {u"0.00001", u"Bad expression."},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ExactOrError(in), out) << ToUtf8(in);
}

TEST(ExactEvaluator, HelpersFollowTheirDefinitions)
{
    EXPECT_EQ(tallix::expr::FractionSumText(u"1/2", u"1/3", u'+'), u"(1*3+(1*2))/6");
    EXPECT_EQ(tallix::expr::FractionProductText(u"3/4", u"2/5", u'/'), u"3*(5)/(2*4)");
    EXPECT_EQ(tallix::expr::FractionProductText(u"3/4", u"2/5", u'*'), u"3*(2)/(4*5)");
    EXPECT_EQ(tallix::expr::RoundedRemainder(7, 3), 1);
    EXPECT_EQ(tallix::expr::RoundedRemainder(-7, 3), 1);
    EXPECT_EQ(tallix::expr::RoundedRemainder(7, -3), -1);
    EXPECT_THROW(tallix::expr::RoundedRemainder(1, 0), tallix::expr::ExpressionError);

    std::u16string n = u"-10", d = u"4";
    tallix::expr::ReduceFraction(n, d);
    EXPECT_EQ(n + u"/" + d, u"-5/2");
    n = u"6";
    d = u"-4";
    tallix::expr::ReduceFraction(n, d);
    EXPECT_EQ(n + u"/" + d, u"-3/2");
    n = u"5.";
    d = u".5";
    tallix::expr::ReduceFraction(n, d);
    EXPECT_EQ(n + u"/" + d, u"10/1");
}

double FloatOrNan(const std::u16string& text, std::u16string* error)
{
    try {
        return tallix::expr::EvaluateFloat(text);
    } catch (const tallix::expr::ExpressionError& e) {
        *error = e.Message();
        return std::nan("");
    }
}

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
    EXPECT_FALSE(std::signbit(tallix::expr::EvaluateFloat(u"-0")));
}

// Random well-formed expressions in the shapes the games and drills produce: signs at the
// front of a group, decimals written every way, nested groups, zero divisors.
class ExpressionMaker
{
public:
    explicit ExpressionMaker(std::uint32_t seed) : m_random(seed) {}

    std::u16string Make(int depth)
    {
        std::u16string t;
        const int r = Pick(6);
        if (r == 0)
            t += u'-';
        else if (r == 1)
            t += u'+';
        const int terms = 1 + Pick(3);
        for (int i = 0; i < terms; ++i) {
            if (i > 0)
                t += Pick(2) ? u'+' : u'-';
            const int factors = 1 + Pick(3);
            for (int f = 0; f < factors; ++f) {
                if (f > 0)
                    t += Pick(2) ? u'*' : u'/';
                if (depth > 0 && Pick(3) == 0)
                    t += u"(" + Make(depth - 1) + u")";
                else
                    t += kNumbers[Pick(std::size(kNumbers))];
            }
        }
        return t;
    }

private:
    int Pick(int n) { return m_random.NextRandom() % n; }

    static constexpr const char16_t* kNumbers[] = {u"0",   u"1",    u"2",   u"3",   u"4",  u"7",
                                                   u"12",  u"24",   u"0.5", u"2.5", u"5.", u".25",
                                                   u"0.1", u"3.75", u"10",  u"1.2"};
    tallix::RandomSource m_random;
};

TEST(Evaluators, MatchTheLiteralDefinitionOnRandomExpressions)
{
    ExpressionMaker maker(2024);
    int withValue = 0;
    for (int i = 0; i < 2500; ++i) {
        const std::u16string text = maker.Make(3);
        ASSERT_TRUE(tallix::expr::ValidateExpression(text)) << ToUtf8(text);

        std::u16string expected;
        try {
            expected = tallix::reference::ExactValueText(text);
        } catch (const tallix::expr::ExpressionError& e) {
            expected = e.Message();
        }
        EXPECT_EQ(ExactOrError(text), expected) << ToUtf8(text);

        std::u16string referenceError, error;
        double reference = 0;
        try {
            reference = tallix::reference::FloatValue(text);
        } catch (const tallix::expr::ExpressionError& e) {
            referenceError = e.Message();
        }
        const double value = FloatOrNan(text, &error);
        EXPECT_EQ(error, referenceError) << ToUtf8(text);
        if (referenceError.empty() && !std::isnan(reference)) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(reference))
                << ToUtf8(text);
        }
        if (expected.find(u'.') == std::u16string::npos && expected.find(u'E') == std::u16string::npos)
            ++withValue; // an exact value, not one of the two messages
    }
    // The random mix must mostly reach values, not only errors, for the comparison to mean much.
    EXPECT_GT(withValue, 1500);
}

} // namespace
