// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Exercises of the vertical drill: one addition, subtraction, multiplication, long division or
// chain addition at a time, drawn to the settings record's widths, and the expected answer of an
// exercise text. The texts have exactly one space around every operator and the "=", which is
// how the working board finds the operands again.

#include "common/RandomSource.h"
#include "drills/vertical/VerticalSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::vertical {

enum class VerticalOperation
{
    Addition = 1,
    Subtraction = 2,
    Multiplication = 3,
    Division = 4,
    ChainAddition = 5,
};

// An exercise as plain data: what a replay of earlier mistakes gives the drill. Two operands, or
// kChainCountRange of them for a chain addition, none negative.
struct VerticalProblem
{
    VerticalOperation operation = VerticalOperation::Addition;
    std::vector<std::int64_t> operands;

    bool operator==(const VerticalProblem&) const = default;
};

// The exercise text of `problem` as the generator writes it ("23 × 45 = ?", "3 + 5 + 9 = ?");
// empty when the problem has the wrong number of operands or a negative one.
std::u16string VerticalProblemText(const VerticalProblem& problem);
// The problem of an exercise text as the generator writes it: "+" between three or more operands
// is a chain addition. None for any other text.
std::optional<VerticalProblem> ParseVerticalProblem(std::u16string_view text);

// 0..n-1 from one draw: min(r * n / 32767, n - 1).
int RandomBelow(int n, RandomSource& random);
// A number of `digits` digits (at least one) with a leading digit 1..9, drawn from the units up.
std::int64_t DrawNumber(int digits, RandomSource& random);
// Like DrawNumber, but the units digit is 1..9 as well, so a factor never ends in 0.
std::int64_t DrawFactor(int digits, RandomSource& random);

// The operation of the next exercise: one draw among the enabled operations in the order
// addition, subtraction, multiplication, division, chain addition. With none enabled (a damaged
// record) every operation counts as enabled.
VerticalOperation DrawOperation(const VerticalSettings& settings, RandomSource& random);

// One exercise text such as "23 × 45 = ?". In random mode the drawn widths are written into the
// record. Widths outside the dialog's ranges are clamped for the draw, so no operand can have more
// than nine digits.
std::u16string GenerateVerticalExercise(VerticalSettings& settings, RandomSource& random);

// The exercises of one drill, settings.exerciseCount of them (clamped to its range), in row order.
std::vector<std::u16string> GenerateVerticalExercises(VerticalSettings& settings, RandomSource& random);

// The expected answer of an exercise text: the digits of the sum, difference or product, or the
// integer quotient of a division with its remainder dropped. Empty when the text cannot be
// evaluated.
std::u16string ComputeExpectedAnswer(std::u16string_view exerciseText);

} // namespace tallix::vertical
