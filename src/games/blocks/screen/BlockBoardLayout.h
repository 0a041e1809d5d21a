// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where the block board screen shows each part of the game: the hundred block squares, the
// statistics, the counts, the last equation, both expressions and the hint. It answers what lies
// under a point, where a demonstration clicks a place, and which part of the window a change of
// the game repaints.

#include "games/blocks/BlockChanges.h"
#include "games/blocks/BlockHint.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <array>

namespace tallix::blocks {

class BlockGame;

class BlockBoardLayout
{
public:
    // The canvas the painter draws on, as big as the screen.
    static constexpr QSize kCanvasSize{981, 699};
    // Place (column c, row r) is the square at (15 + 60c, 15 + 60r).
    static constexpr QPoint kBoardTopLeft{15, 15};
    static constexpr int kBlockPixels = 60;
    // A hint marker stands this far from the top left of its block, above it.
    static constexpr QPoint kMarkerOffset{5, -80};

    // The parts of the screen that show a text of the game, and the board as a whole.
    enum class Area
    {
        Board,
        Statistics,
        DigitCounts,
        SymbolCounts,
        LastEquation,
        UpperExpression,
        LowerExpression,
        Hint,
        // An expression's value as it stands, beside its caption above it.
        UpperValue,
        LowerValue,
    };

    BlockBoardLayout();

    QRect AreaRect(Area area) const;
    QRect PlaceRect(int place) const;
    // Where a demonstration clicks a place.
    QPoint PlaceCentre(int place) const;
    QPoint MarkerTopLeft(int place) const;

    // The place whose square holds the point, or -1 off the board.
    int PlaceAt(const QPoint& point) const;
    // The hint (BlockGameText) for the mouse at a point that is not over a button.
    BlockHint HintIdAt(const QPoint& point, const BlockGame& game) const;

    // The part of the window that shows the changes.
    QRegion RepaintRegion(BlockChanges changes) const;

private:
    static constexpr int kAreaCount = static_cast<int>(Area::LowerValue) + 1;
    std::array<QRect, kAreaCount> m_areas;
};

} // namespace tallix::blocks
