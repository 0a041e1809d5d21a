// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the multiplication chain game tells its screen what to show anew, without knowing where
// the screen shows it.

namespace tallix::chain {

enum class ChainChange : unsigned
{
    Board = 1u << 0,       // blocks, their colours, positions and the overlaid texts
    Information = 1u << 1, // life, level and progress
    Equations = 1u << 2,   // the selected digits, the equation and its history, the life change
    Message = 1u << 3,     // the message to the pupil
};

class ChainChanges
{
public:
    constexpr ChainChanges() = default;
    constexpr ChainChanges(ChainChange change) : m_bits(static_cast<unsigned>(change)) {}

    constexpr bool Contains(ChainChange change) const
    {
        return (m_bits & static_cast<unsigned>(change)) != 0;
    }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const ChainChanges&) const = default;
    friend constexpr ChainChanges operator|(ChainChanges a, ChainChanges b)
    {
        ChainChanges out;
        out.m_bits = a.m_bits | b.m_bits;
        return out;
    }

private:
    unsigned m_bits = 0;
};

constexpr ChainChanges operator|(ChainChange a, ChainChange b)
{
    return ChainChanges(a) | b;
}

inline constexpr ChainChanges kEverythingChanged =
    ChainChange::Board | ChainChange::Information | ChainChange::Equations | ChainChange::Message;

} // namespace tallix::chain
