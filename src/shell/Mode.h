// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The program's modes (the five activities and the records screen), and small tables that hold one
// value per mode.

#include <array>
#include <cstddef>
#include <optional>

namespace tallix::shell {

enum class Mode
{
    MixedDrill,
    CardGame,
    BlockGame,
    VerticalDrill,
    ChainGame,
    // The learning records: a pupil's progress chart, latest sets and mistakes book.
    Records,
};

inline constexpr std::size_t kModeCount = 6;

inline constexpr std::array<Mode, kModeCount> kAllModes = {
    Mode::MixedDrill, Mode::CardGame, Mode::BlockGame, Mode::VerticalDrill, Mode::ChainGame, Mode::Records};

constexpr std::size_t ModeIndex(Mode mode)
{
    return static_cast<std::size_t>(mode);
}

// The number a mode is known by outside the program's own code (a command line): mixed drill 0,
// card game 1, block game 2, vertical drill 5, chain game 6, records 7.
constexpr int ModeNumber(Mode mode)
{
    constexpr std::array<int, kModeCount> kNumbers = {0, 1, 2, 5, 6, 7};
    return kNumbers[ModeIndex(mode)];
}

// The mode known by this number, or nothing.
constexpr std::optional<Mode> ModeFromNumber(int number)
{
    for (const Mode mode : kAllModes) {
        if (ModeNumber(mode) == number)
            return mode;
    }
    return std::nullopt;
}

// One value per mode.
template <typename T> class PerMode
{
public:
    T& operator[](Mode mode) { return m_values[ModeIndex(mode)]; }
    const T& operator[](Mode mode) const { return m_values[ModeIndex(mode)]; }
    void Fill(const T& value) { m_values.fill(value); }

private:
    std::array<T, kModeCount> m_values{};
};

} // namespace tallix::shell
