// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The twenty levels of the multiplication chain game.

#include <array>

namespace tallix::chain {

struct ChainLevel
{
    int targetDigit;    // -1: targets placed at random; else every block of this digit (up to the goal)
    int goal;           // targets to clear
    int initialTargets; // random targets placed when the level starts, -1 with a target digit
    int refillOdds;     // N of a one-in-N chance when new blocks enter, -1 for none
};

inline constexpr int kLevelCount = 20;

inline constexpr std::array<ChainLevel, kLevelCount> kChainLevels = {{
    {-1, 1, 1, -1},  {-1, 3, 3, -1},   {-1, 5, 5, -1},    {-1, 10, 10, 5},   {0, 5, -1, 10},
    {1, 10, -1, 5},  {2, 20, -1, 5},   {3, 20, -1, 5},    {4, 20, -1, 5},    {5, 20, -1, 6},
    {6, 20, -1, 7},  {7, 20, -1, 8},   {8, 20, -1, 8},    {9, 20, -1, 8},    {-1, 50, 50, 2},
    {-1, 80, 50, 2}, {-1, 100, 80, 3}, {-1, 100, 100, 3}, {-1, 150, 100, 4}, {-1, 200, 100, 4},
}};

} // namespace tallix::chain
