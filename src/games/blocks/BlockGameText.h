// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What the block board screen writes: the hints for what is under the mouse and the texts of the
// statistics, counts, expressions and last equation. Pure text, so the screen only has to place
// and draw them.

#include "games/blocks/BlockGame.h"
#include "games/blocks/BlockHint.h"

#include <string>
#include <string_view>

namespace tallix::blocks {

// The text of a hint (empty for BlockHint::None).
std::u16string_view BlockHintText(BlockHint hint);

// Why a click eliminated nothing, for the hint area; empty when there is nothing to say.
std::u16string_view MismatchText(Mismatch mismatch);

// Expression text as the pupil sees it: "×" for '*' and "÷" for '/'.
std::u16string BlockDisplayText(std::u16string_view text);

inline constexpr std::u16string_view kStatisticsTopLabel = u"时间:            操作次数:";
inline constexpr std::u16string_view kStatisticsBottomLabel = u"得分:            消除个数:";
inline constexpr std::u16string_view kDigitCountsHeader = u" 0  1  2  3  4  5  6  7  8  9  总";
inline constexpr std::u16string_view kSymbolCountsHeader = u" +  - × ÷  (  ) ";

// The clock as minutes:seconds, each two digits, followed by the operations.
std::u16string TimeOperationsText(int seconds, int operations);
std::u16string ScoreText(int score);
std::u16string EliminatedText(int eliminated);
// Ten digit counts followed by their total, and the six symbol counts.
std::u16string DigitCountsText(const BlockKindCounts& counts);
std::u16string SymbolCountsText(const BlockKindCounts& counts);
// The last equation in display form; from 20 characters on it is split over three lines: an
// empty one, the upper text with its "=", and the lower text.
std::u16string LastEquationText(std::u16string_view lastEquation);

} // namespace tallix::blocks
