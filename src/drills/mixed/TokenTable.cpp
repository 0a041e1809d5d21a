// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/TokenTable.h"

#include "drills/mixed/GeneratedNumber.h"

#include <cmath>

namespace tallix::mixed {

namespace {

// Only the four ASCII operator characters count. A minus is always taken as an operator here, so
// any minus sign inside the text is found like a subtraction.
bool IsOperator(char16_t c)
{
    return c == u'+' || c == u'-' || c == u'*' || c == u'/';
}

// Scans left from the character just before the token. An opening bracket met before any operator
// means the token starts its bracketed group, so it counts as '+', and so does reaching the text's
// start. For example, in "3*(4+5)" the token "4" finds '(' first and gets '+', while "5" finds '+'
// first.
char16_t OperatorBefore(std::u16string_view text, std::size_t first)
{
    for (std::size_t i = first; i-- > 0;) {
        if (text[i] == u'(')
            return u'+';
        if (IsOperator(text[i]))
            return text[i];
    }
    return u'+';
}

// Mirrors OperatorBefore to the right. A closing bracket met first, or the text's end, gives '+'.
// For example, in "(4+5)*3" the token "5" meets ')' and gets '+'.
char16_t OperatorAfter(std::u16string_view text, std::size_t last)
{
    for (std::size_t i = last + 1; i < text.size(); ++i) {
        if (text[i] == u')')
            return u'+';
        if (IsOperator(text[i]))
            return text[i];
    }
    return u'+';
}

// With two digits (digitLimit 100) and the token 37: subtracting is trivial on draws that are
// multiples of 63, dividing on multiples of 99/37 = 2, and adding draws an operand with no trivial
// modulus (0). A 0 or a 1 under addition never draws and is always trivial (modulus 1).
QuickAttempt QuickAttemptFor(const TokenFacts& token, int operation, std::int64_t digitLimit,
                             int maxBracketDepth)
{
    const bool zero = token.number.value == 0.0;
    const std::int64_t digitInteger = token.number.digitInteger;
    QuickAttempt quick;
    switch (operation) {
    case kAdd:
        quick.drawsOperand = !zero && digitInteger > 1;
        quick.trivialWhenMultipleOf = quick.drawsOperand ? 0 : 1; // 0 + 0, or 1 split as 0 + 1
        break;
    case kSubtract:
        quick.drawsOperand = true;
        quick.trivialWhenMultipleOf =
            static_cast<std::uint32_t>(zero ? digitLimit : digitLimit - digitInteger);
        break;
    case kMultiply:
        if (!zero)
            return quick;            // its operands need the divisor search: the full attempt
        quick.alwaysRejected = true; // a zero is never multiplied
        break;
    default:
        quick.drawsOperand = true;
        quick.trivialWhenMultipleOf =
            static_cast<std::uint32_t>(zero ? digitLimit : (digitLimit - 1) / digitInteger);
        quick.alwaysRejected = zero; // nor divided
        break;
    }
    // The bracket check comes last so it can reject any operation whose brackets would push the
    // token's depth past the limit, even one that draws operands.
    if (token.depth + (NeedsBrackets(operation, token.leftOperator, token.rightOperator) ? 1 : 0) >
        maxBracketDepth)
        quick.alwaysRejected = true;
    return quick;
}

} // namespace

// Every token is rebuilt from scratch, but the number facts come from the m_numbers cache, which
// outlives each Build. Depth counts the '(' minus ')' seen so far, so it is the number of brackets
// still open where the token starts.
void TokenTable::Build(std::u16string_view text)
{
    m_tokens.clear();
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsNumberChar(text[i])) {
            if (text[i] == u'(')
                ++depth;
            else if (text[i] == u')')
                --depth;
            continue;
        }
        TokenFacts token;
        token.first = i;
        // Consecutive number characters form one token, so "12.5" is a single token spanning four
        // characters.
        while (i + 1 < text.size() && IsNumberChar(text[i + 1]))
            ++i;
        token.last = i;
        token.number = FactsOf(text.substr(token.first, token.last - token.first + 1));
        token.depth = depth;
        token.leftOperator = OperatorBefore(text, token.first);
        token.rightOperator = OperatorAfter(text, token.last);
        m_tokens.push_back(token);
    }
    // This must follow the token loop, because each character's choice indexes into the finished
    // m_tokens.
    ChooseTokensForCharacters(text.size());
}

// The transparent hash together with std::equal_to<> lets find take the view directly, so a hit
// builds no std::u16string. The returned reference stays valid as the map grows, because
// unordered_map elements do not move on rehash.
const NumberFacts& TokenTable::FactsOf(std::u16string_view number)
{
    auto known = m_numbers.find(number);
    if (known != m_numbers.end())
        return known->second;
    NumberFacts facts;
    facts.value = ReadNumberText(number);
    facts.digitInteger = DigitInteger(facts.value);
    facts.hasPoint = number.find(u'.') != std::u16string_view::npos;
    // A zero keeps digitScale 1 and exponent 0, which avoids dividing by zero. Otherwise a
    // digitScale of 100 gives lround(log10(100)) = 2.
    if (facts.value != 0.0) {
        facts.digitScale = static_cast<double>(facts.digitInteger) / facts.value;
        facts.scaleExponent = static_cast<int>(std::lround(std::log10(facts.digitScale)));
    }
    return m_numbers.emplace(std::u16string(number), facts).first->second;
}

// A number character belongs to its token; any other character to the nearest token on its
// left, or, before the first token, to the first one.
void TokenTable::ChooseTokensForCharacters(std::size_t characters)
{
    // With no tokens, every position ends up holding -1.
    const int beforeFirst = m_tokens.empty() ? -1 : 0;
    m_chosenAt.resize(characters);
    int current = -1;
    std::size_t next = 0;
    for (std::size_t i = 0; i < characters; ++i) {
        // Tokens are stored in text order, so a single forward index advances as each token's
        // first character is reached.
        if (next < m_tokens.size() && i == m_tokens[next].first)
            current = static_cast<int>(next++);
        m_chosenAt[i] = current >= 0 ? current : beforeFirst;
    }
}

// Tokens with a decimal point keep the default QuickAttempt (not always rejected, no draw), so
// they always take the full attempt.
void TokenTable::FillQuickAttempts(std::int64_t digitLimit, int maxBracketDepth)
{
    for (TokenFacts& token : m_tokens) {
        if (token.number.hasPoint)
            continue;
        for (int operation = 0; operation < kOperationCount; ++operation)
            token.quick[static_cast<std::size_t>(operation)] =
                QuickAttemptFor(token, operation, digitLimit, maxBracketDepth);
    }
}

} // namespace tallix::mixed
