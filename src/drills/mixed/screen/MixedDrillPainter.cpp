// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/mixed/screen/MixedDrillPainter.h"

#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "platform/Texts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace tallix::platform;
using namespace tallix::drills;

namespace tallix::mixed {

namespace {

const std::vector<std::vector<QPointF>>& TickStrokes()
{
    static const std::vector<std::vector<QPointF>> strokes = [] {
        std::vector<QPointF> points;
        for (float x = 70.0f; x < 740.0f; x += 0.3f) {
            const float u = 0.65f * x - 300.0f;
            const float y = 0.00002f * u * u * u - 0.001f * u * u - 1.3f * u + 470.0f;
            points.emplace_back(x, y);
        }
        return std::vector<std::vector<QPointF>>{points};
    }();
    return strokes;
}

const std::vector<std::vector<QPointF>>& CrossStrokes()
{
    static const std::vector<std::vector<QPointF>> strokes = [] {
        std::vector<QPointF> first;
        for (float x = 300.0f; x < 580.0f; x += 0.3f) {
            const float s = x - 200.0f;
            first.emplace_back(x, 0.004f * s * s - 3.0f * s + 850.0f);
        }
        std::vector<QPointF> second;
        for (float x = 320.0f; x < 600.0f; x += 0.3f) {
            const float s = x - 200.0f;
            second.emplace_back(x, 3.2f * s - 0.005f * s * s - 20.0f);
        }
        return std::vector<std::vector<QPointF>>{first, second};
    }();
    return strokes;
}

constexpr qreal kMarkWidth = 10.0;

// The answer blank's slot: a light tint of the drill's sky blue under the typed answer.
const QColor kSlotFill(0xEE, 0xF5, 0xFD);
const QColor kSlotBorder(0xB9, 0xD4, 0xF1);
const QColor kHintInk(0x1F, 0x3A, 0x5F);

} // namespace

MixedDrillPainter::MixedDrillPainter()
    : m_background(LoadCanvasPicture(Picture::MixedDrillBackground, kPaper)),
      m_scorePicture(LoadResourcePicture(Picture::ScorePicture)),
      m_percentFont(MakeFont(QStringLiteral("华文行楷"), 85))
{
    // The three sizes chosen by length are bold; the smaller steps for the longest texts stay
    // regular, so that their strokes keep apart.
    for (int index = 0; index < kExerciseSizeCount; ++index)
        m_exerciseFonts[static_cast<std::size_t>(index)] =
            MakeFont(QStringLiteral("黑体"), MixedTextSizeAt(index).points, index < 3);
}

MixedExerciseLayout MixedDrillPainter::Paint(QImage& canvas, const MixedDrillView& view)
{
    if (m_factor.Moved()) {
        m_background = LoadCanvasPicture(Picture::MixedDrillBackground, kPaper);
        m_glyphs.clear();
    }
    canvas = m_background;
    QPainter painter(&canvas);
    std::vector<drills::InkHalo> written;
    MixedExerciseLayout layout = PaintExercise(painter, view, written);
    m_statistics.Paint(painter, view.statistics);
    if (view.statistics.replay)
        drills::PaintReplayBadge(painter, kReplayBadgeArea);
    const int percent = view.percent;
    if (percent != -1) {
        painter.setFont(m_percentFont);
        painter.setPen(drills::kTextRed);
        const QString text = (percent >= 10 ? QStringLiteral(" %1") : QStringLiteral("  %1")).arg(percent);
        DrawTextIn(painter, kExerciseArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        if (!m_scorePicture.isNull())
            DrawPicture(painter, QRect(QPoint(30, 355), PictureSize(m_scorePicture)), m_scorePicture);
    }
    // The blank comes after the score, so that nothing of the score covers the pupil's answer.
    PaintBlank(painter, view, layout, written);
    PaintMark(painter, view, written);
    return layout;
}

const MixedDrillPainter::Glyph& MixedDrillPainter::GlyphOf(int sizeIndex, QChar c)
{
    const int key = (sizeIndex << 16) | c.unicode();
    auto found = m_glyphs.constFind(key);
    if (found != m_glyphs.constEnd())
        return *found;
    // Every character is drawn once per size and then copied: a long exercise has thousands of
    // cells, and copying a small picture is far cheaper than laying out text for each of them.
    const MixedTextSize size = MixedTextSizeAt(sizeIndex);
    const int w = size.cellWidth;
    const int h = size.cellHeight;
    Glyph glyph;
    glyph.image = NewScaledImage(QSize(3 * w, 2 * h), QImage::Format_ARGB32_Premultiplied);
    glyph.image.fill(Qt::transparent);
    QPainter painter(&glyph.image);
    painter.setFont(m_exerciseFonts[static_cast<std::size_t>(sizeIndex)]);
    painter.setPen(Qt::black);
    QString shown = ShownExpression(QString(c));
    QRect cell(w, h / 2, w, h);
    if (c == QLatin1Char('*') || c == QLatin1Char('/')) {
        shown = c == QLatin1Char('*') ? QStringLiteral("×") : QStringLiteral("÷");
        cell.adjust(-2, 0, 2, 0);
    }
    painter.drawText(cell, Qt::AlignCenter, shown, &glyph.bounds);
    glyph.shown = shown;
    painter.end();
    glyph.halo = drills::GrowInk(glyph.image);
    return *m_glyphs.insert(key, glyph);
}

MixedExerciseLayout MixedDrillPainter::PaintExercise(QPainter& painter, const MixedDrillView& view,
                                                     std::vector<drills::InkHalo>& written)
{
    if (view.preparing) {
        painter.setFont(m_exerciseFonts[1]);
        painter.setPen(Qt::black);
        DrawTextIn(painter, kExerciseArea, Qt::AlignCenter | Qt::TextSingleLine,
                   QStringLiteral("正在准备题目，请稍候……"));
        return {};
    }
    const MixedDrillRow* row = view.row;
    const QString exercise = row != nullptr ? QString::fromStdU16String(row->exercise) : QString();
    MixedExerciseLayout layout = LayoutMixedExercise(exercise, view.maxDigits);
    if (row == nullptr && view.state == DrillState::Ready) {
        // An empty panel would leave the pupil guessing what to do next.
        painter.setFont(m_exerciseFonts[0]);
        painter.setPen(kHintInk);
        DrawTextIn(painter, kExerciseArea, Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("按“开始”出一组题\n按“设置”选择题型"));
        return layout;
    }
    const QPoint glyphOffset(layout.cellWidth, layout.cellHeight / 2);
    for (const MixedExerciseLine& line : layout.lines) {
        for (int k = 0; k < line.length; ++k) {
            const QChar c = layout.text[line.first + k];
            if (c == QLatin1Char(' ') || c == QLatin1Char('_'))
                continue;
            const QPoint at = QPoint(line.left + k * layout.cellWidth, line.top) - glyphOffset;
            const Glyph& glyph = GlyphOf(layout.sizeIndex, c);
            painter.drawImage(at, glyph.image);
            written.push_back({glyph.halo, at});
            RecordTextIn(painter, kExerciseArea, glyph.bounds.translated(at), glyph.shown);
        }
    }
    return layout;
}

void MixedDrillPainter::PaintBlank(QPainter& painter, const MixedDrillView& view,
                                   const MixedExerciseLayout& layout, std::vector<drills::InkHalo>& written)
{
    const MixedDrillRow* row = view.row;
    if (view.preparing || row == nullptr || layout.blankIndex < 0)
        return;
    const QRect& blank = layout.blankArea;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF slot = QRectF(blank).adjusted(0.5, 1.5, -0.5, -0.5);
    const qreal radius = std::min<qreal>(6.0, slot.height() / 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x3A, 0x5F, 28));
    painter.drawRoundedRect(slot.translated(0, 1), radius, radius);
    painter.setBrush(kSlotFill);
    painter.setPen(QPen(kSlotBorder, 1));
    painter.drawRoundedRect(slot.adjusted(0, 0, 0, -1), radius, radius);
    painter.restore();
    painter.fillRect(QRect(blank.left(), blank.bottom() - 1, blank.width(), 1), Qt::black);
    // A row that can no longer be answered keeps its last answer in the blank.
    const QString answer =
        !AwaitsAnswer(row->status) ? QString::fromStdU16String(row->pupilAnswer) : view.typedAnswer;
    if (answer.isEmpty())
        return;
    // A long answer in a narrow blank is drawn smaller until it fits, and the very longest are
    // shortened; the answer box always shows it whole.
    QFont font = m_exerciseFonts[static_cast<std::size_t>(layout.sizeIndex)];
    const int room = blank.width() - 2;
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(answer) > room)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(kAnswerBlue);
    // The exercise's lines stand closer than the face's own line box, for its characters as for
    // the answer: the answer is held to the blank's width, centred on its line, and to the area.
    const QFontMetrics metrics(font);
    const int overhang = std::max(0, metrics.height() - blank.height());
    const QRect area =
        blank.adjusted(0, -overhang / 2, 0, overhang - overhang / 2).intersected(kExerciseArea);
    const QString shown = metrics.elidedText(answer, Qt::ElideRight, room);
    DrawTextIn(painter, area, Qt::AlignCenter | Qt::TextSingleLine, shown);
    // The answer the pupil wrote, wrong ones above all, must stay readable under the mark: its ink
    // is laid out once more on a clear picture with room for its halo. Without a mark (while the
    // pupil types) nothing needs it.
    if (MarkOf(row->status) == RowMark::None)
        return;
    const int margin = static_cast<int>(std::ceil(drills::kHaloRadius)) + 1;
    QImage ink =
        NewScaledImage(area.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter inkPainter(&ink);
    inkPainter.setFont(font);
    inkPainter.setPen(Qt::black);
    inkPainter.drawText(QRect(QPoint(margin, margin), area.size()), Qt::AlignCenter | Qt::TextSingleLine,
                        shown);
    inkPainter.end();
    written.push_back({drills::GrowInk(ink), area.topLeft() - QPoint(margin, margin)});
}

void MixedDrillPainter::PaintMark(QPainter& painter, const MixedDrillView& view,
                                  const std::vector<drills::InkHalo>& written)
{
    const MixedDrillRow* row = view.row;
    const RowMark mark = row != nullptr && !view.preparing ? MarkOf(row->status) : RowMark::None;
    if (mark == RowMark::None)
        return;
    drills::PaintMarkStrokes(painter, mark == RowMark::Tick ? TickStrokes() : CrossStrokes(), kMarkRed,
                             kMarkWidth, view.markProgress, written);
}

} // namespace tallix::mixed
