// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Exercise generator of the mixed-operation drill.
//
// An exercise is never composed and then computed: it starts from one random number and,
// step by step, a randomly chosen number of the text is replaced by a two-operand
// sub-expression of the same value (7 may become 3 + 4, 12 may become 36 / 3). So the value
// is known by construction, every step adds exactly one operator, and brackets appear only
// where precedence needs them, never nested deeper than allowed.
//
// Inside the generator a text is a sequence of tokens (numbers, + - * / ( )), each followed by
// exactly one space. Numbers are unsigned decimals made by FormatGeneratedNumber.

#include "common/RandomSource.h"
#include "drills/mixed/GeneratedNumber.h"
#include "drills/mixed/MixedDrillSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallix::mixed {

// What the blank of an exercise stands for: the value of the left side ("... = ?") or a number
// of an equation ("3 + ? = 7").
enum class MixedForm
{
    Result,
    Equation,
};

// One exercise as the drill lists it: the text with "×" and "÷" and its final space, and the
// expected answer as a number text. The pupil's answer is judged by exact text comparison.
// Plain data: a replay of earlier mistakes gives the drill these from elsewhere.
struct MixedExercise
{
    std::u16string exercise;
    std::u16string answer;
    MixedForm form = MixedForm::Result;
    // False only if the final floating check of either side failed, which the construction
    // rules out; kept so that a test can prove it never happens.
    bool checked = true;
};

// What one expansion may do; mirrors the generator's part of MixedDrillSettings.
struct MixedExpansionLimits
{
    int maxDigits = 1;
    int maxDecimals = 0;
    int maxBracketDepth = 1;
    bool allowAdd = true;
    bool allowSubtract = true;
    bool allowMultiply = true;
    bool allowDivide = true;

    static MixedExpansionLimits FromSettings(const MixedDrillSettings& settings);
};

// Counters an expansion can report, for tests and benchmarks.
struct MixedExpansionStats
{
    long long attempts = 0;
    long long rejected = 0;
};

// Chooses one number token of `text` with one draw; first and last are character indices.
// False only for an empty text. A text without any number character gives first = last = 0.
bool PickNumberToken(std::u16string_view text, RandomSource& random, std::size_t& first, std::size_t& last);

// Applies `steps` accepted expansions to `text` and returns the result, whose value is the
// same. `text` is a generated text (or a single number) whose numbers are written as
// FormatGeneratedNumber writes them and fit the limits; attempts are retried until they succeed,
// which for such texts always happens. With 0 steps the text comes back unchanged, and so it
// does when the limits allow no operation or lie outside the settings dialog's ranges, or a
// number of the text is not such a number text.
std::u16string ExpandExpression(std::u16string_view text, int steps, const MixedExpansionLimits& limits,
                                RandomSource& random, MixedExpansionStats* stats = nullptr);

// One exercise for `settings` (result or equation form). Settings outside the dialog's ranges
// are clamped first, so a damaged record cannot stall generation.
MixedExercise GenerateMixedExercise(const MixedDrillSettings& settings, RandomSource& random,
                                    MixedExpansionStats* stats = nullptr);

// The exercises of one set, settings.exerciseCount of them in row order, as the drill makes
// them after reseeding `random`.
std::vector<MixedExercise> GenerateMixedExerciseSet(const MixedDrillSettings& settings, RandomSource& random);

} // namespace tallix::mixed
