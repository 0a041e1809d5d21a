// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Seeded random boards for the hint search's tests and benchmark, with the targets each level
// places: a level with a target digit marks that digit's blocks (up to its goal), any other level
// marks its number of random cells. By the seed's remainder modulo 4, a board draws its digits
// from all ten (0, 2) or from two to four only (1, 3): such crowded boards hold many partial
// products and few whole ones, which is where a search spends its time. Boards 2 and 3 have no
// zero but a pair of them three to seven columns apart, so that the search walks between them.

#include "common/RandomSource.h"
#include "games/chain/ChainBoard.h"
#include "games/chain/ChainLevels.h"

#include <array>
#include <cstdint>

namespace tallix::test {

struct RandomChainBoard
{
    std::array<int, chain::kBlockCount> digits{};
    std::array<bool, chain::kBlockCount> targets{};
};

inline RandomChainBoard MakeRandomChainBoard(int level, std::uint32_t seed)
{
    RandomSource random(seed * 7919u + static_cast<std::uint32_t>(level));
    RandomChainBoard board;
    std::array<int, 4> alphabet{};
    int alphabetSize = 10;
    const bool zeroPair = seed % 4 >= 2;
    if (seed % 2 == 1) {
        alphabetSize = 2 + random.NextRandom() % 3;
        for (int i = 0; i < alphabetSize; ++i)
            alphabet[i] = zeroPair ? 1 + random.NextRandom() % 9 : random.NextRandom() % 10;
    }
    for (int& digit : board.digits) {
        digit = alphabetSize == 10 ? random.NextRandom() % 10 : alphabet[random.NextRandom() % alphabetSize];
        if (zeroPair && digit == 0)
            digit = 1 + random.NextRandom() % 9;
    }
    if (zeroPair) {
        const int row = random.NextRandom() % 9;
        const int apart = 3 + random.NextRandom() % 5;
        const int left = random.NextRandom() % (10 - apart);
        board.digits[row * 10 + left] = 0;
        board.digits[(row + random.NextRandom() % 2) * 10 + left + apart] = 0;
    }

    const chain::ChainLevel& rules = chain::kChainLevels[level];
    if (rules.targetDigit >= 0) {
        int marked = 0;
        for (int index = 0; index < chain::kBlockCount && marked < rules.goal; ++index) {
            if (board.digits[index] == rules.targetDigit) {
                board.targets[index] = true;
                ++marked;
            }
        }
    } else {
        int marked = 0;
        while (marked < rules.initialTargets) {
            const int index = random.NextRandom() % chain::kBlockCount;
            if (!board.targets[index]) {
                board.targets[index] = true;
                ++marked;
            }
        }
    }
    return board;
}

} // namespace tallix::test
