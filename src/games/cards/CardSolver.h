// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The card puzzle solver: lists the expressions from the fixed template table that combine four
// whole numbers, each used once, into a target value. Orderings that only exchange operands of
// commutative operations are tried once, each template keeps its own list of quadruples already
// tried, and answers that merely multiply or divide by a lone 1 are dropped, except that a hand
// which reaches the target keeps its first dropped answer when nothing else remains.

#include <array>
#include <string>
#include <vector>

namespace tallix::cards {

struct CardSolverOptions
{
    // Keeps the first answer the lone-1 filters removed when they removed every answer found,
    // so that a count of 0 means that no template reaches the target.
    bool keepFirstRemovedAnswer = true;
    // Evaluates every candidate by building its text and calling expr::EvaluateFloat instead of the
    // compiled templates. Much slower; the results are the same.
    bool evaluateTexts = false;
};

// Appends the answers for `values` (in the order given; the order shapes the answer texts) to
// `answers` and returns how many were appended. Answers use "+", "-", "*", "/", parentheses and
// single spaces, e.g. "( 1 + 2 + 3 ) * 4".
int SolveCardPuzzle(const std::array<int, 4>& values, std::vector<std::u16string>& answers,
                    double target = 24.0);

int SolveCardPuzzle(const std::array<int, 4>& values, std::vector<std::u16string>& answers, double target,
                    const CardSolverOptions& options);

} // namespace tallix::cards
