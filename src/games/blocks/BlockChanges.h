// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the equation elimination game tells its screen what to show anew, without knowing where
// the screen shows it.

namespace tallix::blocks {

// One thing the pupil sees that an operation changed.
enum class BlockChange : unsigned
{
    Board = 1u << 0,           // blocks, their selection colours and the hint markers
    Statistics = 1u << 1,      // clock, operations, score and eliminated blocks
    DigitCounts = 1u << 2,     // remaining blocks of each digit
    SymbolCounts = 1u << 3,    // remaining blocks of each symbol
    LastEquation = 1u << 4,    // the last eliminated pair
    UpperExpression = 1u << 5, // the left button's expression
    LowerExpression = 1u << 6, // the right button's expression
    HintText = 1u << 7,        // the hint for what is under the mouse (the screen's own change)
};

// A set of changes, built with `|`.
class BlockChanges
{
public:
    constexpr BlockChanges() = default;
    constexpr BlockChanges(BlockChange change) : m_bits(static_cast<unsigned>(change)) {}

    constexpr bool Contains(BlockChange change) const
    {
        return (m_bits & static_cast<unsigned>(change)) != 0;
    }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const BlockChanges&) const = default;
    friend constexpr BlockChanges operator|(BlockChanges a, BlockChanges b)
    {
        return FromBits(a.m_bits | b.m_bits);
    }

private:
    static constexpr BlockChanges FromBits(unsigned bits)
    {
        BlockChanges changes;
        changes.m_bits = bits;
        return changes;
    }

    unsigned m_bits = 0;
};

constexpr BlockChanges operator|(BlockChange a, BlockChange b)
{
    return BlockChanges(a) | b;
}

// Everything of a game but the hint: what a new game, an elimination and the win change.
inline constexpr BlockChanges kWholeGameChanged =
    BlockChange::Board | BlockChange::Statistics | BlockChange::DigitCounts | BlockChange::SymbolCounts |
    BlockChange::LastEquation | BlockChange::UpperExpression | BlockChange::LowerExpression;

} // namespace tallix::blocks
