// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/HintSearch.h"

#include "games/chain/MultiplicationEquation.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace tallix::chain {

namespace {

constexpr char kAnyDigit = 'N';
constexpr const char* kZeroPairPattern = "0NNNNNN0";
// Once a zero pair has found this much, nothing it could still find is worth the wait.
constexpr int kZeroPairEnough = 64;
// The target products stop at the first find worth more than this.
constexpr int kTargetProductsEnough = 20;

std::string ProductPattern(int a, int b)
{
    return std::to_string(a) + std::to_string(b) + std::to_string(a * b);
}

int Cell(int column, int row)
{
    return column * kGridRows + row;
}

// Further than any two cells of the board lie apart.
constexpr int kFar = kColumns + kGridRows;

int KingDistance(const ChainBlock& a, const ChainBlock& b)
{
    return std::max(std::abs(a.column - b.column), std::abs(a.row - b.row));
}

} // namespace

HintResult FindHint(const ChainBoard& board)
{
    return HintSearch(board).Run();
}

bool SameHintInput(const ChainBoard& a, const ChainBoard& b)
{
    const auto usable = [](const ChainBlock& block) {
        return block.state == kResting || block.state == kSelected;
    };
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row) {
            const int block = a.grid[column][row];
            if (block != b.grid[column][row])
                return false;
            if (block == kNoBlock)
                continue;
            const ChainBlock& x = a.blocks[block];
            const ChainBlock& y = b.blocks[block];
            if (x.digit != y.digit || usable(x) != usable(y) || x.column != y.column || x.row != y.row)
                return false;
        }
    }
    // The search starts again near the first target, wherever that block is.
    for (int index = 0; index < kBlockCount; ++index) {
        const ChainBlock& x = a.blocks[index];
        const ChainBlock& y = b.blocks[index];
        if (x.target != y.target || (x.target && (x.column != y.column || x.row != y.row)))
            return false;
    }
    return true;
}

HintSearch::HintSearch(const ChainBoard& board) : m_board(board)
{
    // The search builds its selections from nothing; what the pupil had selected rests again.
    for (int i = 0; i < m_board.selection.count; ++i)
        m_board.blocks[m_board.selection.blocks[i]].state = kResting;
    m_board.selection.Clear();

    std::array<std::vector<int>, 10> resting;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row) {
            const int block = m_board.grid[column][row];
            if (block == kNoBlock || m_board.blocks[block].state != kResting)
                continue;
            resting[m_board.blocks[block].digit].push_back(block);
            if (m_board.blocks[block].target) {
                m_targetDigits |= 1u << m_board.blocks[block].digit;
                m_targetBlocks.push_back(block);
            }
        }
    }
    for (int digit = 0; digit < 10; ++digit) {
        m_nearestOther[digit].fill(kFar);
        for (int column = 0; column < kColumns; ++column) {
            for (int row = kTopRow; row <= kBottomRow; ++row) {
                ChainBlock here;
                here.column = column;
                here.row = row;
                int& nearest = m_nearestOther[digit][Cell(column, row)];
                for (const int block : resting[digit]) {
                    const ChainBlock& other = m_board.blocks[block];
                    if (other.column != column || other.row != row)
                        nearest = std::min(nearest, KingDistance(here, other));
                }
            }
        }
    }
}

HintResult HintSearch::Run()
{
    m_bestScore = kNoScore;
    m_best.Clear();

    TryZeroPair();
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row)
            TryProductsAt(column, row);
    }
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

void HintSearch::TryZeroPair()
{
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
    const int dc = from.column - to.column;
    const int dr = from.row - to.row;
    // The difference of squares, not the sum: the pair must lie further apart across than down.
    if (dc * dc - dr * dr <= 4 || std::abs(dc) >= 8 || std::abs(dr) >= 8)
        return;

    std::vector<int> walk;
    int column = from.column;
    int row = from.row;
    while (column != to.column || row != to.row) {
        const int block = m_board.grid[column][row];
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
    ExtendHintPath(static_cast<int>(walk.size()), to.column, to.row);
    for (auto it = walk.rbegin(); it != walk.rend(); ++it)
        Unselect(*it);
}

void HintSearch::TryProductsAt(int column, int row)
{
    const int block = m_board.grid[column][row];
    if (block == kNoBlock)
        return;
    const int a = m_board.blocks[block].digit;
    if (a < 1 || a > 9)
        return;
    for (int b = a; b <= 9; ++b)
        TryPatternFrom(column, row, ProductPattern(a, b));
}

bool HintSearch::TryTargetProducts()
{
    for (int column = 0; column < kColumns; ++column) {
        for (int row = kTopRow; row <= kBottomRow; ++row) {
            const int block = m_board.grid[column][row];
            if (block == kNoBlock || !m_board.blocks[block].target)
                continue;
            const int h = m_board.blocks[block].digit;
            if (h < 1 || h > 9)
                continue;
            for (int b = 10 * h + 1; b <= 99; ++b) {
                TryPatternFrom(column, row, ProductPattern(h, b));
                if (m_bestScore > kTargetProductsEnough)
                    return true;
            }
        }
    }
    return false;
}

void HintSearch::TryPatternFrom(int column, int row, const std::string& pattern)
{
    const int block = m_board.grid[column][row];
    if (m_board.blocks[block].state != kResting)
        return;
    m_pattern = pattern;
    Select(block);
    ExtendHintPath(1, column, row);
    Unselect(block);
}

void HintSearch::ExtendHintPath(int depth, int col0, int row0)
{
    if (m_pattern.front() == '0' && m_bestScore > kZeroPairEnough)
        return;
    const int m = static_cast<int>(m_pattern.size());
    m_colLow = std::max(0, col0 - m + 1);
    m_colHigh = std::min(kColumns - 1, col0 + m - 1);
    m_rowLow = std::max(kTopRow, row0 - m + 1);
    m_rowHigh = std::min(kBottomRow, row0 + m - 1);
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
    // Steps of one digit can take the same blocks in any order, and every order scores and
    // connects alike. The first order the scan meets takes them in scan order, and a later one
    // can never beat it, so only that one is tried. Steps of any digit depend on what is already
    // selected, so a pattern with them keeps every order.
    m_sameDigitBefore.fill(-1);
    if (m_pattern.find(kAnyDigit) == std::string::npos) {
        for (int i = depth; i < m; ++i) {
            for (int j = depth; j < i; ++j) {
                if (m_pattern[j] == m_pattern[i])
                    m_sameDigitBefore[i] = j;
            }
        }
    }
    ExtendWithinWindow(depth);
}

bool HintSearch::WindowHoldsPattern() const
{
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

void HintSearch::ExtendWithinWindow(int depth)
{
    if (m_pattern.front() == '0' && m_bestScore > kZeroPairEnough)
        return;
    const int last = static_cast<int>(m_pattern.size()) - 1;
    // The blocks from this step on join the selection through one another, so this one lies
    // within as many king's moves of a selected block as there are steps left with it.
    const int stepsLeft = last - depth + 1;
    const auto tryCell = [&](int column, int row) {
        const int block = m_board.grid[column][row];
        if (block == kNoBlock || m_board.blocks[block].state != kResting ||
            !WithinReach(m_board.blocks[block], stepsLeft))
            return;
        Select(block);
        if (depth < last) {
            if (MayStillImprove(depth + 1))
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
        const std::vector<int>& cells = m_cellsByDigit[ch - '0'];
        const int before = m_sameDigitBefore[depth];
        for (int i = before < 0 ? 0 : m_takenIndex[before] + 1; i < static_cast<int>(cells.size()); ++i) {
            m_takenIndex[depth] = i;
            tryCell(cells[i] / kGridRows, cells[i] % kGridRows);
        }
        return;
    }
    // Only cells next to a selected block qualify; the selection's surroundings bound the scan
    // without changing its order.
    int colLow = kColumns, colHigh = -1, rowLow = kGridRows, rowHigh = -1;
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
            if (m_selectedAround[column][row] > 0)
                tryCell(column, row);
        }
    }
}

bool HintSearch::MayStillImprove(int depth) const
{
    const int length = static_cast<int>(m_pattern.size());
    const int remaining = length - depth;
    const ChainSelection& selection = m_board.selection;

    // The blocks still to come must reach every digit the pattern still needs and join the
    // selection's separate groups; each such demand alone bounds how many are needed.
    unsigned digitsToCome = 0;
    int targetSteps = 0;
    for (int i = depth; i < length; ++i) {
        const char ch = m_pattern[i];
        const unsigned digits = ch == kAnyDigit ? 0x3FFu : 1u << (ch - '0');
        if ((m_targetDigits & digits) != 0)
            ++targetSteps;
        if (ch == kAnyDigit || (digitsToCome & digits) != 0) {
            digitsToCome |= digits;
            continue;
        }
        digitsToCome |= digits;
        const auto& nearest = m_nearestOther[ch - '0'];
        int reach = kFar;
        for (int k = 0; k < selection.count; ++k) {
            const ChainBlock& selected = m_board.blocks[selection.blocks[k]];
            reach = std::min(reach, nearest[Cell(selected.column, selected.row)]);
        }
        if (reach > remaining)
            return false;
    }
    if (ExtraBlocksToConnect() > remaining)
        return false;

    // The score grows with the targets for any length, so a find can only beat the best with
    // enough targets still to come: for steps that can take one, among the window's unselected
    // targets within reach.
    int targetsWanted = 0;
    while (targetsWanted <= targetSteps &&
           SelectionScore(length, m_selectedTargets + targetsWanted) <= m_bestScore)
        ++targetsWanted;
    if (targetsWanted > targetSteps)
        return false;
    int targetsInReach = 0;
    for (std::size_t i = 0; i < m_targetBlocks.size() && targetsInReach < targetsWanted; ++i) {
        const ChainBlock& target = m_board.blocks[m_targetBlocks[i]];
        if (target.state == kResting && (digitsToCome >> target.digit & 1u) != 0 &&
            target.column >= m_colLow && target.column <= m_colHigh && target.row >= m_rowLow &&
            target.row <= m_rowHigh && WithinReach(target, remaining))
            ++targetsInReach;
    }
    return targetsInReach >= targetsWanted;
}

bool HintSearch::WithinReach(const ChainBlock& block, int moves) const
{
    if (m_board.selection.count == 0)
        return true;
    for (int k = 0; k < m_board.selection.count; ++k) {
        if (KingDistance(block, m_board.blocks[m_board.selection.blocks[k]]) <= moves)
            return true;
    }
    return false;
}

int HintSearch::ExtraBlocksToConnect() const
{
    const ChainSelection& selection = m_board.selection;
    const int count = selection.count;
    if (count == 0)
        return 0;
    std::array<const ChainBlock*, kMaxSelection> selected{};
    unsigned columns = 0;
    unsigned rows = 0;
    for (int i = 0; i < count; ++i) {
        selected[i] = &m_board.blocks[selection.blocks[i]];
        columns |= 1u << selected[i]->column;
        rows |= 1u << selected[i]->row;
    }
    // A connected selection covers every column and every row between its outermost ones, so
    // each column or row it skips needs a block of its own.
    const auto skipped = [](unsigned lines) {
        return std::bit_width(lines) - std::countr_zero(lines) - std::popcount(lines);
    };
    const int lineGaps = std::max(skipped(columns), skipped(rows));

    // Groups of touching blocks, as bit sets of selection places.
    std::array<unsigned, kMaxSelection> touching{};
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (KingDistance(*selected[i], *selected[j]) <= 1) {
                touching[i] |= 1u << j;
                touching[j] |= 1u << i;
            }
        }
    }
    std::array<unsigned, kMaxSelection> members{};
    int groups = 0;
    unsigned unassigned = (1u << count) - 1;
    while (unassigned != 0) {
        unsigned group = 1u << std::countr_zero(unassigned);
        unsigned frontier = group;
        while (frontier != 0) {
            const int i = std::countr_zero(frontier);
            frontier &= frontier - 1;
            const unsigned added = touching[i] & ~group;
            group |= added;
            frontier |= added;
        }
        unassigned &= ~group;
        members[groups++] = group;
    }
    if (groups == 1)
        return lineGaps;

    std::array<std::array<int, kMaxSelection>, kMaxSelection> apart{};
    for (int g = 0; g < groups; ++g) {
        for (int h = g + 1; h < groups; ++h) {
            int d = kFar;
            for (unsigned a = members[g]; a != 0; a &= a - 1) {
                for (unsigned b = members[h]; b != 0; b &= b - 1)
                    d = std::min(
                        d, KingDistance(*selected[std::countr_zero(a)], *selected[std::countr_zero(b)]));
            }
            apart[g][h] = apart[h][g] = d;
        }
    }
    // Each group reaches its nearest other group only through unselected blocks, at least one
    // fewer than the moves between them.
    int needed = lineGaps;
    for (int g = 0; g < groups; ++g) {
        int nearest = kFar;
        for (int h = 0; h < groups; ++h) {
            if (h != g)
                nearest = std::min(nearest, apart[g][h]);
        }
        needed = std::max(needed, nearest - 1);
    }
    if (groups == 2)
        return needed;
    // The groups and the n blocks that join them form a tree of groups + n - 1 single moves, and
    // a shortest tree spanning only the groups is at most 2 (1 - 1 / groups) times as long as
    // any tree joining them through other cells.
    std::array<int, kMaxSelection> linkCost{};
    std::array<bool, kMaxSelection> linked{};
    linkCost.fill(kFar);
    linkCost[0] = 0;
    int spanning = 0;
    for (int step = 0; step < groups; ++step) {
        int next = -1;
        for (int g = 0; g < groups; ++g) {
            if (!linked[g] && (next < 0 || linkCost[g] < linkCost[next]))
                next = g;
        }
        linked[next] = true;
        spanning += linkCost[next];
        for (int g = 0; g < groups; ++g)
            linkCost[g] = std::min(linkCost[g], apart[next][g]);
    }
    // spanning <= 2 (1 - 1/k) (k + n - 1)  <=>  n >= spanning k / (2 (k - 1)) - k + 1.
    const int k = groups;
    const int bySpanning = (spanning * k + 2 * (k - 1) - 1) / (2 * (k - 1)) - k + 1;
    return std::max(needed, bySpanning);
}

void HintSearch::Select(int block)
{
    ChainBlock& b = m_board.blocks[block];
    m_selectedTargets += b.target ? 1 : 0;
    b.state = kSelected;
    m_board.selection.Append(block);
    for (int column = std::max(0, b.column - 1); column <= std::min(kColumns - 1, b.column + 1); ++column) {
        for (int row = std::max(kTopRow, b.row - 1); row <= std::min(kBottomRow, b.row + 1); ++row)
            ++m_selectedAround[column][row];
    }
}

void HintSearch::Unselect(int block)
{
    ChainBlock& b = m_board.blocks[block];
    m_selectedTargets -= b.target ? 1 : 0;
    b.state = kResting;
    m_board.selection.RemoveLast();
    for (int column = std::max(0, b.column - 1); column <= std::min(kColumns - 1, b.column + 1); ++column) {
        for (int row = std::max(kTopRow, b.row - 1); row <= std::min(kBottomRow, b.row + 1); ++row)
            --m_selectedAround[column][row];
    }
}

} // namespace tallix::chain
