// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/OperationDraw.h"

#include "drills/mixed/MixedOperation.h"

#include <memory>
#include <mutex>
#include <stdexcept>

namespace tallix::mixed {

OperationDraw::OperationDraw(const MixedExpansionLimits& limits)
{
    std::uint32_t allowedMask = 0;
    for (int operation = 0; operation < kOperationCount; ++operation) {
        if (IsAllowed(limits, operation))
            allowedMask |= 1u << operation;
    }
    if (allowedMask != 0xFu)
        m_drawCounts = &DrawCountsFor(allowedMask);
}

const OperationDraw::DrawCountTable& OperationDraw::DrawCountsFor(std::uint32_t allowedMask)
{
    static std::mutex lock;
    static std::array<std::unique_ptr<DrawCountTable>, 16> tables;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<DrawCountTable>& table = tables[allowedMask];
    if (!table)
        table = std::make_unique<DrawCountTable>(BuildDrawCounts(allowedMask));
    return *table;
}

// Walks the 18-bit cycle backwards from a state whose next draw is allowed: each state's count is
// one more than its successor's, or 1 when its own next draw is allowed.
OperationDraw::DrawCountTable OperationDraw::BuildDrawCounts(std::uint32_t allowedMask)
{
    constexpr RandomJump kOneDraw = RandomSource::JumpOver(1);
    std::vector<std::uint32_t> next(kLowMask + 1);
    for (std::uint32_t low = 0; low <= kLowMask; ++low)
        next[low] = kOneDraw.Apply(low) & kLowMask;
    auto allowedAfter = [&](std::uint32_t low) { return (allowedMask >> ((next[low] >> 16) & 3u)) & 1u; };

    std::vector<std::uint32_t> cycle; // in draw order, starting just after an allowed draw
    cycle.reserve(kLowMask + 1);
    std::uint32_t start = 0;
    while (!allowedAfter(start))
        start = next[start];
    for (std::uint32_t low = next[start], n = 0; n <= kLowMask; ++n, low = next[low])
        cycle.push_back(low);

    DrawCountTable counts(kLowMask + 1);
    std::uint32_t count = 0;
    for (std::size_t i = cycle.size(); i-- > 0;) {
        const std::uint32_t low = cycle[i];
        count = allowedAfter(low) ? 1 : count + 1;
        if (count > kLongestDraw)
            throw std::logic_error("operation draw needs more than 255 draws");
        counts[low] = static_cast<std::uint8_t>(count);
    }
    return counts;
}

} // namespace tallix::mixed
