// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What an operation of the card table changed, by area of the table, so that the screen shows
// exactly those areas anew.

#include <cstdint>

namespace tallix::cards {

enum class CardTableChange : std::uint8_t
{
    Statistics = 1 << 0,  // clock, score, right and wrong answers, moves
    Cards = 1 << 1,       // the deck, the hand and the stamp of the current problem
    ProblemList = 1 << 2, // the dealt problems with their marks, and the current problem's answers
    Row = 1 << 3,         // the row with its captions and the result
    Hint = 1 << 4,        // the hint text; only the screen changes it, with the pointer
};

// A set of changed areas; empty when an operation did nothing.
class CardTableChanges
{
public:
    constexpr CardTableChanges() = default;
    constexpr CardTableChanges(CardTableChange change) : m_bits(static_cast<std::uint8_t>(change)) {}

    constexpr bool Has(CardTableChange change) const
    {
        return (m_bits & static_cast<std::uint8_t>(change)) != 0;
    }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr explicit operator bool() const { return m_bits != 0; }

    constexpr CardTableChanges operator|(CardTableChanges other) const
    {
        CardTableChanges out;
        out.m_bits = static_cast<std::uint8_t>(m_bits | other.m_bits);
        return out;
    }
    constexpr CardTableChanges& operator|=(CardTableChanges other) { return *this = *this | other; }
    constexpr bool operator==(const CardTableChanges&) const = default;

private:
    std::uint8_t m_bits = 0;
};

constexpr CardTableChanges operator|(CardTableChange a, CardTableChange b)
{
    return CardTableChanges(a) | CardTableChanges(b);
}

} // namespace tallix::cards
