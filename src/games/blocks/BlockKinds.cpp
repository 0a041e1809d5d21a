// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/BlockKinds.h"

#include "common/RandomSource.h"

namespace tallix::blocks {

char16_t DrawBlock(RandomSource& random)
{
    return BlockFromRandom(random.NextRandom() % 28);
}

} // namespace tallix::blocks
