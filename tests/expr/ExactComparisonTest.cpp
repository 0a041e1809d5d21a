// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The exact evaluator against two references: the double-based fraction procedure, on every
// text where that procedure was exact, and an independent rational evaluator everywhere.
// The texts are the ones the program really judges: card answers, block equations and drill
// expressions, plus decimals chosen to break a double-based procedure.

#include "ExpressionMaker.h"
#include "RationalReference.h"
#include "ReferenceEvaluator.h"
#include "expr/Expression.h"

#include "common/RandomSource.h"
#include "drills/mixed/MixedGenerator.h"
#include "games/cards/CardSolver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallix::expr;
using tallix::reference::RationalResult;

namespace {

std::u16string ExactOrError(const std::u16string& text)
{
    try {
        return EvaluateExact(text);
    } catch (const ExpressionError& e) {
        return e.Message();
    }
}

std::u16string ProcedureOrError(std::u16string text)
{
    NormalizeExpression(text);
    try {
        return tallix::reference::ExactValueText(text);
    } catch (const ExpressionError& e) {
        return e.Message();
    }
}

std::u16string Truth(std::u16string text)
{
    NormalizeExpression(text);
    const RationalResult result = tallix::reference::EvaluateRational(text);
    switch (result.outcome) {
    case RationalResult::Outcome::Value:
        return tallix::reference::RationalText(result.value);
    case RationalResult::Outcome::DivideByZero:
        return std::u16string(kDivideByZero);
    default:
        return u"(not parsed)";
    }
}

std::u16string Digits(int n)
{
    const std::string ascii = std::to_string(n);
    return std::u16string(ascii.begin(), ascii.end());
}

std::u16string Repeat(char16_t c, int times)
{
    return std::u16string(static_cast<std::size_t>(times), c);
}

struct Tally
{
    int procedureExact = 0;
    int procedureWrong = 0;
};

// The engine gives the true value; where the double-based procedure also did, the two texts agree.
void Compare(const std::u16string& text, Tally& tally)
{
    const std::u16string truth = Truth(text);
    const std::u16string exact = ExactOrError(text);
    ASSERT_EQ(exact, truth) << ToUtf8(text);
    const std::u16string procedure = ProcedureOrError(text);
    if (procedure == truth) {
        ++tally.procedureExact;
        EXPECT_EQ(exact, procedure) << ToUtf8(text);
    } else {
        ++tally.procedureWrong;
    }
}

TEST(ExactComparison, CardAnswers)
{
    Tally tally;
    int answers = 0;
    for (int a = 1; a <= 13; ++a)
        for (int b = a; b <= 13; ++b)
            for (int c = b; c <= 13; ++c)
                for (int d = c; d <= 13; ++d) {
                    std::vector<std::u16string> texts;
                    tallix::cards::SolveCardPuzzle({a, b, c, d}, texts);
                    for (const std::u16string& text : texts) {
                        Compare(text, tally);
                        EXPECT_EQ(ExactOrError(text), u"24") << ToUtf8(text);
                        ++answers;
                    }
                }
    EXPECT_GT(answers, 3000);
    EXPECT_EQ(tally.procedureWrong, 0);
}

TEST(ExactComparison, BlockEquations)
{
    // Every "a op b" of two numbers up to 99, the shapes of the block game's expressions and hints.
    Tally tally;
    const char16_t ops[] = {u'+', u'-', u'*', u'/'};
    for (int a = 0; a < 100; ++a)
        for (int b = 0; b < 100; ++b)
            for (char16_t op : ops)
                Compare(Digits(a) + op + Digits(b), tally);
    EXPECT_EQ(tally.procedureWrong, 0);
    EXPECT_EQ(tally.procedureExact, 40000);
}

TEST(ExactComparison, DrillExpressions)
{
    Tally tally;
    tallix::RandomSource random(7);
    for (int digits = 1; digits <= 4; ++digits)
        for (int decimals = 0; decimals <= 3; ++decimals)
            for (int i = 0; i < 12; ++i) {
                tallix::mixed::MixedDrillSettings s;
                s.stepCount = 1 + i % 6;
                s.maxDigits = digits;
                s.maxDecimals = decimals;
                s.maxBracketDepth = 2;
                const auto exercise = tallix::mixed::GenerateMixedExercise(s, random);
                const std::u16string text = exercise.exercise.substr(0, exercise.exercise.find(u'='));
                Compare(text, tally);
                // The drill's answer is the start number; its exact value is the expression's.
                EXPECT_EQ(ExactOrError(text), ExactOrError(exercise.answer)) << ToUtf8(text);
            }
    EXPECT_GT(tally.procedureExact, 150);
}

TEST(ExactComparison, RandomExpressions)
{
    Tally tally;
    tallix::test::ExpressionMaker maker(99);
    for (int i = 0; i < 3000; ++i)
        Compare(maker.Make(2), tally);
    EXPECT_GT(tally.procedureExact, 2500);
}

// Decimals and magnitudes where doubles fail, and the limit on the size of a value.
TEST(ExactComparison, DecimalsAndLargeValues)
{
    const std::u16string tiny = u"0." + Repeat(u'0', 323) + u"1";
    const std::u16string tinier = u"0." + Repeat(u'0', 400) + u"1";
    const std::u16string tenTo9999 = u"1" + Repeat(u'0', 9999);
    const std::u16string tenTo10000 = u"1" + Repeat(u'0', 10000);
    const std::u16string tenTo5000 = u"1" + Repeat(u'0', 5000);
    const struct
    {
        std::u16string text;
        std::u16string value;
    } cases[] = {
        {u"187.79-187.3", u"49/100"},
        {u"2048.3-2045.9", u"12/5"},
        {u"0.1+0.2-0.3", u"0"},
        {u"1.1*1.1", u"121/100"},
        {u"99999999*99999999", u"9999999800000001"},
        {u"123456789012345678901234567890/10", u"12345678901234567890123456789"},
        {u"0.00001", u"1/100000"},
        {u"5.000000000000000000000000000000000001-5", u"1/1000000000000000000000000000000000000"},
        {tiny, u"1/1" + Repeat(u'0', 324)},
        {u"1/" + tinier, u"1" + Repeat(u'0', 401)},
        {u"1/(" + tinier + u"-" + tinier + u")", std::u16string(kDivideByZero)},
        {u"2.5000" + Repeat(u'0', 20000), u"5/2"},
        // Ten thousand digits are allowed, ten thousand and one are not, at any step.
        {tenTo9999, tenTo9999},
        {u"1/" + tenTo9999, u"1/" + tenTo9999},
        {tenTo10000, std::u16string(kBadExpression)},
        {u"0." + Repeat(u'0', 9999) + u"1", std::u16string(kBadExpression)},
        {tenTo5000 + u"*" + tenTo5000 + u"/10", std::u16string(kBadExpression)},
        {u"1/" + tenTo5000 + u"+1/(" + tenTo5000 + u"+1)", std::u16string(kBadExpression)},
        {u"1/0+" + tenTo10000, std::u16string(kDivideByZero)}, // the left operand fails first
        {tenTo10000 + u"+1/0", std::u16string(kBadExpression)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExactOrError(c.text), c.value) << ToUtf8(c.text.substr(0, 60));
}

// The double-based procedure really is the reference it claims to be: it reproduces the
// answers that made it unfit, and agrees wherever it is exact.
TEST(ExactComparison, TheProcedureFailsWhereDoublesDo)
{
    EXPECT_EQ(ProcedureOrError(u"187.79-187.3"), u"24499999999999/50000000000000");
    EXPECT_EQ(ProcedureOrError(u"2048.3-2045.9"), u"24000000000001/10000000000000");
    EXPECT_EQ(ProcedureOrError(u"0." + Repeat(u'0', 323) + u"1"), u"0");
    EXPECT_EQ(ProcedureOrError(u"1/0." + Repeat(u'0', 400) + u"1"), kDivideByZero);
    EXPECT_EQ(ProcedureOrError(u"0.5+1/3"), ExactOrError(u"0.5+1/3"));
}

} // namespace
