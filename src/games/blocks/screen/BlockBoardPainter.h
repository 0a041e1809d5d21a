// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Draws the whole canvas of the block board screen from the game's state: the background, the
// prize picture (faint while digit blocks remain, opaque once the game is won), the blocks in
// their selection colours with the markers of a running hint, the statistics and counts, both
// expressions, the last equation and the hint text. The screen and the repaint benchmark share it.

#include "games/blocks/BlockGame.h"
#include "games/blocks/screen/BlockBoardLayout.h"
#include "platform/DisplayScale.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

class QPainter;

namespace tallix::blocks {

// The short pop of the blocks an elimination just took: they swell and fade where they stood
// while sparks fly off them. Frame 1 is drawn at once, the last one just before it ends.
struct EliminationFeedback
{
    static constexpr int kFrames = 6;
    static constexpr int kFrameMs = 40; // six frames, gone after 240 ms
    std::vector<EliminatedBlock> blocks;
    int frame = 0; // 0: nothing to show
};

class BlockBoardPainter
{
public:
    static constexpr int kFadedOpacity = 80;
    static constexpr int kMarkerOpacity = 200;

    // Loads the background, the markers and the fonts.
    BlockBoardPainter();

    // Loads prize picture 1000 + index unless it is the one already loaded.
    void SetPictureIndex(int index);
    int PictureIndex() const { return m_pictureIndex; }
    const QImage& Picture() const { return m_picture; }

    // Redraws every area of `canvas` (the screen's 981 x 699 surface).
    void Paint(QImage& canvas, const BlockGame& game, const QString& hintText,
               const EliminationFeedback* feedback = nullptr) const;

    // The fill of a block in a selection state, and the colour its character is written in.
    static QColor BlockFill(int selection);
    static QColor BlockInk(int selection);

private:
    // The background, the bases and the sprites at the current canvas factor.
    void MakePictures() const;
    // The background with the prize blended in, faint and opaque, made once per picture.
    void ComposeBases() const;
    // A block square as drawn on the board: its rounded rectangle in a selection colour and its
    // character, black or white. Drawn once for every kind, colour and character colour.
    QImage MakeBlockSprite(char16_t block, int selection, bool last) const;
    const QImage& Sprite(char16_t block, int selection, bool last) const;
    void DrawCharacter(QPainter& painter, const QPoint& topLeft, char16_t block, int selection) const;

    void PaintBlocks(QPainter& painter, const BlockGame& game) const;
    void PaintFeedback(QPainter& painter, const EliminationFeedback& feedback) const;
    void PaintStatistics(QPainter& painter, const BlockGame& game) const;
    void PaintTexts(QPainter& painter, const BlockGame& game, const QString& hintText) const;

    BlockBoardLayout m_layout;
    // The background, the bases and the sprites are made at the canvas factor m_factor last reported.
    mutable QImage m_background;
    mutable QImage m_fadedBase;
    mutable QImage m_revealedBase;
    mutable platform::CanvasFactorWatch m_factor;
    QImage m_picture;
    int m_pictureIndex = -1;
    QImage m_upperMarker;
    QImage m_lowerMarker;

    QFont m_blockFont;      // A: block characters
    QFont m_statisticsFont; // B: statistics and counts
    QFont m_expressionFont; // C: expressions and the last equation
    QFont m_hintFont;       // D: hint text

    // [kind][selection 0..2][last 0..1]
    mutable QImage m_sprites[kBlockKindCount][3][2];
};

} // namespace tallix::blocks
