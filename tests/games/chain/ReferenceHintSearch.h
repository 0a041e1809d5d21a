// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A plain version of the chain game's hint search: the same steps in the same order, but every
// assignment of window cells to a pattern's digits is completed and only then tested for score
// and connection. Tests hold the real search to its results; on crowded boards it takes seconds.

#include "games/chain/ChainBoard.h"
#include "games/chain/HintSearch.h"

#include <string>
#include <vector>

namespace tallix::chain::test {

HintResult FindHintByReference(const ChainBoard& board);

class ReferenceHintSearch
{
public:
    explicit ReferenceHintSearch(const ChainBoard& board);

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

    ChainBoard m_board; // blocks are selected and unselected here while searching
    std::string m_pattern;
    int m_bestScore = kNoScore;
    ChainSelection m_best;

    // The window of the current top-level call and its cells by digit, in scan order.
    int m_colLow = 0, m_colHigh = 0, m_rowLow = 0, m_rowHigh = 0;
    std::array<std::vector<int>, 10> m_cellsByDigit; // cell = column * kGridRows + row
    // Selected blocks in each cell's 3 x 3 square.
    std::array<std::array<int, kGridRows>, kColumns> m_selectedAround{};
};

} // namespace tallix::chain::test
