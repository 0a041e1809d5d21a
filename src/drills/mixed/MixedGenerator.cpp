#include "drills/mixed/MixedGenerator.h"

#include "drills/mixed/ExpressionExpander.h"
#include "drills/mixed/GeneratedNumber.h"
#include "expr/Expression.h"

#include <vector>

namespace tallix::mixed {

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

MixedExercise GenerateMixedExercise(const MixedDrillSettings& settings, RandomSource& random,
                                    MixedExpansionStats* stats)
{
    MixedDrillSettings s = settings;
    ClampMixedDrillSettings(s);
    const MixedExpansionLimits limits = MixedExpansionLimits::FromSettings(s);

    // 1. Steps of each side.
    int left = s.stepCount;
    int right = 0;
    if (!s.askResult) {
        left = random.NextRandom() % (s.stepCount + 1);
        right = s.stepCount - left;
    }

    // 2. Start number; a product or quotient never starts from 0.
    const std::int64_t M = IntegerPowerOfTen(s.maxDigits);
    const std::int64_t m =
        (s.allowAdd || s.allowSubtract) ? random.NextRandom() % M : 1 + random.NextRandom() % (M - 1);
    const int e = s.maxDecimals > 0 ? 1 + random.NextRandom() % s.maxDecimals : 0;
    const std::u16string start = FormatGeneratedNumber(static_cast<double>(m) / PowerOfTen(e)) + u" ";

    // 3. Both sides from the same start.
    std::u16string leftText = ExpandExpression(start, left, limits, random, stats);
    std::u16string rightText = ExpandExpression(start, right, limits, random, stats);

    // 4. Both sides must be well-formed expressions.
    MixedExercise result;
    try {
        expr::EvaluateFloat(leftText);
        expr::EvaluateFloat(rightText);
    } catch (const expr::ExpressionError&) {
        result.checked = false;
    }

    if (s.askResult) {
        // 5. Result form: "expression = ? ".
        result.exercise = leftText + u"= ? ";
        for (char16_t ch : rightText) {
            if (ch != u' ')
                result.answer.push_back(ch);
        }
    } else {
        // 6. Equation form: one number of either side becomes the blank.
        std::u16string& side = random.NextRandom() % 2 == 0 ? leftText : rightText;
        std::size_t first = 0;
        std::size_t last = 0;
        PickNumberToken(side, random, first, last);
        result.answer = side.substr(first, last - first + 1);
        side.replace(first, last - first + 1, u"?");
        result.exercise = leftText + u"= " + rightText;
    }

    // 7. Display signs.
    for (char16_t& ch : result.exercise) {
        if (ch == u'*')
            ch = u'\u00D7';
        else if (ch == u'/')
            ch = u'\u00F7';
    }
    return result;
}

std::vector<MixedExercise> GenerateMixedExerciseSet(const MixedDrillSettings& settings, RandomSource& random)
{
    MixedDrillSettings s = settings;
    ClampMixedDrillSettings(s);
    std::vector<MixedExercise> set;
    set.reserve(static_cast<std::size_t>(s.exerciseCount));
    for (int i = 0; i < s.exerciseCount; ++i)
        set.push_back(GenerateMixedExercise(s, random));
    return set;
}

} // namespace tallix::mixed
