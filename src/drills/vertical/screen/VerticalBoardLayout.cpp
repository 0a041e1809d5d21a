// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/screen/VerticalBoardLayout.h"

#include <algorithm>

namespace tallix::vertical {

// Maps each board cell to its pixel rectangle on the drill screen and answers the hit and fit
// questions built on that mapping. RectOf is the one source of positions: EntryBoxOf shrinks its
// result, InputCellAt tests it cell by cell in table order, and Extent and FitsBoardArea fold it
// over the whole board.
CellRect VerticalBoardLayout::RectOf(const BoardCell& cell)
{
    // For example, column 2 and row 3 give x = 90 and y = 129. An input cell there is {91, 130,
    // 129, 168} and a rule is {90, 149, 130, 150}.
    const int x = kCellSize * cell.column + kOriginX;
    const int y = kCellSize * cell.row + kOriginY;
    switch (cell.kind) {
    case CellKind::Input:
        return {x + 1, y + 1, x + kCellSize - 1, y + kCellSize - 1};
    case CellKind::Line:
        return {x, y + 20, x + kCellSize, y + 21};
    case CellKind::BracketLine:
        return {x, y + 3, x + kCellSize, y + 4};
    case CellKind::Fixed:
        break;
    }
    return {x, y, x + kCellSize, y + kCellSize};
}

CellRect VerticalBoardLayout::EntryBoxOf(const BoardCell& cell)
{
    const CellRect rect = RectOf(cell);
    // From the input rectangle {91, 130, 129, 168}, this gives {94, 132, 127, 166}.
    return {rect.left + 3, rect.top + 2, rect.right - 2, rect.bottom - 2};
}

std::optional<int> VerticalBoardLayout::InputCellAt(const VerticalBoard& board, int x, int y)
{
    const auto& cells = board.Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].kind == CellKind::Input && RectOf(cells[i]).Contains(x, y))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

bool VerticalBoardLayout::InBoardArea(int x, int y)
{
    return kBoardArea.Contains(x, y);
}

CellRect VerticalBoardLayout::Extent(const VerticalBoard& board)
{
    const auto& cells = board.Cells();
    if (cells.empty())
        return {};
    // Seeded from the first cell rather than a zero rectangle, so the origin never pulls left and
    // top down to 0.
    CellRect extent = RectOf(cells.front());
    for (const BoardCell& cell : cells) {
        const CellRect rect = RectOf(cell);
        extent.left = std::min(extent.left, rect.left);
        extent.top = std::min(extent.top, rect.top);
        extent.right = std::max(extent.right, rect.right);
        extent.bottom = std::max(extent.bottom, rect.bottom);
    }
    return extent;
}

bool VerticalBoardLayout::FitsBoardArea(const VerticalBoard& board)
{
    return std::all_of(board.Cells().begin(), board.Cells().end(), [](const BoardCell& cell) {
        const CellRect rect = RectOf(cell);
        return rect.left >= kBoardArea.left && rect.top >= kBoardArea.top && rect.right <= kBoardArea.right &&
               rect.bottom <= kBoardArea.bottom;
    });
}

} // namespace tallix::vertical
