#pragma once

// The board of the multiplication chain game: a hundred block records with fixed indices, the
// 10 x 20 grid that says which block stands in which cell, and the selection in click order.
// Rows 10..19 are the visible board; rows 0..9 hold new blocks only while they wait to fall in.
// Offsets are in the same units as the board's cells, kCellSize to a cell.

#include <array>
#include <string>

namespace tallix::chain {

inline constexpr int kColumns = 10;
inline constexpr int kGridRows = 20;
inline constexpr int kTopRow = 10; // the first visible row
inline constexpr int kBottomRow = 19;
inline constexpr int kBlockCount = 100;
inline constexpr int kMaxSelection = 8;
inline constexpr int kCellSize = 60;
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
    int row = 0;     // grid row: 10..19 on the board, 0..9 while waiting above it
    int offsetX = 0; // only the level-complete shake uses it
    int offsetY = 0; // from the board's top edge; negative above the board
    int digit = 0;
    int state = kCleared;
    bool target = false;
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
    // Where a block rests in its cell, in offset units.
    static int RestingOffsetY(int row) { return (row - kTopRow) * kCellSize; }
    static int RestingOffsetX(int column) { return column * kCellSize; }

    // The selected blocks' digits in click order.
    std::u16string SelectedDigits() const;
    // Every cell of rows 10..19 holds a block and every block stands in the cell the grid gives it.
    bool IsFull() const;
};

} // namespace tallix::chain
