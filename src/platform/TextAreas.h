// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Every fixed text of a screen is drawn into an area through DrawTextIn, so that a test can ask
// whether any text left its area (clipped at the edge of a panel, or drawn under a label) at the
// largest font and the longest content, without repeating the painters' arithmetic.

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace tallix::platform {

// Draws `text` aligned in `area` by Qt alignment and text flags, with the painter's font and pen.
// Returns the text's laid-out box in the painter's coordinates.
QRectF DrawTextIn(QPainter& painter, const QRectF& area, int flags, const QString& text);

// A text laid out once and then copied as a picture (a glyph cache) is recorded as if DrawTextIn
// had placed it: `bounds` is where its box lands, `area` where it must stay, both in the
// painter's coordinates.
void RecordTextIn(const QPainter& painter, const QRectF& area, const QRectF& bounds, const QString& text);

// One line of text set at a fixed pitch that is tighter than the font's line box (the equation
// history, a hint stacked line by line, a value in a low panel): aligned by the outline of its
// characters rather than by its line box, and it is that ink which must stay in the area, since
// the boxes of neighbouring lines overlap by design.
void DrawTextLineIn(QPainter& painter, const QRectF& area, int flags, const QString& text);

struct PlacedText
{
    QRectF area;   // in device pixels of the painted picture
    QRectF bounds; // the text's laid-out box, in the same pixels
    QString text;
    QColor ink; // the pen it was written with
};

// While one exists, every DrawTextIn on its thread is recorded. Not nestable.
class TextPlacementLog
{
public:
    TextPlacementLog();
    ~TextPlacementLog();
    TextPlacementLog(const TextPlacementLog&) = delete;
    TextPlacementLog& operator=(const TextPlacementLog&) = delete;

    const std::vector<PlacedText>& Placed() const { return m_placed; }
    // The texts whose box leaves their area by more than half a pixel.
    std::vector<PlacedText> Overflowing() const;
    void Clear() { m_placed.clear(); }

    void Record(PlacedText placed) { m_placed.push_back(std::move(placed)); }

private:
    std::vector<PlacedText> m_placed;
};

} // namespace tallix::platform
