// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The sixteen kinds of block of the equation elimination game and the weighted draw that makes
// a new block. Kinds are indexed in the order the screen lists their counts: the digits '0'..'9',
// then '+', '-', '*', '/', '(' and ')'. An empty place holds the character 0.

#include "common/RandomSource.h"

#include <array>

namespace tallix::blocks {

inline constexpr int kBlockKindCount = 16;
inline constexpr int kBlockDigitKinds = 10;
using BlockKindCounts = std::array<int, kBlockKindCount>;

inline constexpr char16_t kNoBlock = 0;

// Kind index 0..15 of a block character, or -1 for anything else (including an empty place).
constexpr int BlockKindIndex(char16_t block)
{
    if (block >= u'0' && block <= u'9')
        return block - u'0';
    switch (block) {
    case u'+':
        return 10;
    case u'-':
        return 11;
    case u'*':
        return 12;
    case u'/':
        return 13;
    case u'(':
        return 14;
    case u')':
        return 15;
    default:
        return -1;
    }
}

// The block character of a kind index 0..15, or 0 outside that range.
constexpr char16_t BlockKindChar(int kind)
{
    constexpr char16_t kChars[kBlockKindCount] = {u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7',
                                                  u'8', u'9', u'+', u'-', u'*', u'/', u'(', u')'};
    return kind >= 0 && kind < kBlockKindCount ? kChars[kind] : kNoBlock;
}

constexpr bool IsDigitBlock(char16_t block)
{
    return block >= u'0' && block <= u'9';
}

// Maps a draw r in 0..27 to a block: '0' and '1' and the parentheses have weight 1, the digits
// '2'..'9' and the four operators weight 2. Other values of r give 0.
constexpr char16_t BlockFromRandom(int r)
{
    if (r < 0 || r > 27)
        return kNoBlock;
    if (r <= 9)
        return static_cast<char16_t>(u'0' + r);
    if (r <= 17)
        return static_cast<char16_t>(u'0' + (r - 8));
    constexpr char16_t kSymbols[10] = {u'+', u'+', u'-', u'-', u'*', u'*', u'/', u'/', u'(', u')'};
    return kSymbols[r - 18];
}

// One new block drawn from the shared random source (one draw, mod 28).
char16_t DrawBlock(RandomSource& random);

} // namespace tallix::blocks
