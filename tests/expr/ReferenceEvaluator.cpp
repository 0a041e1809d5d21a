#include "ReferenceEvaluator.h"

#include "expr/Expression.h"

using namespace tallix::expr;

namespace tallix::reference {

namespace {

bool IsPlain(const std::u16string& t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char16_t c = t[i];
        if (c == u'+' || c == u'*' || c == u'/' || c == u'(' || c == u')' || (c == u'-' && i > 0))
            return false;
    }
    return true;
}

std::u16string Pair(std::u16string n, std::u16string d)
{
    ReduceFraction(n, d);
    return d == u"1" ? n : n + u"/" + d;
}

} // namespace

std::u16string ExactValueText(std::u16string t)
{
    StripOuterParentheses(t);
    if (t.empty())
        return u"0";
    if (ValidateExpression(t) && IsPlain(t))
        return Pair(t, u"1");

    bool split = false;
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
        t = FractionSumText(left, right, t[i]);
        split = true;
    }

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
                return Pair(left, right);
            }
            t = FractionProductText(left, right, t[m]);
            restart = true;
            break;
        }
    }
    return t;
}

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
    return ReadNumber(t);
}

} // namespace tallix::reference
