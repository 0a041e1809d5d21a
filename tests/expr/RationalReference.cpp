// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "RationalReference.h"

#include <optional>

namespace tallix::reference {

namespace {

// Thrown from any depth of the recursion and caught only in EvaluateRational. Evaluation therefore
// stops at the first zero divisor met left to right, even if text after it would not parse.
struct DivideByZero
{
};

// A single cursor, m_pos, walks the text once while evaluating. A syntax failure returns nullopt
// up through every level.
class Parser
{
public:
    explicit Parser(std::u16string_view text) : m_text(text) {}

    // The whole text must be consumed. The «(3)» of «2(3)» stays unread after the number 2, so the
    // result is nullopt.
    std::optional<mpq_class> Whole()
    {
        auto value = Sum();
        if (!value || m_pos != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    // The NUL at the end matches no token, so every loop in the parser stops there.
    char16_t Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : u'\0'; }

    // sum := [sign] product {("+" | "-") product}; an empty group is worth 0.
    std::optional<mpq_class> Sum()
    {
        // Inside parentheses Factor has already refused «()», so this only yields a kept 0 for an
        // empty text. A leading «)» leaves text unread, and Whole rejects it.
        if (Peek() == u')' || Peek() == u'\0')
            return mpq_class(0);
        // The sign covers only the first product: «-2*3» is -(2*3), and «-1+2» is (-1)+2 = 1.
        bool negate = false;
        if (Peek() == u'+' || Peek() == u'-') {
            negate = Peek() == u'-';
            ++m_pos;
        }
        auto first = Product();
        if (!first)
            return std::nullopt;
        mpq_class value = negate ? mpq_class(-*first) : *first;
        // Accumulating left to right gives left association: 8-3-2 is (8-3)-2 = 3.
        while (Peek() == u'+' || Peek() == u'-') {
            const bool add = Peek() == u'+';
            ++m_pos;
            auto next = Product();
            if (!next)
                return std::nullopt;
            value = add ? mpq_class(value + *next) : mpq_class(value - *next);
        }
        return value;
    }

    // product := factor {("*" | "/") factor}
    std::optional<mpq_class> Product()
    {
        auto first = Factor();
        if (!first)
            return std::nullopt;
        mpq_class value = *first;
        while (Peek() == u'*' || Peek() == u'/') {
            const bool multiply = Peek() == u'*';
            ++m_pos;
            auto next = Factor();
            if (!next)
                return std::nullopt;
            if (multiply) {
                value *= *next;
            } else {
                // The divisor is an already evaluated rational, so «5/(2-2)» throws here.
                if (*next == 0)
                    throw DivideByZero{};
                value /= *next;
            }
        }
        return value;
    }

    // factor := "(" sum ")" | number
    std::optional<mpq_class> Factor()
    {
        if (Peek() == u'(') {
            ++m_pos;
            if (Peek() == u')')
                return std::nullopt; // «()» is no value
            auto inner = Sum();
            if (!inner || Peek() != u')')
                return std::nullopt;
            ++m_pos;
            return inner;
        }
        return Number();
    }

    // number := digits ["." digits] | "." digits, at least one digit in all
    std::optional<mpq_class> Number()
    {
        // Digits go into one integer, with one factor of ten in the denominator per digit after
        // the point. «3.75» gives 375/100, «5.» gives 5/1, and «.25» gives 25/100.
        mpz_class numerator = 0;
        mpz_class denominator = 1;
        bool sawDigit = false;
        bool sawPoint = false;
        while (true) {
            const char16_t c = Peek();
            if (c >= u'0' && c <= u'9') {
                numerator = numerator * 10 + (c - u'0');
                if (sawPoint)
                    denominator *= 10;
                sawDigit = true;
            } else if (c == u'.' && !sawPoint) {
                sawPoint = true;
            } else {
                break;
            }
            ++m_pos;
        }
        // A lone «.» consumes the point but no digit, so it is rejected.
        if (!sawDigit)
            return std::nullopt;
        mpq_class value(numerator, denominator);
        // An mpq_class built from a numerator and denominator is not reduced until canonicalize
        // runs. Equality and RationalText rely on lowest terms, for example 15/4 rather than
        // 375/100.
        value.canonicalize();
        return value;
    }

    std::u16string_view m_text;
    std::size_t m_pos = 0;
};

} // namespace

// NotParsed is the default, so a parse failure leaves the result unchanged. «1/0+» throws before
// Sum sees the trailing «+», so its outcome is DivideByZero.
RationalResult EvaluateRational(std::u16string_view text)
{
    RationalResult result;
    try {
        auto value = Parser(text).Whole();
        if (value) {
            result.outcome = RationalResult::Outcome::Value;
            result.value = *value;
        }
    } catch (const DivideByZero&) {
        result.outcome = RationalResult::Outcome::DivideByZero;
    }
    return result;
}

// A canonical rational keeps its denominator positive, so any sign sits on the numerator. A
// denominator of 1 is left out: 24 gives «24». The characters are all ASCII, so widening byte by
// byte keeps the text.
std::u16string RationalText(const mpq_class& value)
{
    std::string ascii = value.get_num().get_str();
    if (value.get_den() != 1)
        ascii += "/" + value.get_den().get_str();
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace tallix::reference
