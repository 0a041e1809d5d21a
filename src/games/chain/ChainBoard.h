// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The board of the multiplication chain game: a hundred block records with fixed indices, the
// 10 x 20 grid that says which block stands in which cell, and the selection in click order.
// Rows 10..19 are the visible board; rows 0..9 hold new blocks only while they wait to fall in.
// Everything here is in cells: where a block shows on the way between them is the screen's affair.

#include <array>
#include <string>

namespace tallix::chain {

inline constexpr int kColumns = 10;
inline constexpr int kGridRows = 20;
inline constexpr int kTopRow = 10; // the first visible row
inline constexpr int kBottomRow = 19;
inline constexpr int kBlockCount = 100;
inline constexpr int kMaxSelection = 8;
inline constexpr int kNoBlock = -1;

// Block states.
inline constexpr int kCleared = 0;
inline constexpr int kResting = 1;
inline constexpr int kSelected = 2;
inline constexpr int kFalling = 3;
inline constexpr int kFirstFadeStep = 4;
inline constexpr int kLastFadeStep = 8;

struct ChainBlock
{
    int column = 0;
    int row = 0; // grid row: 10..19 on the board, 0..9 while waiting above it
    int digit = 0;
    int state = kCleared;
    bool target = false;
};

// A block that came down its column in a clear, from the grid row it stood in (0..9 for a new
// block waiting above the board) to the row it stands in now.
struct ChainMove
{
    int block = kNoBlock;
    int column = 0;
    int fromRow = 0;
    int toRow = 0;

    bool operator==(const ChainMove&) const = default;
};

// [column][grid row] -> block index or kNoBlock.
using ChainGrid = std::array<std::array<int, kGridRows>, kColumns>;

// Up to eight block indices in click order.
struct ChainSelection
{
    std::array<int, kMaxSelection> blocks{kNoBlock, kNoBlock, kNoBlock, kNoBlock,
                                          kNoBlock, kNoBlock, kNoBlock, kNoBlock};
    int count = 0;

    bool IsFull() const { return count >= kMaxSelection; }
    void Append(int block) { blocks[count++] = block; }
    void RemoveLast() { blocks[--count] = kNoBlock; }
    void Clear() { *this = ChainSelection{}; }
    bool Contains(int block) const
    {
        for (int i = 0; i < count; ++i) {
            if (blocks[i] == block)
                return true;
        }
        return false;
    }
};

struct ChainBoard
{
    std::array<ChainBlock, kBlockCount> blocks{};
    ChainGrid grid{};
    ChainSelection selection;

    ChainBoard();

    static bool IsBoardCell(int column, int row)
    {
        return column >= 0 && column < kColumns && row >= kTopRow && row <= kBottomRow;
    }
    // The block in a grid cell, kNoBlock for an empty cell or one off the grid.
    int BlockAt(int column, int row) const
    {
        if (column < 0 || column >= kColumns || row < 0 || row >= kGridRows)
            return kNoBlock;
        return grid[column][row];
    }
    // The selected blocks' digits in click order.
    std::u16string SelectedDigits() const;
    // Every cell of rows 10..19 holds a block and every block stands in the cell the grid gives it.
    bool IsFull() const;
};

} // namespace tallix::chain
