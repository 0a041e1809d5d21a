// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/ExpressionExpander.h"

#include "drills/mixed/GeneratedNumber.h"
#include "drills/mixed/MixedOperation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace tallix::mixed {

namespace {

bool InRange(int value, IntRange range)
{
    return value >= range.low && value <= range.high;
}

bool LimitsUsable(const MixedExpansionLimits& limits)
{
    return InRange(limits.maxDigits, kMaxDigitsRange) && InRange(limits.maxDecimals, kMaxDecimalsRange) &&
           InRange(limits.maxBracketDepth, kMaxBracketDepthRange) &&
           (limits.allowAdd || limits.allowSubtract || limits.allowMultiply || limits.allowDivide);
}

bool HoldsOnlyGeneratedNumbers(std::u16string_view text, std::int64_t digitLimit)
{
    for (std::size_t i = 0; i < text.size();) {
        if (!IsNumberChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsNumberChar(text[end]))
            ++end;
        const std::u16string_view number = text.substr(i, end - i);
        if (number.size() > 17)
            return false;
        const double value = ReadNumberText(number);
        if (FormatGeneratedNumber(value) != number || DigitInteger(value) >= digitLimit)
            return false;
        i = end;
    }
    return true;
}

// The largest divisor of d (d >= 1) that is not above t, found from d's prime factors so that
// a large prime costs one trial division run, not a walk down from t.
std::int64_t LargestDivisorAtMost(std::int64_t d, std::int64_t t)
{
    if (t >= d)
        return d;
    std::vector<std::pair<std::int64_t, int>> factors;
    std::int64_t rest = d;
    for (std::int64_t p = 2; p * p <= rest; p += (p == 2 ? 1 : 2)) {
        int count = 0;
        while (rest % p == 0) {
            rest /= p;
            ++count;
        }
        if (count > 0)
            factors.emplace_back(p, count);
    }
    if (rest > 1)
        factors.emplace_back(rest, 1);

    std::vector<std::int64_t> divisors{1};
    for (const auto& [p, count] : factors) {
        const std::size_t existing = divisors.size();
        std::int64_t power = 1;
        for (int i = 0; i < count; ++i) {
            power *= p;
            for (std::size_t j = 0; j < existing; ++j)
                divisors.push_back(divisors[j] * power);
        }
    }
    std::int64_t best = 1;
    for (std::int64_t divisor : divisors) {
        if (divisor <= t && divisor > best)
            best = divisor;
    }
    return best;
}

void CollapseSpaces(std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u' ' && !out.empty() && out.back() == u' ')
            continue;
        out.push_back(c);
    }
    text.swap(out);
}

} // namespace

bool ExpressionExpander::CanExpand(std::u16string_view text, const MixedExpansionLimits& limits)
{
    return LimitsUsable(limits) && std::any_of(text.begin(), text.end(), IsNumberChar) &&
           HoldsOnlyGeneratedNumbers(text, IntegerPowerOfTen(limits.maxDigits));
}

ExpressionExpander::ExpressionExpander(std::u16string_view text, const MixedExpansionLimits& limits,
                                       RandomSource& random, MixedExpansionStats* stats)
    : m_callerRandom(random), m_random(random), m_stats(stats), m_limits(limits),
      m_digitLimit(IntegerPowerOfTen(limits.maxDigits)), m_wholeNumbers(limits.maxDecimals == 0),
      m_operations(limits), m_text(text)
{
}

ExpressionExpander::~ExpressionExpander()
{
    m_callerRandom = m_random;
}

std::u16string ExpressionExpander::Expand(int steps)
{
    ReadText();
    while (steps > 0) {
        if (m_wholeNumbers)
            SkipAttemptsThatCanOnlyBeRejected();
        if (TryAttempt())
            --steps;
    }
    return std::move(m_text);
}

void ExpressionExpander::ReadText()
{
    m_tokens.Build(m_text);
    if (m_wholeNumbers)
        m_tokens.FillQuickAttempts(m_digitLimit, m_limits.maxBracketDepth);
}

// Steps through attempts that are rejected whatever their operands, drawing exactly what
// TryAttempt would draw; stops, with the source as it was, before any other attempt. A crowded
// text makes millions of such attempts per set, so the state is kept in a local copy here.
void ExpressionExpander::SkipAttemptsThatCanOnlyBeRejected()
{
    RandomSource random = m_random;
    const std::size_t characters = m_text.size();
    for (;;) {
        const RandomSource beforeAttempt = random;
        const TokenFacts& token =
            m_tokens.ChosenAt(static_cast<std::size_t>(random.NextRandom()) % characters);
        const QuickAttempt& quick = token.quick[static_cast<std::size_t>(m_operations.Draw(random))];
        if (!quick.alwaysRejected) {
            m_random = beforeAttempt;
            return;
        }
        bool trivial = quick.trivialWhenMultipleOf == 1;
        if (quick.drawsOperand) {
            const auto operandDraw = static_cast<std::uint32_t>(random.NextRandom());
            trivial = quick.trivialWhenMultipleOf != 0 && operandDraw % quick.trivialWhenMultipleOf == 0;
        }
        if (trivial)
            random.NextRandom(); // the one-in-ten draw
        CountAttempt(true);
    }
}

// Draws a token (as PickNumberToken does), the operation and the operands, and replaces the
// token unless the attempt is rejected: for brackets deeper than allowed, for trivial operands
// (kept only one time in ten) or for a zero that would be multiplied or divided.
bool ExpressionExpander::TryAttempt()
{
    const TokenFacts& token =
        m_tokens.ChosenAt(static_cast<std::size_t>(m_random.NextRandom()) % m_text.size());
    const SplitValue split = DrawSplitValue(token.number);
    const int operation = m_operations.Draw(m_random);
    const Operands operands = DrawOperands(operation, split);
    const bool bracketed = NeedsBrackets(operation, token.leftOperator, token.rightOperator);
    // The one-in-ten draw is made for trivial operands even when the attempt fails otherwise.
    const bool keepsOperands = DrawKeepsTrivialOperands(operation, operands);
    const bool accepted = keepsOperands && !(split.zero && !IsAdditive(operation)) &&
                          token.depth + (bracketed ? 1 : 0) <= m_limits.maxBracketDepth;
    CountAttempt(!accepted);
    if (accepted)
        Substitute(token, operation, operands, bracketed);
    return accepted;
}

// A whole number may be split into operands with decimals (its digit integer widened by a drawn
// number of places); its value stays.
ExpressionExpander::SplitValue ExpressionExpander::DrawSplitValue(const NumberFacts& number)
{
    SplitValue split;
    split.value = number.value;
    split.zero = number.value == 0.0;
    split.digitInteger = number.digitInteger;
    split.digitScale = number.digitScale;
    split.scaleExponent = number.scaleExponent;
    const int maxDigits = m_limits.maxDigits;
    const int maxDecimals = m_limits.maxDecimals;
    if (number.digitInteger > 0 && maxDecimals > 0 && !number.hasPoint) {
        const int magnitude =
            static_cast<int>(std::lround(std::log10(static_cast<double>(number.digitInteger))));
        if (maxDigits > magnitude + 1) {
            int addedDecimals = 1;
            if (maxDecimals != 1)
                addedDecimals =
                    1 + static_cast<int>(DrawModulo(std::min(maxDigits - magnitude - 1, maxDecimals - 1)));
            split.digitInteger = static_cast<std::int64_t>(static_cast<double>(number.digitInteger) *
                                                           PowerOfTen(addedDecimals));
            split.digitScale = static_cast<double>(split.digitInteger) / split.value;
            split.scaleExponent = static_cast<int>(std::lround(std::log10(split.digitScale)));
        }
    }
    return split;
}

ExpressionExpander::Operands ExpressionExpander::DrawOperands(int operation, const SplitValue& split)
{
    switch (operation) {
    case kAdd:
        return DrawSummands(split);
    case kSubtract:
        return DrawDifference(split);
    case kMultiply:
        return DrawFactors(split);
    default:
        return DrawQuotient(split);
    }
}

// value = left + right, left drawn from 1 up to the value (in digit-integer units).
ExpressionExpander::Operands ExpressionExpander::DrawSummands(const SplitValue& split)
{
    Operands operands;
    if (split.zero) {
        // 0 + 0 needs no scale, but the draw is part of the sequence every later number of the
        // set depends on.
        if (m_limits.maxDecimals > 0)
            m_random.NextRandom();
        return operands;
    }
    const std::int64_t leftDigits = split.digitInteger > 1 ? 1 + DrawModulo(split.digitInteger - 1) : 0;
    operands.left = static_cast<double>(leftDigits) / split.digitScale;
    operands.right = split.value - operands.left;
    return operands;
}

// value = left - right, left drawn from the value up to below the digit limit; a zero becomes
// a number minus itself, with a drawn number of decimals.
ExpressionExpander::Operands ExpressionExpander::DrawDifference(const SplitValue& split)
{
    Operands operands;
    if (split.zero) {
        const std::int64_t minuendDigits = DrawModulo(m_digitLimit);
        const int decimals =
            m_limits.maxDecimals > 0 ? 1 + static_cast<int>(DrawModulo(m_limits.maxDecimals)) : 0;
        operands.left = static_cast<double>(minuendDigits) / PowerOfTen(decimals);
        operands.right = operands.left;
        return operands;
    }
    const std::int64_t minuendDigits = split.digitInteger + DrawModulo(m_digitLimit - split.digitInteger);
    operands.left = static_cast<double>(minuendDigits) / split.digitScale;
    operands.right = operands.left - split.value;
    return operands;
}

// value = left × right: the digit integer is split at its largest divisor not above a drawn
// bound, and its decimal places are shared out between the factors by a draw. A zero gets no
// factors (the attempt is rejected).
ExpressionExpander::Operands ExpressionExpander::DrawFactors(const SplitValue& split)
{
    Operands operands;
    if (split.zero)
        return operands;
    const std::int64_t divisorBound = 1 + DrawModulo(split.digitInteger);
    const std::int64_t leftDigits = LargestDivisorAtMost(split.digitInteger, divisorBound);
    const std::int64_t rightDigits = split.digitInteger / leftDigits;
    const int leftDecimals =
        split.scaleExponent > 0 ? 1 + static_cast<int>(DrawModulo(split.scaleExponent)) : 0;
    operands.left = static_cast<double>(leftDigits) / PowerOfTen(leftDecimals);
    operands.right = static_cast<double>(rightDigits) / PowerOfTen(split.scaleExponent - leftDecimals);
    return operands;
}

// value = left ÷ right: the divisor is drawn so that the dividend value × divisor keeps its digit
// integer below the digit limit, with a drawn number of decimals; a zero is divided by any drawn
// divisor (and the attempt is rejected).
ExpressionExpander::Operands ExpressionExpander::DrawQuotient(const SplitValue& split)
{
    Operands operands;
    const int maxDecimals = m_limits.maxDecimals;
    if (split.zero) {
        const std::int64_t divisorDigits = 1 + DrawModulo(m_digitLimit);
        const int divisorDecimals = maxDecimals > 0 ? 1 + static_cast<int>(DrawModulo(maxDecimals)) : 0;
        operands.right = static_cast<double>(divisorDigits) / PowerOfTen(divisorDecimals);
        operands.left = 0.0;
        return operands;
    }
    const std::int64_t divisorDigits = 1 + DrawModulo((m_digitLimit - 1) / split.digitInteger);
    const int divisorDecimals = maxDecimals != split.scaleExponent
                                    ? 1 + static_cast<int>(DrawModulo(maxDecimals - split.scaleExponent))
                                    : 0;
    operands.right = static_cast<double>(divisorDigits) / PowerOfTen(divisorDecimals);
    operands.left = split.value * operands.right;
    return operands;
}

// Trivial operands (a 0 in a sum or difference, a 1 in a product or quotient) are kept only one
// time in ten. They are judged by the numbers that will stand in the text, so that rounding noise
// in an operand cannot dodge the rule.
bool ExpressionExpander::DrawKeepsTrivialOperands(int operation, const Operands& operands)
{
    const int trivial = IsAdditive(operation) ? 0 : 1;
    if (!IsWrittenAs(operands.left, trivial) && !IsWrittenAs(operands.right, trivial))
        return true;
    return DrawModulo(10) == 0;
}

void ExpressionExpander::Substitute(const TokenFacts& token, int operation, const Operands& operands,
                                    bool bracketed)
{
    static constexpr char16_t kSigns[] = {u'+', u'-', u'*', u'/'};
    std::u16string sub;
    if (bracketed)
        sub += u"( ";
    sub += FormatGeneratedNumber(operands.left);
    sub += u' ';
    sub += kSigns[operation];
    sub += u' ';
    sub += FormatGeneratedNumber(operands.right);
    sub += bracketed ? u" ) " : u" ";
    m_text.replace(token.first, token.last - token.first + 1, sub);
    CollapseSpaces(m_text);
    ReadText();
}

// r mod n for a fresh draw r. Every n here is positive and below 2^32, where a 32-bit remainder
// gives the same value as a 64-bit one at a fraction of the cost; a crowded text makes millions of
// attempts per set.
std::int64_t ExpressionExpander::DrawModulo(std::int64_t n)
{
    const int r = m_random.NextRandom();
    if (n > 0 && n <= 0xFFFFFFFF)
        return static_cast<std::uint32_t>(r) % static_cast<std::uint32_t>(n);
    return r % n;
}

void ExpressionExpander::CountAttempt(bool rejected)
{
    if (m_stats == nullptr)
        return;
    ++m_stats->attempts;
    if (rejected)
        ++m_stats->rejected;
}

} // namespace tallix::mixed
