// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where the multiplication chain screen shows each part of the game: the board of 60 x 60 cells,
// the information, equation and message panels, and the texts inside them. It answers which cell
// lies under a point and which part of the window a change of the game repaints.

#include "games/chain/ChainChanges.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace tallix::chain {

class ChainLayout
{
public:
    static constexpr QSize kCanvasSize{981, 699};
    // The board's top left corner; a cell's offsets count from here.
    static constexpr QPoint kBoardOrigin{8, 8};
    static constexpr int kCellPixels = 60;

    static QRect BoardRect() { return QRect(8, 8, 600, 600); }
    static QRect InformationRect() { return QRect(760, 94, 205, 123); }
    static QRect EquationRect() { return QRect(618, 213, 355, 280); }
    static QRect MessageRect() { return QRect(618, 500, 355, 108); }
    // Where the message's lines start: the panel's "提示信息" tab reaches a few pixels into the top
    // of the area, and a message of three full lines would start under it.
    static QRect MessageTextRect() { return MessageRect().adjusted(0, 8, 0, 0); }

    // Texts of the information panel.
    static QRect LifeRect() { return QRect(760, 122, 205, 50); }
    static QRect LevelRect() { return QRect(802, 94, 163, 33); }
    static QRect ProgressRect() { return QRect(760, 157, 205, 50); }
    // Texts of the equation panel: the selected digits, equation line i with the history scrolled
    // by `scroll`, and the life change at frame `frame` of its display.
    static QRect SelectedDigitsRect() { return QRect(618, 213, 355, 28); }
    static QRect EquationLineRect(int line, int scroll);
    static QRect LifeChangeRect(int frame);
    // The travelling level-complete text at frame `frame`, the final message coming down, and the
    // game-over text growing from the top.
    static QRect LevelCompleteRect(int frame);
    static QRect FinalMessageRect(int frame);
    static QRect GameOverRect(int frame);

    // Where a block is drawn, given its offsets from the board's corner.
    static QRect BlockRect(int offsetX, int offsetY)
    {
        return QRect(kBoardOrigin + QPoint(offsetX, offsetY), QSize(60, 60));
    }

    // The board cell under a point: column 0..9 and row 10..19, or false off the board.
    static bool CellAt(const QPoint& point, int& column, int& row);
    // A cell's centre, where a click selects it.
    static QPoint CellCentre(int column, int row);

    static QRegion RepaintRegion(ChainChanges changes);
};

} // namespace tallix::chain
