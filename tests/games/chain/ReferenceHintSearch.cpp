// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "ReferenceHintSearch.h"

#include "games/chain/MultiplicationEquation.h"

#include <algorithm>
#include <cstdlib>

namespace tallix::chain::test {

namespace {

// In a pattern this character is a position any block may fill: WindowHoldsPattern leaves it out
// of its counts, and ExtendWithinWindow fills it only from cells next to a block already selected.
constexpr char kAnyDigit = 'N';
// Eight positions, a zero at each end and six free ones between; both offsets stay below 8, so the
// walk in TryZeroPair selects at most seven blocks and the last zero is still left to place.
constexpr const char* kZeroPairPattern = "0NNNNNN0";
// Once a zero pair has found this much, nothing it could still find is worth the wait.
constexpr int kZeroPairEnough = 64;
// The target products stop at the first find worth more than this.
constexpr int kTargetProductsEnough = 20;

// Both factors and their product run together, so (3, 4) gives "3412" and (1, 12) gives "11212";
// the pattern's length sets the size of the search window.
std::string ProductPattern(int a, int b)
{
    return std::to_string(a) + std::to_string(b) + std::to_string(a * b);
}

int Cell(int column, int row)
{
    return column * kGridRows + row;
}

} // namespace

HintResult FindHintByReference(const ChainBoard& board)
{
    return ReferenceHintSearch(board).Run();
}

// m_board is a copy, so selecting and unselecting while searching leaves the caller's board as it
// was.
ReferenceHintSearch::ReferenceHintSearch(const ChainBoard& board) : m_board(board)
{
    // The search builds its selections from nothing; what the pupil had selected rests again.
    for (int i = 0; i < m_board.selection.count; ++i)
        m_board.blocks[m_board.selection.blocks[i]].state = kResting;
    m_board.selection.Clear();
}

HintResult ReferenceHintSearch::Run()
{
    m_bestScore = kNoScore;
    m_best.Clear();

    TryZeroPair();
    // Cells are tried column by column, top to bottom; only a strictly higher score replaces the
    // best, so a tie keeps the earliest find in this order.
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row)
            TryProductsAt(column, row);
    }
    // Fallback when no find scored above zero: first the cells around the first target, then
    // products that start on a target.
    if (m_bestScore <= 0) {
        int first = kNoBlock;
        for (int index = 0; index < kBlockCount && first == kNoBlock; ++index) {
            if (m_board.blocks[index].target)
                first = index;
        }
        if (first != kNoBlock) {
            // Near the first target any find will do, even one worth less than what was found so far.
            m_bestScore = kNoScore;
            const ChainBlock& target = m_board.blocks[first];
            // A 5 x 5 square centred on the target, clipped to the board's columns and to rows
            // kTopRow to kBottomRow.
            for (int column = std::max(0, target.column - 2);
                 column <= std::min(kColumns - 1, target.column + 2); ++column) {
                for (int row = std::max(kTopRow, target.row - 2); row <= std::min(kBottomRow, target.row + 2);
                     ++row)
                    TryProductsAt(column, row);
            }
            if (m_bestScore <= 0)
                TryTargetProducts();
        }
    }

    HintResult result;
    result.blocks.assign(m_best.blocks.begin(), m_best.blocks.begin() + m_best.count);
    result.score = m_bestScore;
    return result;
}

void ReferenceHintSearch::TryZeroPair()
{
    // p and q become the first two zeros in column-major order; any further zero is never
    // considered.
    int p = kNoBlock;
    int q = kNoBlock;
    for (int column = 0; column < kColumns && q == kNoBlock; ++column) {
        for (int row = kTopRow; row <= kBottomRow && q == kNoBlock; ++row) {
            const int block = m_board.grid[column][row];
            if (block == kNoBlock || m_board.blocks[block].digit != 0)
                continue;
            (p == kNoBlock ? p : q) = block;
        }
    }
    if (q == kNoBlock)
        return;
    const ChainBlock& from = m_board.blocks[p];
    const ChainBlock& to = m_board.blocks[q];
    // For example, dc = 3 and dr = 2 give 9 - 4 = 5 and pass; dc = 2, dr = 0 gives 4 and dc = 3,
    // dr = 3 gives 0, and both are rejected.
    const int dc = from.column - to.column;
    const int dr = from.row - to.row;
    // The difference of squares, not the sum: the pair must lie further apart across than down.
    if (dc * dc - dr * dr <= 4 || std::abs(dc) >= 8 || std::abs(dr) >= 8)
        return;

    std::vector<int> walk;
    int column = from.column;
    int row = from.row;
    // Steps diagonally until one coordinate matches, then straight on; the loop stops before `to`,
    // so the second zero must be found by the pattern's last '0'.
    while (column != to.column || row != to.row) {
        const int block = m_board.grid[column][row];
        // Empty cells and blocks not at rest are passed over, so the walk can hold fewer blocks
        // than it took steps.
        if (block != kNoBlock && m_board.blocks[block].state == kResting) {
            Select(block);
            walk.push_back(block);
        }
        if (column != to.column)
            column += to.column > column ? 1 : -1;
        if (row != to.row)
            row += to.row > row ? 1 : -1;
    }
    m_pattern = kZeroPairPattern;
    // The walked blocks stand for the pattern's first positions, and the window is centred on the
    // second zero.
    ExtendHintPath(static_cast<int>(walk.size()), to.column, to.row);
    // Reverse order, because Unselect removes the selection's last entry.
    for (auto it = walk.rbegin(); it != walk.rend(); ++it)
        Unselect(*it);
}

void ReferenceHintSearch::TryProductsAt(int column, int row)
{
    const int block = m_board.grid[column][row];
    if (block == kNoBlock)
        return;
    const int a = m_board.blocks[block].digit;
    // Zero never starts a product; b starting at a tries each pair of one-digit factors once,
    // smaller first: 3 × 4 but not 4 × 3.
    if (a < 1 || a > 9)
        return;
    for (int b = a; b <= 9; ++b)
        TryPatternFrom(column, row, ProductPattern(a, b));
}

bool ReferenceHintSearch::TryTargetProducts()
{
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row) {
            const int block = m_board.grid[column][row];
            if (block == kNoBlock || !m_board.blocks[block].target)
                continue;
            const int h = m_board.blocks[block].digit;
            if (h < 1 || h > 9)
                continue;
            // Two-digit factors whose first digit is at least h: for h = 3 that is 31 to 99,
            // starting with "3" + "31" + "93" = "33193".
            for (int b = 10 * h + 1; b <= 99; ++b) {
                TryPatternFrom(column, row, ProductPattern(h, b));
                // Ends the whole scan at the first find scoring above kTargetProductsEnough, so
                // later targets are not tried.
                if (m_bestScore > kTargetProductsEnough)
                    return true;
            }
        }
    }
    return false;
}

void ReferenceHintSearch::TryPatternFrom(int column, int row, const std::string& pattern)
{
    // Callers have already checked that the cell holds a block; this line relies on it.
    const int block = m_board.grid[column][row];
    if (m_board.blocks[block].state != kResting)
        return;
    m_pattern = pattern;
    Select(block);
    // Depth 1: the pattern's position 0 is the block just selected.
    ExtendHintPath(1, column, row);
    Unselect(block);
}

void ReferenceHintSearch::ExtendHintPath(int depth, int col0, int row0)
{
    // Only the zero pair's pattern starts with '0', since every product pattern starts with a
    // factor from 1 to 9.
    if (m_pattern.front() == '0' && m_bestScore > kZeroPairEnough)
        return;
    const int m = static_cast<int>(m_pattern.size());
    // A chain of m blocks reaches at most m - 1 cells from its start: "3412" started at column 2
    // looks at columns 0 to 5.
    m_colLow = std::max(0, col0 - m + 1);
    m_colHigh = std::min(kColumns - 1, col0 + m - 1);
    m_rowLow = std::max(kTopRow, row0 - m + 1);
    m_rowHigh = std::min(kBottomRow, row0 + m - 1);
    // Refilled on every call; each list keeps column-major order, which sets the order in which
    // cells are tried.
    for (auto& cells : m_cellsByDigit)
        cells.clear();
    for (int column = m_colLow; column <= m_colHigh; ++column) {
        for (int row = m_rowLow; row <= m_rowHigh; ++row) {
            const int block = m_board.grid[column][row];
            if (block != kNoBlock)
                m_cellsByDigit[m_board.blocks[block].digit].push_back(Cell(column, row));
        }
    }
    // The window and its blocks stay the same all the way down, so one count decides for every depth.
    if (!WindowHoldsPattern())
        return;
    ExtendWithinWindow(depth);
}

bool ReferenceHintSearch::WindowHoldsPattern() const
{
    // "3412" needs one each of 3, 4, 1 and 2, the zero-pair pattern two zeros; the counts include
    // blocks already selected.
    std::array<int, 10> needed{};
    for (const char ch : m_pattern) {
        if (ch != kAnyDigit)
            ++needed[ch - '0'];
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (static_cast<int>(m_cellsByDigit[digit].size()) < needed[digit])
            return false;
    }
    return true;
}

void ReferenceHintSearch::ExtendWithinWindow(int depth)
{
    if (m_pattern.front() == '0' && m_bestScore > kZeroPairEnough)
        return;
    // depth is the index of the next position to fill; the selection already holds one block for
    // each earlier position.
    const int last = static_cast<int>(m_pattern.size()) - 1;
    const auto tryCell = [&](int column, int row) {
        const int block = m_board.grid[column][row];
        if (block == kNoBlock || m_board.blocks[block].state != kResting)
            return;
        Select(block);
        if (depth < last) {
            ExtendWithinWindow(depth + 1);
        } else {
            int targets = 0;
            for (int i = 0; i < m_board.selection.count; ++i)
                targets += m_board.blocks[m_board.selection.blocks[i]].target ? 1 : 0;
            const int score = SelectionScore(m_board.selection.count, targets);
            // Only a better score needs the (dearer) connectivity test.
            if (score > m_bestScore && IsSelectionConnected(m_board, m_board.selection)) {
                m_bestScore = score;
                m_best = m_board.selection;
            }
        }
        Unselect(block);
    };

    const char ch = m_pattern[depth];
    if (ch != kAnyDigit) {
        // A fixed digit takes any window cell holding it, adjacent or not; connection is tested
        // only once the selection is whole.
        const std::vector<int>& cells = m_cellsByDigit[ch - '0'];
        for (std::size_t i = 0; i < cells.size(); ++i)
            tryCell(cells[i] / kGridRows, cells[i] % kGridRows);
        return;
    }
    // Only cells next to a selected block qualify; the selection's surroundings bound the scan
    // without changing its order.
    int colLow = kColumns, colHigh = -1, rowLow = kGridRows, rowHigh = -1;
    // The selection's bounding box widened by one cell, then clipped to the window: blocks in
    // columns 4 and 6 give columns 3 to 7.
    for (int i = 0; i < m_board.selection.count; ++i) {
        const ChainBlock& selected = m_board.blocks[m_board.selection.blocks[i]];
        colLow = std::min(colLow, selected.column - 1);
        colHigh = std::max(colHigh, selected.column + 1);
        rowLow = std::min(rowLow, selected.row - 1);
        rowHigh = std::max(rowHigh, selected.row + 1);
    }
    colLow = std::max(colLow, m_colLow);
    colHigh = std::min(colHigh, m_colHigh);
    rowLow = std::max(rowLow, m_rowLow);
    rowHigh = std::min(rowHigh, m_rowHigh);
    for (int column = colLow; column <= colHigh; ++column) {
        for (int row = rowLow; row <= rowHigh; ++row) {
            // Above zero means some selected block lies in this cell's 3 x 3 square; tryCell still
            // skips the cell if its own block is selected.
            if (m_selectedAround[column][row] > 0)
                tryCell(column, row);
        }
    }
}

void ReferenceHintSearch::Select(int block)
{
    ChainBlock& b = m_board.blocks[block];
    b.state = kSelected;
    m_board.selection.Append(block);
    for (int column = std::max(0, b.column - 1); column <= std::min(kColumns - 1, b.column + 1); ++column) {
        for (int row = std::max(kTopRow, b.row - 1); row <= std::min(kBottomRow, b.row + 1); ++row)
            ++m_selectedAround[column][row];
    }
}

void ReferenceHintSearch::Unselect(int block)
{
    // The exact inverse of Select; calls must come in reverse order of Select, since RemoveLast
    // drops the block appended last.
    ChainBlock& b = m_board.blocks[block];
    b.state = kResting;
    m_board.selection.RemoveLast();
    for (int column = std::max(0, b.column - 1); column <= std::min(kColumns - 1, b.column + 1); ++column) {
        for (int row = std::max(kTopRow, b.row - 1); row <= std::min(kBottomRow, b.row + 1); ++row)
            --m_selectedAround[column][row];
    }
}

} // namespace tallix::chain::test
