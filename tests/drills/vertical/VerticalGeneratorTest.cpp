// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalGenerator.h"
#include "drills/vertical/VerticalSetWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallix;
using namespace tallix::vertical;

namespace {

// op stays 0 until the first operator is read. Operands stay digit strings so width and leading
// zeros can be checked.
struct Parsed
{
    char16_t op = 0;
    std::vector<std::u16string> operands;
};

// Reads a generated text strictly: operands of digits separated by exactly " op ", then " = ?".
Parsed ParseStrict(const std::u16string& text)
{
    Parsed parsed;
    const std::u16string tail = u" = ?";
    EXPECT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << std::string(text.begin(), text.end());
    const std::u16string body = text.substr(0, text.size() - tail.size());
    // Each pass reads a run of digits and then expects " op ". An empty run is still pushed, so a
    // missing operand shows up as an empty string that ExpectNumber rejects.
    std::size_t i = 0;
    while (true) {
        std::u16string number;
        while (i < body.size() && body[i] >= u'0' && body[i] <= u'9')
            number += body[i++];
        parsed.operands.push_back(number);
        if (i >= body.size())
            break;
        EXPECT_EQ(body[i], u' ');
        EXPECT_LT(i + 2, body.size());
        const char16_t op = body[i + 1];
        // The first operator fixes op, and every later operator must match it, so mixed operators
        // fail.
        if (parsed.op == 0)
            parsed.op = op;
        EXPECT_EQ(op, parsed.op);
        EXPECT_EQ(body[i + 2], u' ');
        // Skips the space, the operator and the space.
        i += 3;
    }
    return parsed;
}

// Operands are at most 9 digits, so the values, and the sums of nine of them, fit in long long.
long long Value(const std::u16string& digits)
{
    return std::stoll(std::string(digits.begin(), digits.end()));
}

// ASSERT_FALSE returns from the helper on an empty string before front() is read.
void ExpectNumber(const std::u16string& digits, int width)
{
    ASSERT_FALSE(digits.empty());
    EXPECT_EQ(static_cast<int>(digits.size()), width) << std::string(digits.begin(), digits.end());
    EXPECT_NE(digits.front(), u'0');
}

// Gives settings with only the named operation enabled; the widths keep their defaults.
VerticalSettings Only(VerticalOperation operation)
{
    VerticalSettings s;
    s.enableAdd = operation == VerticalOperation::Addition;
    s.enableSub = operation == VerticalOperation::Subtraction;
    s.enableMul = operation == VerticalOperation::Multiplication;
    s.enableDiv = operation == VerticalOperation::Division;
    s.enableChain = operation == VerticalOperation::ChainAddition;
    return s;
}

} // namespace

TEST(VerticalGenerator, RandomBelowScalesTheDraw)
{
    // r = 32767 is the one draw that r * n / 32767 would put at n; it must stay at n - 1.
    RandomSource finder(0);
    // The first seed whose first draw is 32767 is found by trying seeds in turn. The loop has no
    // bound of its own.
    std::uint32_t seed = 0;
    for (;; ++seed) {
        finder.Seed(seed);
        if (finder.NextRandom() == 32767)
            break;
    }
    RandomSource top(seed);
    EXPECT_EQ(RandomBelow(7, top), 6);
    RandomSource first(0); // first draw 38
    // Scaled onto 1000, the draw 38 is about 38000 / 32767, just above 1, and truncates to 1.
    EXPECT_EQ(RandomBelow(1000, first), 1);
    // Every draw lands inside the range.
    for (std::uint32_t s = 0; s < 50000; ++s) {
        RandomSource r(s);
        const int n = static_cast<int>(s % 10) + 1;
        const int value = RandomBelow(n, r);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, n);
    }
}

TEST(VerticalGenerator, DrawsHaveTheirWidthAndNoLeadingOrTrailingZero)
{
    RandomSource random(12345);
    // Width 0 still gives a one-digit number. A factor also never ends in 0.
    for (int digits = 0; digits <= 9; ++digits) {
        for (int i = 0; i < 400; ++i) {
            const std::string number = std::to_string(DrawNumber(digits, random));
            EXPECT_EQ(static_cast<int>(number.size()), std::max(digits, 1));
            EXPECT_NE(number.front(), '0');
            const std::string factor = std::to_string(DrawFactor(digits, random));
            EXPECT_EQ(static_cast<int>(factor.size()), std::max(digits, 1));
            EXPECT_NE(factor.front(), '0');
            EXPECT_NE(factor.back(), '0');
        }
    }
}

// Even with one operation enabled, the generator spends one draw choosing it. The two factors are
// therefore the DrawFactor results that follow that draw on the same seed.
TEST(VerticalGenerator, OneEnabledOperationStillConsumesTheOperationDraw)
{
    VerticalSettings settings = Only(VerticalOperation::Multiplication);
    settings.multiplicandDigits = 1;
    settings.multiplierDigits = 1;
    RandomSource a(77);
    RandomSource b(77);
    const std::u16string text = GenerateVerticalExercise(settings, a);
    b.NextRandom(); // the operation
    const std::int64_t first = DrawFactor(1, b);
    const std::int64_t second = DrawFactor(1, b);
    const std::string firstText = std::to_string(first);
    const std::string secondText = std::to_string(second);
    EXPECT_EQ(text, std::u16string(firstText.begin(), firstText.end()) + u" × " +
                        std::u16string(secondText.begin(), secondText.end()) + u" = ?");
    const Parsed parsed = ParseStrict(text);
    ASSERT_EQ(parsed.operands.size(), 2u);
    EXPECT_EQ(Value(parsed.operands[0]), first);
    EXPECT_EQ(Value(parsed.operands[1]), second);
}

TEST(VerticalGenerator, FixedWidthsOverManySeeds)
{
    VerticalSettings settings;
    settings.augendDigits = 3;
    settings.addendDigits = 9;
    settings.minuendDigits = 5;
    settings.subtrahendDigits = 5;
    settings.multiplicandDigits = 6;
    settings.multiplierDigits = 4;
    settings.dividendDigits = 5;
    settings.divisorDigits = 1;
    settings.chainCount = 9;
    settings.chainDigits = 9;
    // Indexed 1 addition, 2 subtraction, 3 multiplication, 4 division, 5 chain; index 0 is unused.
    // The check at the end expects every operation to show up more than 400 times in 3000 texts
    // from default settings.
    int seen[6] = {};
    for (std::uint32_t seed = 0; seed < 3000; ++seed) {
        // Neighbouring seeds give neighbouring first draws; spread them as clock times would.
        RandomSource random(seed * 2654435761u);
        VerticalSettings s = settings;
        const std::u16string text = GenerateVerticalExercise(s, random);
        EXPECT_EQ(s, settings) << "fixed widths are never written";
        const Parsed p = ParseStrict(text);
        switch (p.op) {
        case u'+':
            // Operand count tells the two apart: two operands is addition, otherwise a chain of 9
            // nine-digit operands in nondecreasing order.
            if (p.operands.size() == 2) {
                ++seen[1];
                ExpectNumber(p.operands[0], 3);
                ExpectNumber(p.operands[1], 9);
            } else {
                ++seen[5];
                ASSERT_EQ(p.operands.size(), 9u);
                for (std::size_t i = 0; i < p.operands.size(); ++i) {
                    ExpectNumber(p.operands[i], 9);
                    if (i > 0) {
                        EXPECT_LE(Value(p.operands[i - 1]), Value(p.operands[i]));
                    }
                }
            }
            break;
        case u'-':
            ++seen[2];
            ExpectNumber(p.operands[0], 5);
            ExpectNumber(p.operands[1], 5);
            // The minuend is never smaller than the subtrahend, so the difference is never
            // negative.
            EXPECT_GE(Value(p.operands[0]), Value(p.operands[1]));
            break;
        case u'×':
            ++seen[3];
            ExpectNumber(p.operands[0], 6);
            ExpectNumber(p.operands[1], 4);
            EXPECT_NE(p.operands[0].back(), u'0');
            EXPECT_NE(p.operands[1].back(), u'0');
            break;
        case u'÷':
            ++seen[4];
            ExpectNumber(p.operands[0], 5);
            ExpectNumber(p.operands[1], 1);
            break;
        default:
            ADD_FAILURE() << "unexpected operator";
        }
        // The answer is the exact one, also beyond the 32-bit range.
        const std::u16string answer = ComputeExpectedAnswer(text);
        long long value = 0;
        switch (p.op) {
        case u'+':
            for (const auto& operand : p.operands)
                value += Value(operand);
            break;
        case u'-':
            value = Value(p.operands[0]) - Value(p.operands[1]);
            break;
        case u'×':
            value = Value(p.operands[0]) * Value(p.operands[1]);
            break;
        default:
            // Only division reaches this branch. Integer division drops the remainder, as in "847
            // ÷ 5" giving 169.
            value = Value(p.operands[0]) / Value(p.operands[1]);
            break;
        }
        const std::string digits = std::to_string(value);
        EXPECT_EQ(answer, std::u16string(digits.begin(), digits.end()));
    }
    for (int op = 1; op <= 5; ++op)
        EXPECT_GT(seen[op], 400) << "operation " << op;
}

// With randomDigits set, the generator draws widths and writes them into s, so the text is checked
// against what s holds afterwards. The augend is no wider than the addend and at most 2 digits
// narrower. A chain has 3 to 9 operands. The multiplier is no wider than the multiplicand, with at
// most 10 digits between them. The dividend has at most 5 digits and is at least the divisor.
TEST(VerticalGenerator, RandomModeWritesTheDrawnWidthsBack)
{
    for (std::uint32_t seed = 0; seed < 4000; ++seed) {
        RandomSource random(seed * 2654435761u);
        VerticalSettings s;
        s.randomDigits = 1;
        const Parsed p = ParseStrict(GenerateVerticalExercise(s, random));
        switch (p.op) {
        case u'+':
            if (p.operands.size() == 2) {
                ExpectNumber(p.operands[0], s.augendDigits);
                ExpectNumber(p.operands[1], s.addendDigits);
                EXPECT_LE(s.augendDigits, s.addendDigits);
                EXPECT_GE(s.augendDigits, std::max(1, s.addendDigits - 2));
            } else {
                EXPECT_EQ(static_cast<int>(p.operands.size()), s.chainCount);
                EXPECT_GE(s.chainCount, 3);
                EXPECT_LE(s.chainCount, 9);
                // Chain operands ascend, so the last operand is at least as wide as the first.
                EXPECT_EQ(static_cast<int>(p.operands.back().size()) >=
                              static_cast<int>(p.operands.front().size()),
                          true);
                for (std::size_t i = 1; i < p.operands.size(); ++i)
                    EXPECT_LE(Value(p.operands[i - 1]), Value(p.operands[i]));
            }
            break;
        case u'-':
            ExpectNumber(p.operands[0], s.minuendDigits);
            ExpectNumber(p.operands[1], s.subtrahendDigits);
            EXPECT_GE(Value(p.operands[0]), Value(p.operands[1]));
            break;
        case u'×':
            ExpectNumber(p.operands[0], s.multiplicandDigits);
            ExpectNumber(p.operands[1], s.multiplierDigits);
            EXPECT_LE(s.multiplierDigits, s.multiplicandDigits);
            EXPECT_LE(s.multiplierDigits + s.multiplicandDigits, 10);
            break;
        case u'÷':
            ExpectNumber(p.operands[0], s.dividendDigits);
            ExpectNumber(p.operands[1], s.divisorDigits);
            EXPECT_LE(s.dividendDigits, 5);
            EXPECT_GE(Value(p.operands[0]), Value(p.operands[1]));
            break;
        default:
            ADD_FAILURE();
        }
    }
}

// Every operation is disabled and the widths are negative or far too large, including a chain of
// 500 and a divisor wider than its dividend. Over 500 texts, each still parses strictly and stays
// within 9 operands of 9 digits.
TEST(VerticalGenerator, DamagedRecordsNeverOverflowOrHang)
{
    VerticalSettings s;
    s.enableAdd = s.enableSub = s.enableMul = s.enableDiv = s.enableChain = 0;
    s.augendDigits = s.addendDigits = s.chainDigits = 1000;
    s.minuendDigits = -3;
    s.subtrahendDigits = 40;
    s.multiplicandDigits = 30;
    s.multiplierDigits = 30;
    s.dividendDigits = 1;
    s.divisorDigits = 9;
    s.chainCount = 500;
    RandomSource random(5);
    for (int i = 0; i < 500; ++i) {
        const Parsed p = ParseStrict(GenerateVerticalExercise(s, random));
        ASSERT_LE(p.operands.size(), 9u);
        for (const auto& operand : p.operands)
            EXPECT_LE(operand.size(), 9u);
    }
}

TEST(VerticalGenerator, ExpectedAnswers)
{
    // Quotients truncate, so 847 and 845 over 5 both give 169. A dividend below the divisor gives
    // "0", equal operands subtract to "0", and the nine-operand sum equals 999999999 × 9.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"847 ÷ 5 = ?", u"169"},
        {u"845 ÷ 5 = ?", u"169"},
        {u"4 ÷ 5 = ?", u"0"},
        {u"12 - 12 = ?", u"0"},
        {u"95 + 17 = ?", u"112"},
        {u"999999999 + 999999999 + 999999999 + 999999999 + 999999999 + 999999999 + 999999999 + 999999999 + "
         u"999999999 = ?",
         u"8999999991"},
        {u"999999999 × 9 = ?", u"8999999991"},
        {u"99999 ÷ 7 = ?", u"14285"},
    };
    for (const auto& [text, answer] : cases)
        EXPECT_EQ(ComputeExpectedAnswer(text), answer) << std::string(answer.begin(), answer.end());
}

TEST(VerticalProblem, TextAndProblemGoBothWays)
{
    struct Case
    {
        VerticalProblem problem;
        std::u16string text;
    };
    // Subtraction prints as ASCII '-', while multiplication and division print as × and ÷.
    const Case cases[] = {
        {{VerticalOperation::Addition, {45, 123}}, u"45 + 123 = ?"},
        {{VerticalOperation::Subtraction, {52, 17}}, u"52 - 17 = ?"},
        {{VerticalOperation::Multiplication, {23, 45}}, u"23 × 45 = ?"},
        {{VerticalOperation::Division, {845, 5}}, u"845 ÷ 5 = ?"},
        {{VerticalOperation::ChainAddition, {3, 15, 29}}, u"3 + 15 + 29 = ?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerticalProblemText(c.problem), c.text);
        EXPECT_EQ(ParseVerticalProblem(c.text), c.problem);
    }
}

TEST(VerticalProblem, TextsOfNoProblemAreRefused)
{
    // In order, these are: an empty text, a text with no " = ?", one missing the space before '?',
    // an empty operand, mixed operators, '*' for ×, a negative number, ten operands, a ten-digit
    // operand and a double space.
    for (const std::u16string_view text :
         {u"", u"45 + 123", u"45 + 123 =?", u"45 + = ?", u"45 + 12 - 3 = ?", u"45 * 12 = ?", u"-4 + 2 = ?",
          u"1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 = ?", u"1234567890 + 1 = ?", u"45  + 12 = ?"})
        EXPECT_FALSE(ParseVerticalProblem(text)) << std::string(text.begin(), text.end());
    // Text is empty for an operand count that does not fit the operation, or for a negative
    // operand.
    EXPECT_EQ(VerticalProblemText({VerticalOperation::Multiplication, {2, 3, 4}}), u"");
    EXPECT_EQ(VerticalProblemText({VerticalOperation::ChainAddition, {1, 2}}), u"");
    EXPECT_EQ(VerticalProblemText({VerticalOperation::Subtraction, {-5, 2}}), u"");
}

// Every generated exercise reads back as a problem that writes the same text again.
TEST(VerticalProblem, GeneratedTextsReadBack)
{
    VerticalSettings settings;
    settings.randomDigits = 1;
    RandomSource random(4242);
    // Uses random widths so that every width the generator can draw gets a round trip.
    for (int i = 0; i < 500; ++i) {
        const std::u16string text = GenerateVerticalExercise(settings, random);
        const std::optional<VerticalProblem> problem = ParseVerticalProblem(text);
        ASSERT_TRUE(problem) << std::string(text.begin(), text.end());
        EXPECT_EQ(VerticalProblemText(*problem), text);
    }
}

// What the records keep of a missed exercise (its operation and operands) makes the very same
// problem again, and parts that disagree with the recorded text make none.
TEST(VerticalProblem, RecordedPartsMakeTheProblemAgain)
{
    VerticalSettings settings;
    settings.randomDigits = 1;
    RandomSource random(77);
    for (int i = 0; i < 300; ++i) {
        const std::u16string text = GenerateVerticalExercise(settings, random);
        // ProblemOfRecord gets the operator symbol and the space-separated operands together with
        // the text. It gives a problem only when all of them agree.
        const std::optional<VerticalProblem> problem = ProblemOfRecord(SplitExercise(text), text);
        ASSERT_TRUE(problem) << std::string(text.begin(), text.end());
        EXPECT_EQ(problem, ParseVerticalProblem(text));
    }
    // Refused in turn: an operand that differs from the text, a non-digit operand, '*' in place of
    // ×, and an empty record.
    EXPECT_FALSE(ProblemOfRecord({"×", "23 45"}, u"23 × 46 = ?"));
    EXPECT_FALSE(ProblemOfRecord({"×", "23 4x"}, u"23 × 4 = ?"));
    EXPECT_FALSE(ProblemOfRecord({"*", "23 45"}, u"23 × 45 = ?"));
    EXPECT_FALSE(ProblemOfRecord({"", ""}, u""));
}
