// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "ReferenceEvaluator.h"

#include "expr/Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

using namespace tallix::expr;

namespace tallix::reference {

namespace {

// Every entry up to 1e22 is exactly representable as a double; ReduceFraction caps its index at
// 22.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Euclid on doubles can only wander when the values have left the exact range; the cap
// turns that into the range error instead of a long loop.
constexpr int kEuclidStepLimit = 5000;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Counts only the digits right after the first point: «3.75» gives 2, «5.» gives 0, and text
// without a point gives 0.
int DigitsAfterPoint(std::u16string_view t)
{
    const auto point = t.find(u'.');
    if (point == std::u16string_view::npos)
        return 0;
    int count = 0;
    for (std::size_t i = point + 1; i < t.size() && IsDigit(t[i]); ++i)
        ++count;
    return count;
}

// Euclid built on RoundedRemainder, whose result takes the divisor's sign. gcd(6, -4) is -2, so
// dividing both sides by it leaves the denominator positive. Past kEuclidStepLimit steps it throws
// Bad expression.
double GreatestCommonDivisor(double x, double y)
{
    double r = RoundedRemainder(x, y);
    for (int steps = 0; r != 0; ++steps) {
        if (steps == kEuclidStepLimit)
            throw ExpressionError(kBadExpression);
        x = y;
        y = r;
        r = RoundedRemainder(x, y);
    }
    return y;
}

// Without a slash the denominator is «1», so numbers and fractions take one path. The results are
// views into side, which must outlive them.
void SplitFraction(std::u16string_view side, std::u16string_view& numerator, std::u16string_view& denominator)
{
    const auto slash = side.find(u'/');
    if (slash == std::u16string_view::npos) {
        numerator = side;
        denominator = u"1";
    } else {
        numerator = side.substr(0, slash);
        denominator = side.substr(slash + 1);
    }
}

// Plain means a single number, with an optional minus only at the very front. Any other operator,
// a parenthesis, or a later minus makes the text compound.
bool IsPlain(const std::u16string& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        if (c == u'+' || c == u'*' || c == u'/' || c == u'(' || c == u')' || (c == u'-' && i > 0))
            return false;
    }
    return true;
}

// Reduces copies and drops a denominator of 1: («10», «4») gives «5/2», and («6», «1») gives «6».
std::u16string Pair(std::u16string n, std::u16string d)
{
    ReduceFraction(n, d);
    return d == u"1" ? n : n + u"/" + d;
}

} // namespace

// Returns at most 14 significant digits. It throws Bad expression for a non-finite value, or for
// one that would need exponent notation. Both zeros give «0».
std::u16string FourteenDigitText(double v)
{
    if (!std::isfinite(v))
        throw ExpressionError(kBadExpression);
    if (v == 0.0)
        return u"0";
    char buf[64];
    char* end = nullptr;
    // Integers below 1e14 go through int64, which writes every digit without exponent form;
    // 99999999999999 stays whole.
    if (std::fabs(v) < 1e14 && v == std::trunc(v)) {
        // Integers below 10^14 have at most 14 digits, so "%.14g" writes them in full.
        end = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v)).ptr;
    } else {
        // General format with precision 14 rounds to 14 significant digits, so 0.1+0.2 is written
        // «0.3». It switches to exponent form for 1e14 and up, and for values below 1e-4 such as
        // 0.00001. Both are rejected below.
        end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 14).ptr;
        for (char* p = buf; p != end; ++p) {
            if (*p == 'e') // outside the range the evaluator can read back exactly
                throw ExpressionError(kBadExpression);
        }
    }
    return std::u16string(buf, end);
}

// Takes the fractional part of |x|/|y| times y, rounded half up. The result is a remainder of |x|
// by |y| that carries y's sign.
double RoundedRemainder(double x, double y)
{
    if (y == 0)
        throw ExpressionError(kDivideByZero);
    const double c = std::fabs(x) / std::fabs(y);
    return std::floor((c - std::floor(c)) * y + 0.5);
}

void ReduceFraction(std::u16string& numerator, std::u16string& denominator)
{
    // Re-rendering first normalises forms such as «5.» or «.5» and drops digits past the
    // fourteenth.
    numerator = FourteenDigitText(ReadNumber(numerator));
    denominator = FourteenDigitText(ReadNumber(denominator));
    // Scaling by 10^k, with k the longer decimal tail, turns both sides into integers. For 0.5 and
    // 0.25, k is 2, giving 50 and 25 with gcd 25, so the result is 2/1.
    const int k = std::max(DigitsAfterPoint(numerator), DigitsAfterPoint(denominator));
    const double scale = kPowersOfTen[std::min(k, 22)];
    const double n = ReadNumber(numerator) * scale;
    const double d = ReadNumber(denominator) * scale;
    const double g = GreatestCommonDivisor(n, d);
    numerator = FourteenDigitText(n / g);
    denominator = FourteenDigitText(d / g);
}

// Puts left op right over the common multiple l = a*b/g of the two denominators, multiplying each
// numerator text by l over its own denominator. The right term is parenthesised so that a «-»
// applies to all of it.
std::u16string FractionSumText(std::u16string_view left, std::u16string_view right, char16_t op)
{
    std::u16string_view nl, dl, nr, dr;
    SplitFraction(left, nl, dl);
    SplitFraction(right, nr, dr);
    const double a = ReadNumber(dl);
    const double b = ReadNumber(dr);
    const double g = GreatestCommonDivisor(a, b);
    const double l = a * b / g;
    std::u16string out;
    out.reserve(nl.size() + nr.size() + 40);
    out += u'(';
    out += nl;
    out += u'*';
    out += FourteenDigitText(l / a);
    out += op;
    out += u'(';
    out += nr;
    out += u'*';
    out += FourteenDigitText(l / b);
    out += u"))/";
    out += FourteenDigitText(l);
    return out;
}

// For «*» the result is nl*nr over dl*dr. For «/» the right fraction is inverted, giving nl*dr
// over dl*nr: 3/4 divided by 2/5 is «3*(5)/(2*4)». The text is reduced on a later pass.
std::u16string FractionProductText(std::u16string_view left, std::u16string_view right, char16_t op)
{
    std::u16string_view nl, dl, nr, dr;
    SplitFraction(left, nl, dl);
    SplitFraction(right, nr, dr);
    const bool times = op == u'*';
    std::u16string out;
    out.reserve(left.size() + right.size() + 8);
    out += nl;
    out += u"*(";
    out += times ? nr : dr;
    out += u")/(";
    out += times ? dl : nr;
    out += u'*';
    out += times ? dr : dl;
    out += u')';
    return out;
}

// Splits at the lowest-precedence operator and evaluates each side recursively into a number or a
// fraction. Two plain sides are combined directly; otherwise the text is rewritten with the
// fraction helpers and scanned again. All arithmetic is on doubles rendered at 14 digits.
std::u16string ExactValueText(std::u16string t)
{
    StripOuterParentheses(t);
    if (t.empty())
        return u"0";
    // A plain valid text is returned reduced: «2.5» is scaled to 25 over 10, giving «5/2».
    if (ValidateExpression(t) && IsPlain(t))
        return Pair(t, u"1");

    bool split = false;
    // Scanning from the right splits at the last usable sign, which gives left association:
    // «8-3-2» becomes «8-3» and «2». A sign at the front gives the left side «0», so «-x» is read
    // as 0 - x.
    for (std::size_t i = t.size(); i-- > 0 && !split;) {
        if (t[i] != u'+' && t[i] != u'-')
            continue;
        std::u16string left = i == 0 ? u"0" : t.substr(0, i);
        std::u16string right = t.substr(i + 1);
        if (!ValidateExpression(left) || !ValidateExpression(right))
            continue;
        StripOuterParentheses(left);
        StripOuterParentheses(right);
        if (!IsPlain(left))
            left = ExactValueText(left);
        if (!IsPlain(right))
            right = ExactValueText(right);
        if (IsPlain(left) && IsPlain(right)) {
            const double a = ReadNumber(left), b = ReadNumber(right);
            return Pair(FourteenDigitText(t[i] == u'+' ? a + b : a - b), u"1");
        }
        // After the sum is rewritten into one fraction text, the product pass below evaluates its
        // «/».
        t = FractionSumText(left, right, t[i]);
        split = true;
    }

    // Each FractionProductText rewrite restarts the scan from the right end of the new text.
    for (bool restart = true; restart;) {
        restart = false;
        for (std::size_t m = t.size(); m-- > 0;) {
            if (t[m] != u'*' && t[m] != u'/')
                continue;
            std::u16string left = t.substr(0, m);
            std::u16string right = t.substr(m + 1);
            if (!ValidateExpression(left) || !ValidateExpression(right))
                continue;
            StripOuterParentheses(left);
            StripOuterParentheses(right);
            if (!IsPlain(left))
                left = ExactValueText(left);
            if (!IsPlain(right))
                right = ExactValueText(right);
            if (IsPlain(left) && IsPlain(right)) {
                if (t[m] == u'*')
                    return Pair(FourteenDigitText(ReadNumber(left) * ReadNumber(right)), u"1");
                // Two plain sides divided form a reduced fraction, so «10/4» gives «5/2». A zero
                // divisor reaches RoundedRemainder through GreatestCommonDivisor, which throws the
                // divide-by-zero error.
                return Pair(left, right);
            }
            t = FractionProductText(left, right, t[m]);
            restart = true;
            break;
        }
    }
    return t;
}

// Uses the same split order as ExactValueText, but computes doubles directly. Only a zero divisor
// is checked here; infinite or NaN results are returned as they come.
double FloatValue(std::u16string t)
{
    StripOuterParentheses(t);
    if (t.empty())
        return 0.0;
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] != u'+' && t[i] != u'-')
            continue;
        const std::u16string left = t.substr(0, i), right = t.substr(i + 1);
        if (ValidateExpression(left) && ValidateExpression(right)) {
            const double a = FloatValue(left);
            const double b = FloatValue(right);
            return t[i] == u'+' ? a + b : a - b;
        }
    }
    for (std::size_t i = t.size(); i-- > 0;) {
        if (t[i] != u'*' && t[i] != u'/')
            continue;
        const std::u16string left = t.substr(0, i), right = t.substr(i + 1);
        if (ValidateExpression(left) && ValidateExpression(right)) {
            const double a = FloatValue(left);
            const double b = FloatValue(right);
            if (t[i] == u'*')
                return a * b;
            if (b == 0.0)
                throw ExpressionError(kDivideByZero);
            return a / b;
        }
    }
    // No operator split applied, so the text is taken as a single number.
    return ReadNumber(t);
}

} // namespace tallix::reference
