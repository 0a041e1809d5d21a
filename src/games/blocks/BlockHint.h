// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The hints of the equation elimination game's screen, by what the mouse is over; their texts are
// in BlockGameText.

namespace tallix::blocks {

// The hints: what the mouse is over, when it is not over one of the four buttons.
enum class BlockHint
{
    None = -1,
    Block,      // a place holding a block
    EmptyPlace, // a place without a block
    Statistics,
    DigitCounts,
    SymbolCounts,
    LastEquation,
    UpperExpression,
    LowerExpression,
    Rules, // the hint area itself: the rules of elimination
};

} // namespace tallix::blocks
