// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Draws the vertical drill's canvas: the background, the working board cell by cell (operand
// digits and signs, white input boxes with the pupil's digits in blue or, once the answer is
// shown, the expected digits in blue where the pupil had them right and in red where not, the
// rules and the long-division bracket), the large tick or cross over the board (each character
// under it kept readable by a halo of its own background), the statistics panel and the final
// score. The screen and the repaint benchmark share it.

#include "drills/common/screen/DrillPanel.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalDrillSession.h"
#include "platform/DisplayScale.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <vector>

class QPainter;

namespace tallix::vertical {

class VerticalBoardPainter
{
public:
    static const QRect kBoardArea;
    static const QRect kStatisticsArea;
    // Over the subtitle under the title, while a drill replays mistakes.
    static const QRect kReplayBadgeArea;
    static const QColor kEntryBlue;
    static const QColor kMarkRed;
    // A revealed digit the pupil had wrong or left empty.
    static const QColor kWrongDigitRed;
    static const QColor kBoxFill;
    static const QColor kBoxOutline;

    VerticalBoardPainter();

    // Redraws the whole canvas (981 x 699). `row` is the exercise whose board is shown, or null.
    // `markProgress` (0 to 1) is how much of the tick or cross is written yet.
    void Paint(QImage& canvas, const VerticalBoard& board, const VerticalExercise* row,
               const drills::DrillStatistics& statistics, int score, qreal markProgress = 1.0) const;

    // The curves of the tick (one stroke) and of the cross (two), in board pixels.
    static const std::vector<std::vector<QPointF>>& TickStrokes();
    static const std::vector<std::vector<QPointF>>& CrossStrokes();

    const QFont& CellFont() const { return m_cellFont; }

private:
    // Draws the board; `written` gets every character drawn, for the mark to keep them readable.
    void PaintBoard(QPainter& painter, const VerticalBoard& board, const VerticalExercise* row,
                    std::vector<drills::InkHalo>& written) const;
    void PaintMark(QPainter& painter, RowMark mark, qreal progress,
                   const std::vector<drills::InkHalo>& written) const;
    void PaintScore(QPainter& painter, int score) const;
    struct Glyph
    {
        QImage image;  // 40 x 40, the character centred in the cell font and colour
        QRectF bounds; // the character's laid-out box in the picture
        QImage halo;   // its ink grown by a halo, kept clear of a mark over it
    };
    // Made once per character and colour, then copied.
    const Glyph& GlyphOf(QChar c, QRgb colour) const;

    // The background, the glyphs and the box are made at the canvas factor m_factor last reported.
    mutable QImage m_background;
    mutable platform::CanvasFactorWatch m_factor;
    QImage m_bracket;
    QImage m_scorePicture;
    QFont m_cellFont;
    QFont m_scoreFont;
    drills::DrillStatisticsPanel m_statistics;
    mutable QHash<quint64, Glyph> m_glyphs;
    mutable QImage m_box; // an input box with its shade, drawn once
};

} // namespace tallix::vertical
