// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Reading a chain of digits as a multiplication a x b = c, and whether selected blocks hang
// together.

#include "games/chain/ChainBoard.h"

#include <string>
#include <string_view>

namespace tallix::chain {

// The equation the digits spell in order, such as «3×4 = 12», or the empty text. Three to eight
// digits are cut into a, b and c in a fixed order of trial; the first cut whose product is right
// wins. A factor or product of more than one digit may not begin with 0.
std::u16string FindMultiplicationEquation(std::u16string_view digits);

// True when the selected blocks form one group in which each touches another by a side or a
// corner. An empty selection counts as connected.
bool IsSelectionConnected(const ChainBoard& board, const ChainSelection& selection);

// What clearing n blocks, k of them targets, adds to life; the hint search scores by it too.
int SelectionScore(int blocks, int targets);

} // namespace tallix::chain
