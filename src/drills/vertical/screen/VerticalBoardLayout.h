// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where the board's cells stand on the drill screen: a grid of 40-pixel squares from (10, 9).
// An input box is one pixel smaller than its square on every side, a rule is one pixel high
// across the middle of its row, and the division bracket's rule runs near the top of the
// dividend's row. Kept free of Qt so that the command-line tool prints the same rectangles.

#include "drills/vertical/VerticalBoard.h"

#include <optional>

namespace tallix::vertical {

// Inclusive left/top, exclusive right/bottom, in client pixels.
struct CellRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const CellRect&) const = default;
};

class VerticalBoardLayout
{
public:
    static constexpr int kCellSize = 40;
    static constexpr int kOriginX = 10;
    static constexpr int kOriginY = 9;
    // The board area of the screen: (10, 9)-(545, 688).
    static constexpr CellRect kBoardArea{10, 9, 545, 688};

    static CellRect RectOf(const BoardCell& cell);
    // The entry box over an input cell: its rectangle less 3 pixels at the left and 2 elsewhere.
    static CellRect EntryBoxOf(const BoardCell& cell);
    // The first input cell in table order whose rectangle holds the point.
    static std::optional<int> InputCellAt(const VerticalBoard& board, int x, int y);
    // Whether the point lies in the board area, where clicks select boxes.
    static bool InBoardArea(int x, int y);
    // The smallest rectangle holding every cell of the board; empty for an empty board.
    static CellRect Extent(const VerticalBoard& board);
    // Whether every cell's rectangle lies inside the board area, where the screen draws it.
    static bool FitsBoardArea(const VerticalBoard& board);
};

} // namespace tallix::vertical
