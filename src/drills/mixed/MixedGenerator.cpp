#include "drills/mixed/MixedGenerator.h"

#include "expr/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tallix::mixed {

namespace {

// 10^k by repeated multiplication, so every power used for scaling is the same double
// wherever it is computed.
double PowerOfTen(int k)
{
    double p = 1.0;
    for (int i = 0; i < k; ++i)
        p *= 10.0;
    return p;
}

std::int64_t IntegerPowerOfTen(int k)
{
    std::int64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

bool IsNumberChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.';
}

double ReadToken(std::u16string_view token)
{
    char ascii[64];
    const std::size_t n = std::min(token.size(), sizeof ascii);
    for (std::size_t i = 0; i < n; ++i)
        ascii[i] = static_cast<char>(token[i]);
    double value = 0.0;
    std::from_chars(ascii, ascii + n, value);
    return value;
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

// Collapses every run of spaces into one space.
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

// Whether FormatGeneratedNumber(x) is `text` ("0" or "1"); values far from it are settled
// without formatting, which matters because most attempts of a crowded text are rejected.
bool ShowsAs(double x, std::u16string_view text)
{
    const double target = text == u"0" ? 0.0 : 1.0;
    if (std::fabs(x - target) > 0.000001)
        return false;
    return FormatGeneratedNumber(x) == text;
}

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

enum Operation
{
    kAdd = 0,
    kSubtract = 1,
    kMultiply = 2,
    kDivide = 3,
};

bool Allowed(const MixedExpansionLimits& limits, int op)
{
    switch (op) {
    case kAdd:
        return limits.allowAdd;
    case kSubtract:
        return limits.allowSubtract;
    case kMultiply:
        return limits.allowMultiply;
    default:
        return limits.allowDivide;
    }
}

} // namespace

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

std::u16string FormatGeneratedNumber(double x)
{
    // Only non-negative finite values are meaningful; anything else reads as zero rather than
    // producing a malformed number.
    if (!(x > 0.0) || !std::isfinite(x))
        return u"0";

    int i = 0;
    for (double y = x; y >= 1.0; y /= 10.0)
        ++i;
    const double m = x / PowerOfTen(i);
    auto digits = static_cast<std::int64_t>((m + 0.000000005) * 100000000.0);
    if (digits >= 100000000) {
        // Rounded up to 1: the value is the next power of ten.
        ++i;
        digits = 10000000;
    }

    // d1..d8, with the point placed after the i-th digit (none from i = 8 on).
    char16_t buffer[24];
    std::size_t length = 0;
    char16_t d[8];
    for (int pos = 7; pos >= 0; --pos) {
        d[pos] = static_cast<char16_t>(u'0' + digits % 10);
        digits /= 10;
    }
    if (i == 0) {
        buffer[length++] = u'0';
        buffer[length++] = u'.';
        for (char16_t c : d)
            buffer[length++] = c;
    } else {
        for (int pos = 0; pos < 8; ++pos) {
            if (pos == i)
                buffer[length++] = u'.';
            buffer[length++] = d[pos];
        }
    }
    std::u16string text(buffer, length);
    if (i > 8)
        text.append(static_cast<std::size_t>(i - 8), u'0');

    if (i < 8) {
        while (text.back() == u'0')
            text.pop_back();
        if (text.back() == u'.')
            text.pop_back();
    }
    return text;
}

std::int32_t DigitInteger(double x)
{
    std::int64_t value = 0;
    for (char16_t c : FormatGeneratedNumber(x)) {
        if (c != u'.')
            value = value * 10 + (c - u'0');
    }
    return static_cast<std::int32_t>(value);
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
    std::u16string text(source);
    // Outside the dialog's ranges, or with no operation at all, no attempt could be accepted
    // (or the operand draws would divide by zero): leave the text as it is.
    if (steps <= 0 || !LimitsUsable(limits))
        return text;
    if (std::none_of(text.begin(), text.end(), IsNumberChar))
        return text;

    // Every number must be a number text as the generator writes it and fit the limits: a
    // digit integer of M or more, or a value that reads as 0 digits, would make the operand
    // draws divide by zero.
    const std::int64_t M = IntegerPowerOfTen(limits.maxDigits);
    for (std::size_t i = 0; i < text.size();) {
        if (!IsNumberChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && IsNumberChar(text[j]))
            ++j;
        const std::u16string_view run = std::u16string_view(text).substr(i, j - i);
        if (run.size() > 17)
            return text;
        const double value = ReadToken(run);
        if (FormatGeneratedNumber(value) != run || DigitInteger(value) >= M)
            return text;
        i = j;
    }
    const int maxDecimals = limits.maxDecimals;
    auto draw = [&random]() -> std::int64_t { return random.NextRandom(); };
    bool hasBrackets = text.find(u'(') != std::u16string::npos;

    while (steps > 0) {
        if (stats)
            ++stats->attempts;

        // 1. The token and its value.
        std::size_t first = 0;
        std::size_t last = 0;
        PickNumberToken(text, random, first, last);
        const std::u16string_view token = std::u16string_view(text).substr(first, last - first + 1);
        const double x = ReadToken(token);
        std::int64_t D = DigitInteger(x);

        // 2. Nesting level of the token (a text without brackets, common when none are
        // allowed, needs no scan).
        int depth = 0;
        for (std::size_t j = 0; hasBrackets && j < first; ++j) {
            if (text[j] == u'(')
                ++depth;
            else if (text[j] == u')')
                --depth;
        }

        // 3. Neighbouring operators; a bracket or the text's end acts like '+'.
        char16_t L = u'+';
        for (std::size_t j = first; j-- > 0;) {
            const char16_t c = text[j];
            if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u'(') {
                L = c == u'(' ? u'+' : c;
                break;
            }
        }
        char16_t R = u'+';
        for (std::size_t j = last + 1; j < text.size(); ++j) {
            const char16_t c = text[j];
            if (c == u'+' || c == u'-' || c == u'*' || c == u'/' || c == u')') {
                R = c == u')' ? u'+' : c;
                break;
            }
        }

        // 4. A whole number may be split into operands with decimals; its value stays.
        const bool hasPoint = token.find(u'.') != std::u16string_view::npos;
        if (D > 0 && maxDecimals > 0 && !hasPoint) {
            const int s = static_cast<int>(std::log10(static_cast<double>(D)) + 0.5);
            if (limits.maxDigits > s + 1) {
                int w = 1;
                if (maxDecimals != 1)
                    w = 1 + static_cast<int>(draw() % std::min(limits.maxDigits - s - 1, maxDecimals - 1));
                D = static_cast<std::int64_t>(static_cast<double>(D) * PowerOfTen(w));
            }
        }

        // 5. Operation, drawn until an allowed one comes up.
        int op = 0;
        do {
            op = static_cast<int>(draw() % 4);
        } while (!Allowed(limits, op));

        // 6. Operands of equal combined value.
        double A = 0.0;
        double B = 0.0;
        const bool zero = x == 0.0;
        int k = 0;
        double ratio = 1.0;
        if (!zero) {
            ratio = static_cast<double>(D) / x;
            k = static_cast<int>(std::lround(std::log10(ratio)));
        }
        switch (op) {
        case kAdd:
            if (!zero) {
                const std::int64_t a = D > 1 ? 1 + draw() % (D - 1) : 0;
                A = static_cast<double>(a) / ratio;
                B = x - A;
            } else if (maxDecimals > 0) {
                // 0 + 0 needs no scale, but the draw is part of the sequence every later
                // number of the set depends on.
                draw();
            }
            break;
        case kSubtract:
            if (!zero) {
                const std::int64_t a = D + draw() % (M - D);
                A = static_cast<double>(a) / ratio;
                B = A - x;
            } else {
                const std::int64_t a = draw() % M;
                const int e = maxDecimals > 0 ? 1 + static_cast<int>(draw() % maxDecimals) : 0;
                A = static_cast<double>(a) / PowerOfTen(e);
                B = A;
            }
            break;
        case kMultiply:
            if (!zero) {
                const std::int64_t t = 1 + draw() % D;
                const std::int64_t n = LargestDivisorAtMost(D, t);
                const std::int64_t q = D / n;
                const int e1 = k > 0 ? 1 + static_cast<int>(draw() % k) : 0;
                A = static_cast<double>(n) / PowerOfTen(e1);
                B = static_cast<double>(q) / PowerOfTen(k - e1);
            }
            break;
        default:
            if (!zero) {
                const std::int64_t n = 1 + draw() % ((M - 1) / D);
                const int g = maxDecimals != k ? 1 + static_cast<int>(draw() % (maxDecimals - k)) : 0;
                B = static_cast<double>(n) / PowerOfTen(g);
                A = x * B;
            } else {
                const std::int64_t n = 1 + draw() % M;
                const int g = maxDecimals > 0 ? 1 + static_cast<int>(draw() % maxDecimals) : 0;
                B = static_cast<double>(n) / PowerOfTen(g);
                A = 0.0;
            }
            break;
        }

        // 7. Brackets only where precedence needs them.
        const bool additive = op == kAdd || op == kSubtract;
        const bool bracketed =
            additive ? (L == u'*' || L == u'/' || L == u'-' || R == u'*' || R == u'/') : L == u'/';
        if (bracketed)
            ++depth;

        // 8. Trivial operands are kept only one time in ten; a zero is never multiplied or
        // divided. Operands are judged by the numbers that will stand in the text, so that
        // rounding noise in A or B cannot dodge the rule.
        int c = 0;
        if (additive) {
            if (ShowsAs(A, u"0") || ShowsAs(B, u"0"))
                c = static_cast<int>(draw() % 10);
        } else {
            if (ShowsAs(A, u"1") || ShowsAs(B, u"1"))
                c = static_cast<int>(draw() % 10);
            if (zero)
                c = -1;
        }

        // 9. Reject, or 10. accept: the token gives way to the sub-expression.
        if (depth > limits.maxBracketDepth || c != 0) {
            if (stats)
                ++stats->rejected;
            continue;
        }
        static constexpr char16_t kSigns[] = {u'+', u'-', u'*', u'/'};
        std::u16string sub;
        if (bracketed)
            sub += u"( ";
        sub += FormatGeneratedNumber(A);
        sub += u' ';
        sub += kSigns[op];
        sub += u' ';
        sub += FormatGeneratedNumber(B);
        sub += bracketed ? u" ) " : u" ";
        hasBrackets = hasBrackets || bracketed;
        text.replace(first, last - first + 1, sub);
        CollapseSpaces(text);
        --steps;
    }
    return text;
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
