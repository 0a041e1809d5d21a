// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Tokens and slots of the card table, and the texts the card table screen draws from them.
// A token is what a slot holds: -1 nothing, 0..51 a playing card (value index / 4 + 1),
// 60..65 the operators + - * / ( ). Every token above 53 is an operator.

#include <array>
#include <string>
#include <string_view>

namespace tallix::cards {

inline constexpr int kNoToken = -1;
inline constexpr int kPlusToken = 60;
inline constexpr int kMinusToken = 61;
inline constexpr int kTimesToken = 62;
inline constexpr int kDivideToken = 63;
inline constexpr int kOpenToken = 64;
inline constexpr int kCloseToken = 65;

// Slot numbers: 0..3 hand, 4..14 row (row slot k is 4 + k), 15..20 operator palette
// (palette slot l is 15 + l and always offers token 60 + l). -1 is no slot.
inline constexpr int kNoSlot = -1;
inline constexpr int kHandSlotCount = 4;
inline constexpr int kRowSlotCount = 11;
inline constexpr int kPaletteSlotCount = 6;
inline constexpr int kFirstRowSlot = 4;
inline constexpr int kFirstPaletteSlot = 15;
inline constexpr int kSlotCount = 21;

inline constexpr int kDeckSize = 52;
inline constexpr int kProblemCount = 13;

inline bool IsHandSlot(int slot)
{
    return slot >= 0 && slot < kFirstRowSlot;
}
inline bool IsRowSlot(int slot)
{
    return slot >= kFirstRowSlot && slot < kFirstPaletteSlot;
}
inline bool IsPaletteSlot(int slot)
{
    return slot >= kFirstPaletteSlot && slot < kSlotCount;
}
inline bool IsCardToken(int token)
{
    return token >= 0 && token <= 53;
}
inline bool IsOperatorToken(int token)
{
    return token > 53;
}
inline int CardValue(int card)
{
    return card / 4 + 1;
}

// The token's piece of the expression text: the card's value, or "+", "-", "*", "/", "(", ")".
std::u16string TokenExpressionText(int token);

// The caption drawn under a row slot: the card's value, or "+", "-", "×", "÷", "(", ")".
std::u16string TokenCaption(int token);

// A solver answer as the pupil sees it: "×" and "÷" for "*" and "/", then " = " and the target,
// e.g. "1 × 2 × 3 × 4 = 24".
std::u16string AnswerForDisplay(std::u16string_view answer, int target);

// A problem's line in the problem list: each value as "  %d," below 10 or "%d," otherwise,
// joined, the last comma removed.
std::u16string ProblemListText(const std::array<int, 4>& values);

// The statistics: the labels, the clock line and the values, each drawn from the top-left of
// the statistics area (the values start with two line breaks so they stand under the clock).
std::u16string StatisticsLabelsText();
std::u16string StatisticsClockText(int seconds);
std::u16string StatisticsValuesText(int score, int right, int wrong, int moves);

} // namespace tallix::cards
