// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/screen/ChainAnimator.h"

namespace tallix::chain {

namespace {

// Blocks speed up for their first few moves and slow down over the last stretch above their cell.
constexpr int kAcceleratingMoves = 5;
constexpr int kBrakingDistance = 15;

int StepToward(int value, int goal)
{
    return value < goal ? value + 1 : value > goal ? value - 1 : value;
}

} // namespace

BlockPosition ChainAnimator::Position(const ChainBoard& board, int index) const
{
    if (m_animating)
        return m_positions[index];
    const ChainBlock& block = board.blocks[index];
    return CellPosition(block.column, block.row);
}

void ChainAnimator::Settle()
{
    m_animating = false;
    m_fallers.clear();
    m_landing.clear();
}

void ChainAnimator::PlaceAtCells(const ChainBoard& board)
{
    for (int index = 0; index < kBlockCount; ++index) {
        const ChainBlock& block = board.blocks[index];
        m_homes[index] = CellPosition(block.column, block.row);
    }
    m_positions = m_homes;
    m_animating = true;
}

void ChainAnimator::StartFall(const ChainBoard& board, const std::vector<ChainMove>& moves,
                              const std::vector<int>& landing)
{
    PlaceAtCells(board);
    m_fallers.clear();
    for (const ChainMove& move : moves) {
        m_positions[move.block] = CellPosition(move.column, move.fromRow);
        const int below = move.toRow < kBottomRow ? board.grid[move.column][move.toRow + 1] : kNoBlock;
        m_fallers.push_back(Faller{move.block, below});
    }
    m_landing = landing;
}

bool ChainAnimator::FallFrame()
{
    // The lists run from the bottom of each column up; walking them backwards, a block moves
    // before the one it stands on has moved in this frame.
    bool moved = false;
    for (auto faller = m_fallers.rbegin(); faller != m_fallers.rend(); ++faller) {
        BlockPosition& position = m_positions[faller->block];
        const int rest = m_homes[faller->block].y;
        if (position.y >= rest)
            continue;
        const int floor =
            faller->below != kNoBlock ? m_positions[faller->below].y : CellPosition(0, kBottomRow + 1).y;
        if (position.y + kCellSize >= floor)
            continue;
        position.y += faller->speed;
        ++faller->moves;
        if (faller->moves <= kAcceleratingMoves)
            ++faller->speed;
        else if (rest - position.y <= kBrakingDistance)
            --faller->speed;
        // Held up behind a slower block, a block could brake too early or too late; it still ends
        // in its cell.
        if (position.y > rest)
            position.y = rest;
        if (faller->speed < 1 && position.y < rest)
            faller->speed = 1;
        moved = true;
    }
    return moved;
}

int ChainAnimator::LandingBlock() const
{
    for (const int index : m_landing) {
        if (m_positions[index].y + 1 == m_homes[index].y)
            return index;
    }
    return kNoBlock;
}

void ChainAnimator::StartShake(const ChainBoard& board)
{
    Settle();
    PlaceAtCells(board);
}

void ChainAnimator::ShakeBlock(int index, int dx, int dy)
{
    if (index < 0 || index >= kBlockCount)
        return;
    m_positions[index].x += dx;
    m_positions[index].y += dy;
}

bool ChainAnimator::StepBlocksHome()
{
    bool moved = false;
    for (int index = 0; index < kBlockCount; ++index) {
        BlockPosition& position = m_positions[index];
        const BlockPosition step{StepToward(position.x, m_homes[index].x),
                                 StepToward(position.y, m_homes[index].y)};
        moved = moved || step != position;
        position = step;
    }
    return moved;
}

} // namespace tallix::chain
