// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/screen/BlockBoardLayout.h"

#include "games/blocks/BlockGame.h"
#include "games/blocks/BlockGameText.h"

namespace tallix::blocks {

namespace {

// One row of the table below. Both value areas carry their expression's change, so a change of an
// expression repaints its text and its value together.
struct AreaShown
{
    BlockBoardLayout::Area area;
    BlockChange change;
    BlockHint hint;
};

// Which change each area shows and which hint it gives, the board apart: its hint depends on
// the place under the mouse.
constexpr AreaShown kAreasShown[] = {
    {BlockBoardLayout::Area::Board, BlockChange::Board, BlockHint::None},
    {BlockBoardLayout::Area::Statistics, BlockChange::Statistics, BlockHint::Statistics},
    {BlockBoardLayout::Area::DigitCounts, BlockChange::DigitCounts, BlockHint::DigitCounts},
    {BlockBoardLayout::Area::SymbolCounts, BlockChange::SymbolCounts, BlockHint::SymbolCounts},
    {BlockBoardLayout::Area::LastEquation, BlockChange::LastEquation, BlockHint::LastEquation},
    {BlockBoardLayout::Area::UpperExpression, BlockChange::UpperExpression, BlockHint::UpperExpression},
    {BlockBoardLayout::Area::LowerExpression, BlockChange::LowerExpression, BlockHint::LowerExpression},
    {BlockBoardLayout::Area::Hint, BlockChange::HintText, BlockHint::Rules},
    {BlockBoardLayout::Area::UpperValue, BlockChange::UpperExpression, BlockHint::UpperExpression},
    {BlockBoardLayout::Area::LowerValue, BlockChange::LowerExpression, BlockHint::LowerExpression},
};

} // namespace

BlockBoardLayout::BlockBoardLayout()
{
    // Each rect is stored at its enum index; kAreaCount in the header sizes the array to reach
    // LowerValue.
    const auto set = [this](Area area, QRect rect) { m_areas[static_cast<int>(area)] = rect; };
    set(Area::Board, QRect(kBoardTopLeft, QSize(kBoardColumns * kBlockPixels, kBoardRows * kBlockPixels)));
    set(Area::Statistics, QRect(640, 120, 310, 60));
    set(Area::DigitCounts, QRect(640, 200, 310, 40));
    set(Area::SymbolCounts, QRect(640, 250, 310, 40));
    set(Area::LastEquation, QRect(640, 320, 310, 100));
    set(Area::UpperExpression, QRect(645, 465, 310, 30));
    set(Area::LowerExpression, QRect(645, 555, 310, 30));
    set(Area::Hint, QRect(640, 625, 310, 60));
    // The captions above the expressions end near x = 780.
    set(Area::UpperValue, QRect(784, 437, 174, 24));
    set(Area::LowerValue, QRect(784, 527, 174, 24));
}

QRect BlockBoardLayout::AreaRect(Area area) const
{
    return m_areas[static_cast<int>(area)];
}

QRect BlockBoardLayout::PlaceRect(int place) const
{
    // Places are numbered column by column: place = column * kBoardRows + row. With ten rows,
    // place 23 is column 2, row 3, whose square starts at (135, 195).
    const int column = place / kBoardRows;
    const int row = place % kBoardRows;
    return QRect(kBoardTopLeft + QPoint(kBlockPixels * column, kBlockPixels * row),
                 QSize(kBlockPixels, kBlockPixels));
}

QPoint BlockBoardLayout::PlaceCentre(int place) const
{
    return PlaceRect(place).topLeft() + QPoint(kBlockPixels / 2, kBlockPixels / 2);
}

QPoint BlockBoardLayout::MarkerTopLeft(int place) const
{
    // The offset lifts the marker 80 pixels, so for a top-row place its top lies at y = -65, above
    // the canvas.
    return PlaceRect(place).topLeft() + kMarkerOffset;
}

int BlockBoardLayout::PlaceAt(const QPoint& point) const
{
    // Checked first, as division rounds the points just left of or above the board into it.
    if (!AreaRect(Area::Board).contains(point))
        return -1;
    // Integer division gives column and row. The point (200, 80) has offset (185, 65), so it falls
    // in column 3, row 1.
    const QPoint offset = point - kBoardTopLeft;
    return PlaceIndex(offset.x() / kBlockPixels, offset.y() / kBlockPixels);
}

BlockHint BlockBoardLayout::HintIdAt(const QPoint& point, const BlockGame& game) const
{
    // A place on the board always decides the hint, ahead of the table; the table's Board row has
    // hint None and is skipped anyway.
    const int place = PlaceAt(point);
    if (place >= 0)
        return game.Block(place) != kNoBlock ? BlockHint::Block : BlockHint::EmptyPlace;
    // The first row in table order whose rect holds the point gives the hint.
    for (const AreaShown& shown : kAreasShown) {
        if (shown.hint != BlockHint::None && AreaRect(shown.area).contains(point))
            return shown.hint;
    }
    return BlockHint::None;
}

QRegion BlockBoardLayout::RepaintRegion(BlockChanges changes) const
{
    // The union of the rects of every row whose change is in the set. With no matching change it
    // stays empty, and Redraw then repaints nothing.
    QRegion region;
    for (const AreaShown& shown : kAreasShown) {
        if (!changes.Contains(shown.change))
            continue;
        QRect rect = AreaRect(shown.area);
        // The markers of the top row stand above the board, up to the screen's top edge.
        if (shown.area == Area::Board)
            rect.setTop(0);
        region += rect;
    }
    return region;
}

} // namespace tallix::blocks
