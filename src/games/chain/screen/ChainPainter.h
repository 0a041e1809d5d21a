// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Draws the whole canvas of the multiplication chain screen from the game's state, the blocks'
// positions its animator gives and the screen's animation counters: the background, the blocks, the
// level-complete and game-over texts over the board, and the three panels. The screen and the
// repaint benchmark share it.

#include "games/chain/ChainGame.h"
#include "games/chain/screen/ChainAnimator.h"
#include "games/chain/screen/ChainLayout.h"
#include "platform/DisplayScale.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>

class QPainter;

namespace tallix::chain {

// The screen's animation counters; all 0 when nothing is animating.
struct ChainCounters
{
    int levelComplete = 0; // 1..200 while the level-complete text shows
    int historyScroll = 0; // 1..15 while the equation history scrolls down
    int lifeChange = 0;    // frames of the life change's display
    int gameOver = 0;      // 1..30 while the game-over text comes down, then 30
};

class ChainPainter
{
public:
    // Colours the game uses.
    static constexpr QColor kBlockGrey{220, 220, 220};
    static constexpr QColor kEquationSelected{255, 89, 0};
    static constexpr QColor kOpenSelected{220, 200, 0};
    static constexpr QColor kTargetDigit{0, 178, 0};
    static constexpr QColor kGameOverDigit{200, 200, 200};
    static constexpr QColor kGreen{0, 128, 0};
    static constexpr QColor kRed{255, 0, 0};
    static constexpr QColor kGainGreen{0, 255, 0};
    static constexpr QColor kHistoryGrey{100, 100, 100};
    static constexpr QColor kLevelRed{250, 0, 0};
    // The panel under the big messages on the board: the screen's paper with its violet edge.
    static constexpr QColor kMessagePanelPaper{0xFF, 0xFB, 0xF1, 235};
    static constexpr QColor kMessagePanelEdge{0x8E, 0x5C, 0xC9};
    static constexpr int kMessagePanelPadding = 28;

    // How one block looks: its fill, the colour of its digit, and whether a ring in the target
    // green marks it as a target (where the digit itself cannot be green and still read well).
    struct BlockLook
    {
        QColor fill;
        QColor ink;
        bool targetRing = false;
    };
    // Dark ink for plain digits, and the deep green that target digits are written in on light
    // fills: both read at a glance on every fill a playable block takes.
    static constexpr QColor kDigitInk{0x14, 0x23, 0x3A};
    static constexpr QColor kTargetInk{0, 90, 0};
    // `state` a block state of the game; `equation` whether the selection reads as an equation;
    // `over` whether the game is over.
    static BlockLook LookOf(int state, bool target, bool equation, bool over);

    ChainPainter();

    // Redraws every part of `canvas` (981 x 699).
    void Paint(QImage& canvas, const ChainGame& game, const ChainAnimator& animator,
               const ChainCounters& counters) const;

    const QImage& Background() const { return m_background; }

private:
    // A block as drawn: its rounded tile in its look's colours with the digit, made once.
    const QImage& Sprite(const BlockLook& look, int digit) const;

    void PaintBlocks(QPainter& painter, const ChainGame& game, const ChainAnimator& animator) const;
    void PaintBoardTexts(QPainter& painter, const ChainGame& game, const ChainCounters& counters) const;
    static void DrawBoardMessage(QPainter& painter, const QRect& area, int flags, const QString& text,
                                 const QColor& ink);
    void PaintInformation(QPainter& painter, const ChainGame& game) const;
    void PaintEquations(QPainter& painter, const ChainGame& game, const ChainCounters& counters) const;
    void PaintMessage(QPainter& painter, const ChainGame& game) const;

    // The background and the sprites are made at the canvas factor m_factor last reported.
    mutable QImage m_background;
    mutable platform::CanvasFactorWatch m_factor;
    QFont m_digitFont;   // 黑体 40 pt
    QFont m_panelFont;   // 方正卡通简体 20 pt
    QFont m_bigFont;     // 方正卡通简体 76 pt
    QFont m_messageFont; // 方正卡通简体 16 pt
    mutable QHash<quint64, QImage> m_sprites;
};

} // namespace tallix::chain
