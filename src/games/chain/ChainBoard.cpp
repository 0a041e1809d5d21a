// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/ChainBoard.h"

namespace tallix::chain {

// Every cell, waiting rows included, starts as kNoBlock and every block record starts cleared, so
// IsFull is false until the grid is filled.
ChainBoard::ChainBoard()
{
    for (auto& column : grid)
        column.fill(kNoBlock);
}

std::u16string ChainBoard::SelectedDigits() const
{
    std::u16string digits;
    // Each digit 0..9 becomes one character by offset from '0'; for example, blocks with digits 3,
    // 0, 7 in click order give "307".
    for (int i = 0; i < selection.count; ++i)
        digits.push_back(static_cast<char16_t>(u'0' + blocks[selection.blocks[i]].digit));
    return digits;
}

bool ChainBoard::IsFull() const
{
    int seen = 0;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row) {
            // A cell holding a negative index (an empty cell) or one past the block table ends the
            // check.
            const int block = grid[column][row];
            if (block < 0 || block >= kBlockCount)
                return false;
            // The block must name this same cell, so a block listed in two cells fails at one of
            // them; a cleared block does not count as standing.
            if (blocks[block].column != column || blocks[block].row != row || blocks[block].state == kCleared)
                return false;
            ++seen;
        }
        // A new block still waiting in rows 0..9 means a clear is unfinished, so the board is not
        // full.
        for (int row = 0; row < kTopRow; ++row) {
            if (grid[column][row] != kNoBlock)
                return false;
        }
    }
    return seen == kBlockCount;
}

} // namespace tallix::chain
