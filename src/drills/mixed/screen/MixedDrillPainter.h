// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Draws the mixed drill's canvas: the background, the current exercise laid out in its panel
// (or the ready hint, or the preparing note), the answer blank with what the pupil typed, the
// score, the tick or cross (the characters under it kept readable by a halo of their own
// background) and the statistics. It draws what it is given and keeps only its pictures, fonts
// and the characters it has drawn before.

#include "drills/common/screen/DrillPanel.h"
#include "drills/mixed/MixedDrillSession.h"
#include "drills/mixed/screen/MixedExerciseLayout.h"
#include "platform/DisplayScale.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace tallix::mixed {

// The red of the marks and the blue of the pupil's answers, on the canvas and in the list.
inline const QColor kMarkRed{255, 0, 0};
inline const QColor kAnswerBlue{0, 0, 255};

// What the drill shows at one moment.
struct MixedDrillView
{
    const MixedDrillRow* row = nullptr; // the current row, if any
    DrillState state = DrillState::Ready;
    bool preparing = false; // a set is being made
    int maxDigits = 1;      // the settings' digits, which choose the exercise's layout
    QString typedAnswer;    // the answer box's text, shown in the blank while the row awaits one
    drills::DrillStatistics statistics;
    int percent = -1;         // the finished set's score, -1 before
    qreal markProgress = 1.0; // how much of the tick or cross is drawn
};

class MixedDrillPainter
{
public:
    static constexpr QRect kExerciseArea{QPoint(30, 275), QPoint(779, 599)};
    static constexpr QRect kStatisticsArea{QPoint(30, 120), QPoint(249, 239)};
    // Over the subtitle under the title, while a set replays mistakes.
    static constexpr QRect kReplayBadgeArea{74, 78, 132, 28};

    MixedDrillPainter();

    // Paints the whole canvas; returns the exercise's layout (where its lines and blank stand).
    MixedExerciseLayout Paint(QImage& canvas, const MixedDrillView& view);

private:
    struct Glyph
    {
        QImage image;  // the character centred in a cell, with a cell's margin all round
        QRectF bounds; // the character's laid-out box in the picture
        QString shown; // what the character is drawn as
        QImage halo;   // its ink grown by a halo, kept clear of a mark over it
    };
    const Glyph& GlyphOf(int sizeIndex, QChar c);
    // The exercise and the blank add what they write to `written`, for the mark to keep readable.
    MixedExerciseLayout PaintExercise(QPainter& painter, const MixedDrillView& view,
                                      std::vector<drills::InkHalo>& written);
    void PaintBlank(QPainter& painter, const MixedDrillView& view, const MixedExerciseLayout& layout,
                    std::vector<drills::InkHalo>& written);
    void PaintMark(QPainter& painter, const MixedDrillView& view,
                   const std::vector<drills::InkHalo>& written);

    // The background and the glyphs are made at the canvas factor m_factor last reported.
    QImage m_background;
    platform::CanvasFactorWatch m_factor;
    QImage m_scorePicture;
    QFont m_percentFont;
    std::array<QFont, kExerciseSizeCount> m_exerciseFonts; // by size index
    drills::DrillStatisticsPanel m_statistics{kStatisticsArea.topLeft(), kStatisticsArea.width()};
    QHash<int, Glyph> m_glyphs; // (size index << 16 | character) -> the character centred on clear
};

} // namespace tallix::mixed
