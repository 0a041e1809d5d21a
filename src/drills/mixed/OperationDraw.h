// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include "common/RandomSource.h"
#include "drills/mixed/MixedGenerator.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tallix::mixed {

// Gives what drawing r mod 4 until it names an allowed operation gives, and leaves the source in
// the state that loop leaves, but in one step. r mod 4
// is bits 16 and 17 of the source's state, and the state's low 18 bits run through their own
// cycle, so the number of draws the loop takes depends only on those 18 bits: a table per set of
// allowed operations holds it, and the state jumps that many draws ahead at once. With one
// operation of four allowed, a crowded text would otherwise spend most of its time in this
// loop's mispredicted branches.
class OperationDraw
{
public:
    explicit OperationDraw(const MixedExpansionLimits& limits);

    int Draw(RandomSource& random) const
    {
        if (m_drawCounts == nullptr)
            return random.NextRandom() % 4;
        random.Jump(kJumps[(*m_drawCounts)[random.State() & kLowMask]]);
        return random.LastDraw() % 4;
    }

private:
    static constexpr std::uint32_t kLowMask = (1u << 18) - 1;
    static constexpr std::size_t kLongestDraw = 255;
    using DrawCountTable = std::vector<std::uint8_t>;

    static constexpr std::array<RandomJump, kLongestDraw + 1> kJumps = [] {
        std::array<RandomJump, kLongestDraw + 1> jumps{};
        for (std::size_t draws = 0; draws < jumps.size(); ++draws)
            jumps[draws] = RandomSource::JumpOver(draws);
        return jumps;
    }();

    static const DrawCountTable& DrawCountsFor(std::uint32_t allowedMask);
    static DrawCountTable BuildDrawCounts(std::uint32_t allowedMask);

    const DrawCountTable* m_drawCounts = nullptr; // none when every operation is allowed
};

} // namespace tallix::mixed
