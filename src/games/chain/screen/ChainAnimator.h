// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// How the chain game's blocks move on the screen, in pixels of the board from its top left corner
// (kCellSize to a cell, negative above the board): the fall after a clear and the level-complete
// shake with the blocks' way home. The game moves a block from cell to cell at once; the animator
// carries it there frame by frame, and the screen sets the pace. While nothing moves, every block
// shows at its cell.

#include "games/chain/ChainBoard.h"

#include <array>
#include <vector>

namespace tallix::chain {

struct BlockPosition
{
    int x = 0;
    int y = 0;

    bool operator==(const BlockPosition&) const = default;
};

class ChainAnimator
{
public:
    static constexpr int kCellSize = 60;

    // Where a block standing in a grid cell shows.
    static BlockPosition CellPosition(int column, int row)
    {
        return {column * kCellSize, (row - kTopRow) * kCellSize};
    }

    // Where block `index` shows: where an animation has carried it, or else at its cell on `board`.
    BlockPosition Position(const ChainBoard& board, int index) const;
    bool IsAnimating() const { return m_animating; }
    // Ends whatever animation runs: every block shows at its cell again.
    void Settle();

    // ---- the fall ----

    // The game has just moved blocks down `board` by `moves`: each of them starts from the cell
    // it left. `landing` holds the blocks whose landing is heard.
    void StartFall(const ChainBoard& board, const std::vector<ChainMove>& moves,
                   const std::vector<int>& landing);
    // One frame of the falling blocks; false when no block moved.
    bool FallFrame();
    // The first block of the landing list that is one pixel above its cell after the last frame,
    // or kNoBlock.
    int LandingBlock() const;

    // ---- the level-complete shake ----

    // Every block of `board` stands at its cell, ready to be shaken.
    void StartShake(const ChainBoard& board);
    void ShakeBlock(int index, int dx, int dy);
    // Every block steps one pixel toward its cell, across and down; false when none moved.
    bool StepBlocksHome();

private:
    // A falling block, the block it must not overtake (kNoBlock above the board's floor), and
    // how fast and how often it has moved.
    struct Faller
    {
        int block = kNoBlock;
        int below = kNoBlock;
        int speed = 1;
        int moves = 0;
    };

    void PlaceAtCells(const ChainBoard& board);

    bool m_animating = false;
    std::array<BlockPosition, kBlockCount> m_positions{};
    std::array<BlockPosition, kBlockCount> m_homes{};
    std::vector<Faller> m_fallers;
    std::vector<int> m_landing;
};

} // namespace tallix::chain
