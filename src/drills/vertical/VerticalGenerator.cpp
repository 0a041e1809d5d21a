// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalGenerator.h"

#include "expr/Expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

namespace tallix::vertical {

namespace {

// Draws vertical-drill exercises as text, and turns such texts back into problems or expected
// answers. GenerateVerticalExercise picks an operation with DrawOperation and, in random mode,
// writes fresh widths into the settings record. It clamps each width to the dialog's range and
// draws the operands with DrawNumber or DrawFactor. Every draw goes through RandomBelow on the one
// RandomSource, so the order of draws decides the exercise. Texts are joined with single spaces
// and end in " = ?"; ParseVerticalProblem splits them on those spaces and reuses
// VerticalProblemText to check the operand count and signs. ComputeExpectedAnswer passes the left
// side to the expression evaluator and keeps only the whole part of an uneven quotient.
std::int64_t PowerOfTen(int exponent)
{
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// Brings a record width into range for a draw without touching the record; with kWideDigitsRange
// {1, 9}, 12 becomes 9 and 0 becomes 1.
int Width(std::int32_t digits, DigitRange range)
{
    return std::clamp(digits, range.low, range.high);
}

// How much narrower the second operand of an addition or subtraction is drawn in random mode.
int NarrowingDraw(int wider, RandomSource& random)
{
    // A one-digit operand has no narrower width to go to.
    if (wider == 1)
        return 0;
    // Width 2 narrows by 0 or 1 and wider ones by 0 to 2, so the result is never below 1; for
    // example 5 gives 5, 4 or 3.
    return RandomBelow(wider == 2 ? 2 : 3, random);
}

// std::to_string yields only ASCII digits and a possible '-', so widening each char to char16_t
// keeps the text exact.
std::u16string NumberText(std::int64_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string Binary(std::int64_t a, std::u16string_view op, std::int64_t b)
{
    std::u16string text = NumberText(a);
    text += u' ';
    text += op;
    text += u' ';
    text += NumberText(b);
    text += u" = ?";
    return text;
}

// Addition and chain addition share "+", which is why ParseVerticalProblem tells them apart by the
// operand count.
std::u16string_view SignOf(VerticalOperation operation)
{
    switch (operation) {
    case VerticalOperation::Subtraction:
        return u"-";
    case VerticalOperation::Multiplication:
        return u"×";
    case VerticalOperation::Division:
        return u"÷";
    case VerticalOperation::Addition:
    case VerticalOperation::ChainAddition:
        break;
    }
    return u"+";
}

// A sign, a space or any other non-digit rejects the operand; leading zeros are accepted and
// dropped from the value.
std::optional<std::int64_t> ParseOperand(std::u16string_view digits)
{
    // Nine digits at most, as the generator draws them, so the value always fits.
    if (digits.empty() || digits.size() > 9)
        return std::nullopt;
    std::int64_t value = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Nine digits reach at most 999999999, far inside int64_t.
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

std::u16string VerticalProblemText(const VerticalProblem& problem)
{
    const std::size_t count = problem.operands.size();
    const bool chain = problem.operation == VerticalOperation::ChainAddition;
    // A chain needs 3 to 9 operands; every other operation needs exactly two.
    const bool countFits = chain ? count >= static_cast<std::size_t>(kChainCountRange.low) &&
                                       count <= static_cast<std::size_t>(kChainCountRange.high)
                                 : count == 2;
    // An empty result is the signal that the problem cannot be written.
    if (!countFits ||
        std::any_of(problem.operands.begin(), problem.operands.end(), [](std::int64_t v) { return v < 0; }))
        return {};
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            text += u' ';
            text += SignOf(problem.operation);
            text += u' ';
        }
        text += NumberText(problem.operands[i]);
    }
    text += u" = ?";
    return text;
}

std::optional<VerticalProblem> ParseVerticalProblem(std::u16string_view text)
{
    constexpr std::u16string_view kEnd = u" = ?";
    // The text must end in " = ?" with something before it, so " = ?" alone is rejected.
    if (text.size() <= kEnd.size() || text.substr(text.size() - kEnd.size()) != kEnd)
        return std::nullopt;
    text.remove_suffix(kEnd.size());
    VerticalProblem problem;
    std::optional<std::u16string_view> sign;
    for (;;) {
        // Each pass takes one operand up to the next space; with no space left, substr takes the
        // rest and this is the last operand.
        const std::size_t space = text.find(u' ');
        const std::optional<std::int64_t> operand = ParseOperand(text.substr(0, space));
        if (!operand)
            return std::nullopt;
        problem.operands.push_back(*operand);
        if (space == std::u16string_view::npos)
            break;
        // " op " between two operands, the same op throughout.
        const std::size_t next = text.find(u' ', space + 1);
        if (next == std::u16string_view::npos)
            return std::nullopt;
        // For "23 × 45", space is 2 and next is 4, so op is the single character at 3, and
        // remove_prefix(5) leaves "45".
        const std::u16string_view op = text.substr(space + 1, next - space - 1);
        // Mixed signs such as "1 + 2 - 3" are rejected.
        if (sign && *sign != op)
            return std::nullopt;
        sign = op;
        text.remove_prefix(next + 1);
    }
    // A lone number with no operator is not a problem.
    if (!sign)
        return std::nullopt;
    // Two operands joined by "+" are a plain addition; three or more are a chain. Three operands
    // with another sign get through here and are rejected by the count check below.
    const bool many = problem.operands.size() > 2;
    if (*sign == u"+")
        problem.operation = many ? VerticalOperation::ChainAddition : VerticalOperation::Addition;
    else if (*sign == u"-")
        problem.operation = VerticalOperation::Subtraction;
    else if (*sign == u"×")
        problem.operation = VerticalOperation::Multiplication;
    else if (*sign == u"÷")
        problem.operation = VerticalOperation::Division;
    else
        return std::nullopt;
    // Rejects counts that do not fit the operation, such as "1 - 2 - 3 = ?" or a chain of ten.
    if (VerticalProblemText(problem).empty())
        return std::nullopt;
    return problem;
}

// For example, n = 10 and r = 16384 give 163840 / 32767 = 5. Only r = 32767 would give n itself,
// which the min brings down to n - 1.
int RandomBelow(int n, RandomSource& random)
{
    const int r = random.NextRandom();
    return std::min(r * n / 32767, n - 1);
}

std::int64_t DrawNumber(int digits, RandomSource& random)
{
    std::int64_t value = 0;
    // Digits below the top one are drawn 0..9 from the units up; for 3 digits that is units, then
    // tens, then the hundreds below.
    for (int p = 0; p <= digits - 2; ++p)
        value += RandomBelow(10, random) * PowerOfTen(p);
    // std::max makes a width of 0 or less still give one digit 1..9, and the top digit is never 0,
    // so the width is exact.
    value += (RandomBelow(9, random) + 1) * PowerOfTen(std::max(digits, 1) - 1);
    return value;
}

// For 2 digits this gives units 1..9 plus tens 10..90, i.e. 11..99 with no multiple of ten; for 1
// digit it gives 1..9.
std::int64_t DrawFactor(int digits, RandomSource& random)
{
    std::int64_t value = RandomBelow(9, random) + 1;
    for (int p = 1; p <= digits - 2; ++p)
        value += RandomBelow(10, random) * PowerOfTen(p);
    if (digits > 1)
        value += (RandomBelow(9, random) + 1) * PowerOfTen(digits - 1);
    return value;
}

VerticalOperation DrawOperation(const VerticalSettings& s, RandomSource& random)
{
    // Enabled operations are packed at the front in fixed order; for example with only subtraction
    // and division on, count is 2 and a draw of 0 or 1 picks between them.
    std::array<VerticalOperation, 5> enabled{};
    int count = 0;
    const std::pair<std::uint8_t, VerticalOperation> switches[] = {
        {s.enableAdd, VerticalOperation::Addition},        {s.enableSub, VerticalOperation::Subtraction},
        {s.enableMul, VerticalOperation::Multiplication},  {s.enableDiv, VerticalOperation::Division},
        {s.enableChain, VerticalOperation::ChainAddition},
    };
    for (const auto& [on, operation] : switches)
        if (on != 0)
            enabled[static_cast<std::size_t>(count++)] = operation;
    // With every switch off, all five operations go in, in the same order, so count is never 0 for
    // RandomBelow.
    if (count == 0) {
        for (const auto& [on, operation] : switches)
            enabled[static_cast<std::size_t>(count++)] = operation;
    }
    return enabled[static_cast<std::size_t>(RandomBelow(count, random))];
}

std::u16string GenerateVerticalExercise(VerticalSettings& s, RandomSource& random)
{
    // In random mode the drawn widths overwrite the record, so after a run it holds the widths of
    // the last exercise drawn.
    const bool randomWidths = s.randomDigits != 0;
    switch (DrawOperation(s, random)) {
    case VerticalOperation::Addition: {
        if (randomWidths) {
            // Addend 1..9, and the augend is that width or up to two digits narrower.
            s.addendDigits = RandomBelow(9, random) + 1;
            s.augendDigits = s.addendDigits - NarrowingDraw(s.addendDigits, random);
        }
        // The clamping applies in both modes, so a damaged record still yields operands of 1 to 9
        // digits.
        const std::int64_t a = DrawNumber(Width(s.augendDigits, kWideDigitsRange), random);
        const std::int64_t b = DrawNumber(Width(s.addendDigits, kWideDigitsRange), random);
        return Binary(a, u"+", b);
    }
    case VerticalOperation::Subtraction: {
        if (randomWidths) {
            s.minuendDigits = RandomBelow(9, random) + 1;
            s.subtrahendDigits = s.minuendDigits - NarrowingDraw(s.minuendDigits, random);
        }
        // A damaged record could ask for a subtrahend wider than the minuend, which no draw
        // could ever satisfy.
        const int minuendWidth = Width(s.minuendDigits, kWideDigitsRange);
        // Capping the subtrahend at the minuend width keeps a stopping draw possible.
        const int subtrahendWidth = std::min(Width(s.subtrahendDigits, kWideDigitsRange), minuendWidth);
        std::int64_t a = 0;
        std::int64_t b = 0;
        // Both operands are redrawn until the difference is not negative; at equal widths roughly
        // half the draws are retried.
        do {
            a = DrawNumber(minuendWidth, random);
            b = DrawNumber(subtrahendWidth, random);
        } while (a < b);
        return Binary(a, u"-", b);
    }
    case VerticalOperation::Multiplication: {
        if (randomWidths) {
            const int m = RandomBelow(9, random) + 1;
            s.multiplicandDigits = m;
            // Up to 5 the multiplier gets 1..m digits, above that 1..10-m, so the widths never sum
            // past 10; m = 7 allows 1 to 3.
            s.multiplierDigits = m <= 5 ? RandomBelow(m, random) + 1 : RandomBelow(10 - m, random) + 1;
        }
        const std::int64_t a = DrawFactor(Width(s.multiplicandDigits, kWideDigitsRange), random);
        // The multiplier is clamped to the narrow range 1..5.
        const std::int64_t b = DrawFactor(Width(s.multiplierDigits, kNarrowDigitsRange), random);
        return Binary(a, u"×", b);
    }
    case VerticalOperation::Division: {
        if (randomWidths) {
            // Dividend 1..5 digits, divisor 1 up to the dividend's width.
            s.dividendDigits = RandomBelow(5, random) + 1;
            s.divisorDigits = RandomBelow(s.dividendDigits, random) + 1;
        }
        const int dividendWidth = Width(s.dividendDigits, kNarrowDigitsRange);
        const int divisorWidth = std::min(Width(s.divisorDigits, kNarrowDigitsRange), dividendWidth);
        std::int64_t a = 0;
        std::int64_t b = 0;
        // Redraws until the dividend is at least the divisor, so the quotient is at least 1.
        do {
            a = DrawNumber(dividendWidth, random);
            b = DrawNumber(divisorWidth, random);
        } while (a < b);
        return Binary(a, u"÷", b);
    }
    case VerticalOperation::ChainAddition:
        break;
    }

    // Chain count 3..9 in random mode.
    if (randomWidths)
        s.chainCount = RandomBelow(7, random) + 3;
    const int count = Width(s.chainCount, kChainCountRange);
    // Nine slots match kChainCountRange.high, and count is clamped to that range just above.
    std::array<std::int64_t, 9> addends{};
    for (int i = 0; i < count; ++i) {
        // In random mode each addend gets its own width, and the record keeps the width of the
        // last one.
        if (randomWidths)
            s.chainDigits = RandomBelow(9, random) + 1;
        addends[static_cast<std::size_t>(i)] = DrawNumber(Width(s.chainDigits, kWideDigitsRange), random);
    }
    // The exchange sort puts the widest addend last, where the board looks for the column width.
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (addends[static_cast<std::size_t>(j)] < addends[static_cast<std::size_t>(i)])
                std::swap(addends[static_cast<std::size_t>(i)], addends[static_cast<std::size_t>(j)]);
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += u" + ";
        text += NumberText(addends[static_cast<std::size_t>(i)]);
    }
    text += u" = ?";
    return text;
}

// Every exercise is drawn from the same record, so in random mode each call rewrites the widths.
// The count is clamped to 1..100.
std::vector<std::u16string> GenerateVerticalExercises(VerticalSettings& settings, RandomSource& random)
{
    const int count = std::clamp(settings.exerciseCount, kExerciseCountRange.low, kExerciseCountRange.high);
    std::vector<std::u16string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        texts.push_back(GenerateVerticalExercise(settings, random));
    return texts;
}

std::u16string ComputeExpectedAnswer(std::u16string_view exerciseText)
{
    // Without " =" find gives npos and the whole text is evaluated.
    const std::size_t end = exerciseText.find(u" =");
    const std::u16string expression(exerciseText.substr(0, end));
    try {
        std::u16string value = expr::EvaluateExact(expression);
        // A result with no '/' is taken as a whole number and returned unchanged.
        if (value.find(u'/') == std::u16string::npos)
            return value;
        // An uneven quotient: its whole part. Operands have at most ten digits, so the double
        // is exact enough that truncating it never reaches the next integer.
        const double quotient = expr::EvaluateFloat(value);
        char buffer[64];
        // %lf prints fixed notation with six decimals, and everything from the '.' on is cut away;
        // 1234 ÷ 7 prints 176.285714 and gives "176".
        std::snprintf(buffer, sizeof buffer, "%lf", quotient);
        std::string printed(buffer);
        printed = printed.substr(0, printed.find('.'));
        return std::u16string(printed.begin(), printed.end());
    } catch (...) {
        // Any exception from either evaluation gives the empty answer.
        return {};
    }
}

} // namespace tallix::vertical
