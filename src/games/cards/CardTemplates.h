// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The fixed expression templates of the card puzzle solver. Each template is a text over the
// letters A, B, C, D with single spaces between all tokens, an exchange mask over the letter
// pairs AB, AC, AD, BC, BD, CD ('1' where exchanging the pair never changes the value) and two
// extra properties. The solver evaluates a template for four numbers without building its text:
// each template is compiled once into a small stack program whose operations, operands and order
// are exactly those the floating evaluator applies to the text, so values agree to the bit.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tallix::cards {

inline constexpr int kCardTemplateCount = 93;

// One row of the template table.
struct CardTemplate
{
    std::u16string_view text;
    std::string_view mask;  // six characters '0'/'1' for AB, AC, AD, BC, BD, CD
    bool pairGroup = false; // (A, B) and (C, D) may be exchanged as wholes
    bool signPair = false;  // exchanging A with B and C with D together keeps the value
};

const std::array<CardTemplate, kCardTemplateCount>& CardTemplates();

// The template's text with the letters replaced by the decimal texts of the numbers.
std::u16string CardTemplateText(int index, const std::array<int, 4>& letters);

// The value of the template for the numbers, computed as the floating evaluator computes the
// template's text when all four numbers are non-negative; nothing when a divisor is exactly zero.
std::optional<double> EvaluateCardTemplate(int index, const std::array<int, 4>& letters);

} // namespace tallix::cards
