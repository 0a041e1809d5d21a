// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What the two drills show alike: the praise and encouragement voices a judged answer plays, the
// statistics panel of time, right and wrong counts with its captions in one face and its values in
// the digital face, and the big tick or cross written over a judged exercise.

#include "catalogue/MediaNames.h"
#include "drills/common/DrillRows.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace tallix::drills {

// Chosen by the next random value modulo the table's size.
inline constexpr std::array<Sound, 6> kPraiseVoices = {Sound::VoiceGood,      Sound::VoiceGoodJob,
                                                       Sound::VoiceVeryGood,  Sound::VoiceGreat,
                                                       Sound::VoiceExcellent, Sound::VoiceZhenBang};
inline constexpr std::array<Sound, 4> kEncouragementVoices = {Sound::VoiceComeOn, Sound::VoiceJiaYou,
                                                              Sound::VoiceOh, Sound::VoiceWrong};

// The texts a row keeps in the exercise list: the mark ("√" or "×") and the hidden status column
// ("" open, "1" solved, "-1" judged wrong, "-2" answer shown or set ended).
QString MarkText(drills::RowMark mark);
QString StatusText(drills::RowStatus status);

// Red for small texts on the light panels and boxes; the marks' pure red reads too faintly there.
inline const QColor kTextRed(0xCC, 0x00, 0x00);

// A character written under a mark: its ink grown by a halo, opaque wherever the halo lies, and
// the top left of that picture on the canvas.
struct InkHalo
{
    QImage mask;
    QPointF at;
};

// How far a halo reaches beyond a character's ink, in design pixels.
inline constexpr qreal kHaloRadius = 3.0;

// The ink of `picture` (by its alpha) grown by `radius` design pixels all round, opaque white; the
// same size and pixel ratio as `picture`, so a character needs room of that much around its ink.
QImage GrowInk(const QImage& picture, qreal radius = kHaloRadius);

// A tick or a cross as anti-aliased brush strokes through the points of its curves, `width` at
// their widest.
// `progress` from 0 to 1 draws that share of all the points in order, as a pen writing them.
// Every character of `under` stays readable through the mark: within its halo the canvas (the
// image `painter` draws on) keeps what it showed before the mark, so the digits keep their colour
// and stand on their own background wherever a stroke crosses them.
void PaintMarkStrokes(QPainter& painter, const std::vector<std::vector<QPointF>>& strokes,
                      const QColor& colour, qreal width, qreal progress,
                      const std::vector<InkHalo>& under = {});

// The moment a judged answer's mark is written in, a quarter of a second. It never holds input
// back: the screen ticks repaints on a timer while it runs. With instant pauses (tests) it is over
// as soon as it starts.
class MarkAnimation
{
public:
    static constexpr int kDurationMs = 240;
    static constexpr int kFrameMs = 16;

    // False when the animation is over at once and no frame needs to be ticked.
    bool Start();
    void Stop() { m_running = false; }
    bool Running() const { return m_running; }
    // 0 to 1; 1 when not running.
    qreal Progress() const;

private:
    QElapsedTimer m_clock;
    bool m_running = false;
};

// "错题再练" in white on a badge over `area` (the title's subtitle) while a set replays earlier
// mistakes; a deeper shade of the replay button's violet, so that white reads on it as on the
// buttons.
inline const QColor kReplayBadgeColour(0x7A, 0x4C, 0xB4);
void PaintReplayBadge(QPainter& painter, const QRect& area);

struct DrillStatistics
{
    int elapsed = 0; // seconds
    int right = 0;
    int exerciseCount = 0;
    int wrong = 0;
    bool replay = false; // the set replays earlier mistakes: the panel says "错题再练"
};

class DrillStatisticsPanel
{
public:
    // Each of the three lines is 40 pixels high and starts at `topLeft`, one under the other.
    DrillStatisticsPanel(QPoint topLeft, int width);

    // The panel's three lines, time, right and wrong. A value too long for its line is drawn
    // smaller until it fits.
    QRect Area() const;
    void Paint(QPainter& painter, const DrillStatistics& statistics) const;

private:
    void PaintValue(QPainter& painter, const QRect& line, const QString& text) const;

    QPoint m_topLeft;
    int m_width;
    QFont m_captionFont;
    QFont m_digitalFont;
};

} // namespace tallix::drills
