// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The hint search of the multiplication chain game: it looks for blocks that spell a x b = c in
// selection order and scores each find by the life it would bring. It works on a copy of the
// board, so the board, its selection and its digits stay as they were.
//
// FindHint is a pure function of the board it is given: it reads nothing else, keeps nothing
// between calls and shares no mutable state, so calls on different threads never meet. A screen
// that must not wait for it copies the game's board (ChainBoard is a plain value), runs FindHint
// on that copy on a worker thread, and applies the result only while SameHintInput(copy, board)
// still holds: the blocks of a result are indices into the copy, and they name the same blocks,
// with the same hint, on every board equal to it in what the search reads.

#include "games/chain/ChainBoard.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tallix::chain {

inline constexpr int kNoScore = -10000;

struct HintResult
{
    std::vector<int> blocks; // 0..8 block indices in selection order
    int score = kNoScore;    // the search's best score when it ended
};

HintResult FindHint(const ChainBoard& board);

// True when the search reads the same on both boards, so that both give the same hint: the same
// block in every visible cell, each with the same digit and whether it may be selected (resting
// or selected; the pupil's selection itself is ignored), and the same targets in the same cells.
bool SameHintInput(const ChainBoard& a, const ChainBoard& b);

class HintSearch
{
public:
    explicit HintSearch(const ChainBoard& board);

    HintResult Run();

private:
    // Steps of the search, in the order it tries them.
    void TryZeroPair();
    void TryProductsAt(int column, int row);
    bool TryTargetProducts(); // true when the search may end

    // Selects the cell's block, extends the path from it with `pattern`, and unselects it.
    void TryPatternFrom(int column, int row, const std::string& pattern);
    void ExtendHintPath(int depth, int col0, int row0);
    void ExtendWithinWindow(int depth);

    void Select(int block);
    void Unselect(int block);
    bool WindowHoldsPattern() const;
    // False when no way of completing the current selection with the rest of the pattern can
    // beat the best score: too few targets could join it, or it cannot end up connected.
    bool MayStillImprove(int depth) const;
    int ExtraBlocksToConnect() const;
    bool WithinReach(const ChainBlock& block, int moves) const;

    ChainBoard m_board; // blocks are selected and unselected here while searching
    std::string m_pattern;
    int m_bestScore = kNoScore;
    ChainSelection m_best;

    // The window of the current top-level call and its cells by digit, in scan order.
    int m_colLow = 0, m_colHigh = 0, m_rowLow = 0, m_rowHigh = 0;
    std::array<std::vector<int>, 10> m_cellsByDigit; // cell = column * kGridRows + row
    // For each step, the last earlier step of the same digit whose blocks it follows in scan
    // order (-1 for none), and the index in m_cellsByDigit each step has taken.
    std::array<int, kMaxSelection> m_sameDigitBefore{};
    std::array<int, kMaxSelection> m_takenIndex{};
    // Selected blocks in each cell's 3 x 3 square.
    std::array<std::array<int, kGridRows>, kColumns> m_selectedAround{};
    int m_selectedTargets = 0;

    // For each digit and cell, the distance in king's moves to the nearest other resting block of
    // that digit (kFar when there is none): how far a selection must still reach for that digit.
    std::array<std::array<int, static_cast<std::size_t>(kColumns* kGridRows)>, 10> m_nearestOther{};
    // Bit d: some resting block of digit d is a target.
    unsigned m_targetDigits = 0;
    std::vector<int> m_targetBlocks; // the resting targets, in scan order
};

} // namespace tallix::chain
