#pragma once

// Draws the vertical drill's canvas: the background, the working board cell by cell (operand
// digits and signs, white input boxes with the pupil's digits in blue or, once the answer is
// shown, the expected digits in blue where the pupil had them right and in red where not, the
// rules and the long-division bracket), the large dotted tick or cross over the board, the
// statistics panel and the final score. The screen and the repaint benchmark share it.

#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalDrillSession.h"
#include "shell/DrillPanel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

class QPainter;

namespace tallix::vertical {

class VerticalBoardPainter
{
public:
    static const QRect kBoardArea;
    static const QRect kStatisticsArea;
    static const QColor kEntryBlue;
    static const QColor kMarkRed;

    VerticalBoardPainter();

    // Redraws the whole canvas (981 x 699). `row` is the exercise whose board is shown, or null.
    void Paint(QImage& canvas, const VerticalBoard& board, const VerticalExercise* row,
               const shell::DrillStatistics& statistics, int score) const;

    // The dots of the tick and of the cross, in board pixels.
    static const std::vector<QPoint>& TickDots();
    static const std::vector<QPoint>& CrossDots();

    const QFont& CellFont() const { return m_cellFont; }

private:
    void PaintBoard(QPainter& painter, const VerticalBoard& board, const VerticalExercise* row) const;
    void PaintMark(QPainter& painter, RowMark mark) const;
    void PaintScore(QPainter& painter, int score) const;
    // A 40 x 40 picture of one character centred in the cell font and colour, made once.
    const QImage& Glyph(QChar c, QRgb colour) const;

    QImage m_background;
    QImage m_bracket;
    QImage m_scorePicture;
    QFont m_cellFont;
    QFont m_scoreFont;
    shell::DrillStatisticsPanel m_statistics;
    mutable QHash<quint64, QImage> m_glyphs;
    mutable QImage m_tickImage;
    mutable QImage m_crossImage;
};

} // namespace tallix::vertical
