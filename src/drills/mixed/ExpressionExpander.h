// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include "common/RandomSource.h"
#include "drills/mixed/MixedGenerator.h"
#include "drills/mixed/OperationDraw.h"
#include "drills/mixed/TokenTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tallix::mixed {

// Carries out ExpandExpression on one text: attempt after attempt, a drawn number token gives way
// to a drawn sub-expression of its value unless the attempt is rejected.
//
// Draws come from a copy of the caller's source, whose state the compiler can keep close at hand
// (a crowded text makes tens of millions of draws per set); the caller's source takes the state
// back when the expander goes, however it goes.
class ExpressionExpander
{
public:
    // Whether `text` can be expanded under `limits`: the limits lie in the settings dialog's
    // ranges and allow an operation, and the text holds at least one number, each written as
    // FormatGeneratedNumber writes it, with a digit integer below 10^maxDigits. Anything else
    // could make the operand draws divide by zero, or never be accepted.
    static bool CanExpand(std::u16string_view text, const MixedExpansionLimits& limits);

    // `text` must pass CanExpand.
    ExpressionExpander(std::u16string_view text, const MixedExpansionLimits& limits, RandomSource& random,
                       MixedExpansionStats* stats);
    ~ExpressionExpander();
    ExpressionExpander(const ExpressionExpander&) = delete;
    ExpressionExpander& operator=(const ExpressionExpander&) = delete;

    // Makes `steps` accepted expansions and returns the text.
    std::u16string Expand(int steps);

private:
    // The value a token's operands are drawn for, with the digit integer they are scaled to.
    struct SplitValue
    {
        double value = 0.0;
        bool zero = false;
        std::int64_t digitInteger = 0;
        double digitScale = 1.0; // digitInteger / value
        int scaleExponent = 0;   // the decimal exponent of digitScale
    };

    // The two operands of the sub-expression, left and right of its operator.
    struct Operands
    {
        double left = 0.0;
        double right = 0.0;
    };

    void SkipAttemptsThatCanOnlyBeRejected();
    bool TryAttempt();

    SplitValue DrawSplitValue(const NumberFacts& number);
    Operands DrawOperands(int operation, const SplitValue& split);
    Operands DrawSummands(const SplitValue& split);
    Operands DrawDifference(const SplitValue& split);
    Operands DrawFactors(const SplitValue& split);
    Operands DrawQuotient(const SplitValue& split);
    bool DrawKeepsTrivialOperands(int operation, const Operands& operands);

    void Substitute(const TokenFacts& token, int operation, const Operands& operands, bool bracketed);
    void ReadText();
    std::int64_t DrawModulo(std::int64_t n);
    void CountAttempt(bool rejected);

    RandomSource& m_callerRandom;
    RandomSource m_random;
    MixedExpansionStats* m_stats;
    MixedExpansionLimits m_limits;
    std::int64_t m_digitLimit; // operands' digit integers stay below it: 10^maxDigits
    bool m_wholeNumbers;       // no decimals: the quick outcomes apply
    OperationDraw m_operations;
    std::u16string m_text;
    TokenTable m_tokens;
};

} // namespace tallix::mixed
