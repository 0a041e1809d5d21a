// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The hint's equation search. It never looks at the board layout, only at how many blocks of
// each kind are on it: it draws one upper expression "digit operator digit" from the available
// blocks and then up to a thousand random lower expressions of the same value ("n", "a+b" or
// "a-b") until one can be built from what is left. Every loop is bounded, so a search always ends.

#include "games/blocks/BlockKinds.h"

#include "common/RandomSource.h"

#include <optional>
#include <string>

namespace tallix::blocks {

// Two expressions of the same value that the blocks on the board can build.
struct EquationPair
{
    std::u16string upper; // three characters, such as «7*3»
    std::u16string lower; // «21», «20+1» or «25-4»
};

inline constexpr int kEquationMaxCandidates = 1000;

// Searches a private copy of the counts; the caller's counts are never changed. Nothing when no
// pair is found (no usable digit or operator, no '+' or '-' left for the lower expression, or
// the candidates used up).
std::optional<EquationPair> FindEquation(const BlockKindCounts& kindCounts, RandomSource& random);

} // namespace tallix::blocks
