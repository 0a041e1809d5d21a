// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/MixedGenerator.h"

#include "drills/mixed/ExpressionExpander.h"
#include "drills/mixed/GeneratedNumber.h"
#include "expr/Expression.h"

#include <vector>

namespace tallix::mixed {

// Copies only the generator's part of the settings, so exerciseCount, stepCount, askResult and the
// reserved bytes are left out. Each flag byte becomes true when it is non-zero.
MixedExpansionLimits MixedExpansionLimits::FromSettings(const MixedDrillSettings& settings)
{
    MixedExpansionLimits limits;
    limits.maxDigits = settings.maxDigits;
    limits.maxDecimals = settings.maxDecimals;
    limits.maxBracketDepth = settings.maxBracketDepth;
    limits.allowAdd = settings.allowAdd != 0;
    limits.allowSubtract = settings.allowSubtract != 0;
    limits.allowMultiply = settings.allowMultiply != 0;
    limits.allowDivide = settings.allowDivide != 0;
    return limits;
}

// The drawn index i picks the number run containing it, or else the nearest run before it, or else
// the first run after it. For example, in "12 + 3 " a draw giving i = 3 lands on '+', and scanning
// back finds '2' at 1, so first = 0 and last = 1.
bool PickNumberToken(std::u16string_view text, RandomSource& random, std::size_t& first, std::size_t& last)
{
    if (text.empty())
        return false;
    const std::size_t n = text.size();
    const auto i = static_cast<std::size_t>(random.NextRandom()) % n;

    auto runStart = [&](std::size_t j) {
        while (j > 0 && IsNumberChar(text[j - 1]))
            --j;
        return j;
    };
    auto runEnd = [&](std::size_t j) {
        while (j + 1 < n && IsNumberChar(text[j + 1]))
            ++j;
        return j;
    };

    if (IsNumberChar(text[i])) {
        first = runStart(i);
        last = runEnd(i);
        return true;
    }
    // The j-- > 0 form visits i-1 down to 0 without an unsigned wrap.
    for (std::size_t j = i; j-- > 0;) {
        if (IsNumberChar(text[j])) {
            first = runStart(j);
            last = j;
            return true;
        }
    }
    for (std::size_t j = i + 1; j < n; ++j) {
        if (IsNumberChar(text[j])) {
            first = j;
            last = runEnd(j);
            return true;
        }
    }
    first = last = 0;
    return true;
}

std::u16string ExpandExpression(std::u16string_view source, int steps, const MixedExpansionLimits& limits,
                                RandomSource& random, MixedExpansionStats* stats)
{
    if (steps <= 0 || !ExpressionExpander::CanExpand(source, limits))
        return std::u16string(source);
    ExpressionExpander expander(source, limits, random, stats);
    return expander.Expand(steps);
}

namespace {

struct SideSteps
{
    int left = 0;
    int right = 0;
};

// The result form expands only the left side; an equation shares the steps out by a draw.
SideSteps DrawSideSteps(const MixedDrillSettings& settings, RandomSource& random)
{
    if (settings.askResult)
        return {settings.stepCount, 0};
    SideSteps steps;
    // The left side gets 0..stepCount steps. For example, with stepCount 3 a draw of 9 gives left
    // 1 and right 2; a side with 0 steps stays the bare start number.
    steps.left = random.NextRandom() % (settings.stepCount + 1);
    steps.right = settings.stepCount - steps.left;
    return steps;
}

// The number both sides start from, with its final space; a product or quotient never starts
// from 0.
std::u16string DrawStartNumber(const MixedDrillSettings& settings, RandomSource& random)
{
    // With add or subtract allowed the digits are 0..10^maxDigits-1, otherwise 1..10^maxDigits-1.
    // For example, maxDigits 2 gives 0..99 or 1..99.
    const std::int64_t digitLimit = IntegerPowerOfTen(settings.maxDigits);
    const std::int64_t digits = (settings.allowAdd || settings.allowSubtract)
                                    ? random.NextRandom() % digitLimit
                                    : 1 + random.NextRandom() % (digitLimit - 1);
    // When decimals are allowed at least one place is always used: with maxDecimals 3 a draw of 7
    // gives 2, so digits 325 become 3.25 and digits 50 become "0.5".
    const int decimals = settings.maxDecimals > 0 ? 1 + random.NextRandom() % settings.maxDecimals : 0;
    return FormatGeneratedNumber(static_cast<double>(digits) / PowerOfTen(decimals)) + u" ";
}

// The values are discarded; only whether both texts evaluate without an ExpressionError is kept.
bool BothSidesEvaluate(const std::u16string& leftText, const std::u16string& rightText)
{
    try {
        expr::EvaluateFloat(leftText);
        expr::EvaluateFloat(rightText);
    } catch (const expr::ExpressionError&) {
        return false;
    }
    return true;
}

// "expression = ? ", answered by the start number the right side kept.
void AskForResult(const std::u16string& leftText, const std::u16string& rightText, MixedExercise& exercise)
{
    // In result form the right side had 0 steps, so it is the start number; the left side keeps
    // that value, and its spaces are removed to make the answer ("3.25 " gives "3.25").
    exercise.exercise = leftText + u"= ? ";
    for (char16_t ch : rightText) {
        if (ch != u' ')
            exercise.answer.push_back(ch);
    }
}

// An equation whose blank is one drawn number of a drawn side; the number is the answer.
void AskForBlank(std::u16string& leftText, std::u16string& rightText, RandomSource& random,
                 MixedExercise& exercise)
{
    // The side is chosen by the draw's parity, and PickNumberToken draws again. first..last is
    // inclusive, hence the length last-first+1: a right side "7 " gives answer "7" and becomes "?
    // ".
    std::u16string& side = random.NextRandom() % 2 == 0 ? leftText : rightText;
    std::size_t first = 0;
    std::size_t last = 0;
    PickNumberToken(side, random, first, last);
    exercise.answer = side.substr(first, last - first + 1);
    side.replace(first, last - first + 1, u"?");
    exercise.exercise = leftText + u"= " + rightText;
}

// Only the exercise text is converted; the answer is a bare number text.
void UseDisplaySigns(std::u16string& text)
{
    for (char16_t& ch : text) {
        if (ch == u'*')
            ch = u'\u00D7';
        else if (ch == u'/')
            ch = u'\u00F7';
    }
}

} // namespace

MixedExercise GenerateMixedExercise(const MixedDrillSettings& settings, RandomSource& random,
                                    MixedExpansionStats* stats)
{
    // Works on a clamped copy, so the caller's record is unchanged and the limits lie in the
    // dialog's ranges.
    MixedDrillSettings s = settings;
    ClampMixedDrillSettings(s);
    const MixedExpansionLimits limits = MixedExpansionLimits::FromSettings(s);

    // The draws are taken in this order: side steps, start number, left expansion, right
    // expansion, then the blank. Changing the order changes which exercise a given sequence of
    // draws produces.
    const SideSteps steps = DrawSideSteps(s, random);
    const std::u16string start = DrawStartNumber(s, random);
    // Both sides expand the same start text, so they have the same value.
    std::u16string leftText = ExpandExpression(start, steps.left, limits, random, stats);
    std::u16string rightText = ExpandExpression(start, steps.right, limits, random, stats);

    MixedExercise result;
    result.checked = BothSidesEvaluate(leftText, rightText);
    result.form = s.askResult ? MixedForm::Result : MixedForm::Equation;
    if (s.askResult)
        AskForResult(leftText, rightText, result);
    else
        AskForBlank(leftText, rightText, random, result);
    UseDisplaySigns(result.exercise);
    return result;
}

std::vector<MixedExercise> GenerateMixedExerciseSet(const MixedDrillSettings& settings, RandomSource& random)
{
    MixedDrillSettings s = settings;
    // Clamping here also keeps exerciseCount within 1..100 before reserving; each exercise is
    // clamped again inside GenerateMixedExercise.
    ClampMixedDrillSettings(s);
    std::vector<MixedExercise> set;
    set.reserve(static_cast<std::size_t>(s.exerciseCount));
    for (int i = 0; i < s.exerciseCount; ++i)
        set.push_back(GenerateMixedExercise(s, random));
    return set;
}

} // namespace tallix::mixed
