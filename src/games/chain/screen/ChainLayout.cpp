// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/screen/ChainLayout.h"

#include "games/chain/ChainBoard.h"

namespace tallix::chain {

QRect ChainLayout::EquationLineRect(int line, int scroll)
{
    return QRect(618, 241 + 2 * scroll + 28 * line, 355, 28);
}

QRect ChainLayout::LifeChangeRect(int frame)
{
    // The bottom stays at 268 while the top moves 2 pixels a frame: frame 14 starts at 213, frame
    // 4 at 233.
    const int top = 213 + 2 * (14 - frame);
    return QRect(QPoint(818, top), QPoint(972, 268));
}

QRect ChainLayout::LevelCompleteRect(int frame)
{
    // The right edge grows by 9 pixels a frame, so the centred text travels right.
    return QRect(QPoint(8, 178), QPoint(9 * (frame + 1) - 1, 607));
}

QRect ChainLayout::FinalMessageRect(int frame)
{
    // The top starts at -200 and comes down 1.6 pixels a frame, truncated toward zero.
    const int top = static_cast<int>(static_cast<float>(frame) * 1.6000000238f - 200.0f);
    return QRect(QPoint(8, top), QPoint(607, 807));
}

QRect ChainLayout::GameOverRect(int frame)
{
    // At frame 1 the bottom lies above the top, so the area has no height and the painter skips
    // it.
    return QRect(QPoint(8, 8), QPoint(607, 20 * frame - 20 - 1));
}

bool ChainLayout::CellAt(const QPoint& point, int& column, int& row)
{
    // A point left of or above the origin gets -1 explicitly, because integer division truncates
    // toward zero and would map x = 7 to column 0.
    column = point.x() < kBoardOrigin.x() ? -1 : (point.x() - kBoardOrigin.x()) / kCellPixels;
    row = point.y() < kBoardOrigin.y() ? -1 : (point.y() - kBoardOrigin.y()) / kCellPixels + kTopRow;
    return ChainBoard::IsBoardCell(column, row);
}

QPoint ChainLayout::CellCentre(int column, int row)
{
    return kBoardOrigin +
           QPoint(column * kCellPixels + kCellPixels / 2, (row - kTopRow) * kCellPixels + kCellPixels / 2);
}

QRegion ChainLayout::RepaintRegion(ChainChanges changes)
{
    QRegion region;
    // Each change adds its panel; no changes give an empty region.
    if (changes.Contains(ChainChange::Board))
        region += BoardRect();
    if (changes.Contains(ChainChange::Information))
        region += InformationRect();
    if (changes.Contains(ChainChange::Equations))
        region += EquationRect();
    if (changes.Contains(ChainChange::Message))
        region += MessageRect();
    return region;
}

} // namespace tallix::chain
