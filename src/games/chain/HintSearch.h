#pragma once

// The hint search of the multiplication chain game: it looks for blocks that spell a x b = c in
// selection order and scores each find by the life it would bring. It works on a copy of the
// board, so the board, its selection and its digits stay as they were.

#include "games/chain/ChainBoard.h"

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

} // namespace tallix::chain
