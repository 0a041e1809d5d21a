// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What an expansion attempt needs to know about the number tokens of its text. The text changes
// only when an attempt is accepted, and most attempts of a crowded text are rejected, so this is
// worked out once per accepted step instead of once per attempt.

#include "drills/mixed/MixedOperation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tallix::mixed {

// How an attempt with one operation on one token ends, worked out ahead for a whole-number set
// (no decimals): there every operand is an exact whole number, so whether the operands are
// trivial comes down to whether the operand draw is a multiple of one number, and an attempt
// that is rejected whatever its draws can be stepped through without forming its operands.
struct QuickAttempt
{
    bool alwaysRejected = false; // rejected whatever the draws: the quick path may take it
    bool drawsOperand = false;   // draws once for its operands
    // The operands are trivial when the operand draw is a multiple of this (without an operand
    // draw: 1 always, 0 never); trivial operands draw once more.
    std::uint32_t trivialWhenMultipleOf = 0;
};

// The facts of one number text, the same wherever it stands.
struct NumberFacts
{
    double value = 0.0;
    std::int64_t digitInteger = 0;
    bool hasPoint = false;
    // digitInteger / value, and its decimal exponent: the number's decimal places.
    double digitScale = 1.0;
    int scaleExponent = 0;
};

struct TokenFacts
{
    std::size_t first = 0; // character indices of the token's first and last characters
    std::size_t last = 0;
    NumberFacts number;
    int depth = 0; // how many brackets enclose it
    // The operators on either side; a bracket or the text's end acts like '+'.
    char16_t leftOperator = u'+';
    char16_t rightOperator = u'+';
    // By operation; all "not always rejected" until FillQuickAttempts has run.
    std::array<QuickAttempt, kOperationCount> quick{};
};

// The tokens of a text and, for every character position, the token that PickNumberToken
// chooses when its draw lands there.
class TokenTable
{
public:
    void Build(std::u16string_view text);
    // Works out the quick outcomes of a whole-number set (no decimals), where the number texts
    // are whole numbers, a token's digit integer is its value and no operand scale is drawn.
    // `digitLimit` is 10 to the power of the set's digit count.
    void FillQuickAttempts(std::int64_t digitLimit, int maxBracketDepth);

    const TokenFacts& ChosenAt(std::size_t character) const
    {
        return m_tokens[static_cast<std::size_t>(m_chosenAt[character])];
    }

private:
    const NumberFacts& FactsOf(std::u16string_view number);
    void ChooseTokensForCharacters(std::size_t characters);

    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view text) const
        {
            return std::hash<std::u16string_view>{}(text);
        }
    };

    std::vector<TokenFacts> m_tokens;
    std::vector<int> m_chosenAt;
    // The text is rebuilt after every accepted step, but its numbers mostly stay.
    std::unordered_map<std::u16string, NumberFacts, TextHash, std::equal_to<>> m_numbers;
};

} // namespace tallix::mixed
