// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/screen/VerticalBoardPainter.h"

#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"

#include <QPainter>

using namespace tallix::platform;

namespace tallix::vertical {

// Paints the vertical drill canvas by copying a cached background and then layering the board, the
// mark, the statistics panel, an optional replay badge and the score onto it. Cell positions come
// from VerticalBoardLayout. Characters are copied from a cache of pictures made once per character
// and colour, and each drawn character's halo is collected so the tick or cross painted afterwards
// keeps it readable. The background, the glyphs and the input box are rebuilt together whenever
// the canvas factor moves.
const QRect VerticalBoardPainter::kBoardArea = QRect(QPoint(10, 9), QPoint(544, 687));
const QRect VerticalBoardPainter::kStatisticsArea = QRect(QPoint(750, 20), QPoint(969, 139));
const QRect VerticalBoardPainter::kReplayBadgeArea = QRect(587, 102, 124, 28);
const QColor VerticalBoardPainter::kEntryBlue(0, 0, 255);
const QColor VerticalBoardPainter::kMarkRed(255, 0, 0);
const QColor VerticalBoardPainter::kWrongDigitRed = drills::kTextRed;
const QColor VerticalBoardPainter::kBoxFill(255, 255, 255);
const QColor VerticalBoardPainter::kBoxOutline(165, 165, 165);

namespace {

constexpr int kCell = VerticalBoardLayout::kCellSize;

QRect ToQRect(const CellRect& rect)
{
    // CellRect's right and bottom are exclusive, but QRect's corner form is inclusive, hence the
    // minus one. The input rectangle {91, 130, 129, 168} becomes a 38 x 38 QRect.
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

constexpr qreal kMarkWidth = 9.0;

// Where a cell's character must stay: the cell's own column, on the board. The rows stand closer
// than the face's line box, so its box reaches into the rows above and below, as the ink never does.
QRect ColumnOf(const QRect& cell)
{
    return QRect(cell.left(), VerticalBoardPainter::kBoardArea.top(), cell.width(),
                 VerticalBoardPainter::kBoardArea.height());
}

// The curve's x advances in single-precision steps while y is worked out in double precision
// and kept as a single-precision number.
template <typename Curve> std::vector<QPointF> Stroke(float from, float below, Curve curve)
{
    std::vector<QPointF> points;
    // From 40 up to 520 this yields about 1600 points, one every 0.3 pixel of x. The upper bound
    // is exclusive, so the last point lies just short of it.
    for (float x = from; x < below; x += 0.3f)
        points.emplace_back(x, static_cast<float>(curve(static_cast<double>(x))));
    return points;
}

// A white input box with a grey outline, rounded and lifted off the board by a soft shade, in
// the 38-pixel square the box is given.
QImage BoxImage(int size)
{
    QImage image = NewScaledImage(QSize(size, size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two pixels short of the image so that the shade, shifted one pixel right and down, still
    // fits inside it.
    const QRectF box(0.5, 0.5, size - 2.0, size - 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1F, 0x3A, 0x5F, 40));
    painter.drawRoundedRect(box.translated(1.0, 1.0), 5, 5);
    painter.setBrush(VerticalBoardPainter::kBoxFill);
    painter.setPen(QPen(VerticalBoardPainter::kBoxOutline, 1));
    painter.drawRoundedRect(box, 5, 5);
    return image;
}

} // namespace

const std::vector<std::vector<QPointF>>& VerticalBoardPainter::TickStrokes()
{
    // Sampled on first use and kept for the rest of the program, so the returned reference stays
    // valid.
    static const std::vector<std::vector<QPointF>> strokes = {Stroke(40.0f, 520.0f, [](double x) {
        const double t = 0.65 * x - 205.0;
        return 0.00004 * t * t * t - 0.002 * t * t - 1.3 * t + 350.0;
    })};
    return strokes;
}

const std::vector<std::vector<QPointF>>& VerticalBoardPainter::CrossStrokes()
{
    static const std::vector<std::vector<QPointF>> strokes = {Stroke(150.0f, 430.0f,
                                                                     [](double x) {
                                                                         const double t = x - 50.0;
                                                                         return 0.004 * t * t - 3.0 * t +
                                                                                750.0;
                                                                     }),
                                                              Stroke(170.0f, 450.0f, [](double x) {
                                                                  const double t = x - 50.0;
                                                                  return 3.2 * t - 0.005 * t * t - 120.0;
                                                              })};
    return strokes;
}

VerticalBoardPainter::VerticalBoardPainter()
    : m_background(LoadCanvasPicture(Picture::VerticalDrillBackground, kPaper)),
      m_bracket(LoadResourcePicture(Picture::DivisionBracket)),
      m_scorePicture(LoadResourcePicture(Picture::ScorePicture)),
      m_cellFont(MakeFont(QStringLiteral("黑体"), 24, true)),
      m_scoreFont(MakeFont(QStringLiteral("华文行楷"), 85)),
      m_statistics(kStatisticsArea.topLeft(), kStatisticsArea.width())
{
}

void VerticalBoardPainter::Paint(QImage& canvas, const VerticalBoard& board, const VerticalExercise* row,
                                 const drills::DrillStatistics& statistics, int score,
                                 qreal markProgress) const
{
    // After a change of canvas factor, every cached picture was made at the old factor. All three
    // are dropped here and rebuilt lazily at the new one.
    if (m_factor.Moved()) {
        m_background = LoadCanvasPicture(Picture::VerticalDrillBackground, kPaper);
        m_glyphs.clear();
        m_box = QImage();
    }
    // Every repaint starts from a fresh copy of the background, so nothing from the previous frame
    // survives.
    canvas = m_background;
    QPainter painter(&canvas);
    std::vector<drills::InkHalo> written;
    // The board is painted before the mark because it fills `written`, which the mark needs to
    // keep the characters under it readable.
    PaintBoard(painter, board, row, written);
    // With no exercise there is nothing judged, so no mark is drawn.
    PaintMark(painter, row != nullptr ? MarkOf(row->status) : RowMark::None, markProgress, written);
    m_statistics.Paint(painter, statistics);
    if (statistics.replay)
        drills::PaintReplayBadge(painter, kReplayBadgeArea);
    // A score of -1 means no score is shown; any other value is drawn, including 0.
    if (score != -1)
        PaintScore(painter, score);
}

const VerticalBoardPainter::Glyph& VerticalBoardPainter::GlyphOf(QChar c, QRgb colour) const
{
    // QRgb is 32 bits and a UTF-16 unit is 16 bits, so shifting the colour above the character
    // gives each pair its own key. For example, a black '7' is 0xFF000000 << 16 | 0x37.
    const quint64 key = (static_cast<quint64>(colour) << 16) | c.unicode();
    auto found = m_glyphs.constFind(key);
    if (found != m_glyphs.constEnd())
        return *found;
    // Laying out text for a hundred cells on every repaint is far slower than copying a picture.
    Glyph glyph;
    glyph.image = NewScaledImage(QSize(kCell, kCell), QImage::Format_ARGB32_Premultiplied);
    glyph.image.fill(Qt::transparent);
    QPainter painter(&glyph.image);
    painter.setFont(m_cellFont);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QRect(0, 0, kCell, kCell), Qt::AlignCenter | Qt::TextSingleLine, QString(c),
                     &glyph.bounds);
    painter.end();
    glyph.halo = drills::GrowInk(glyph.image);
    // The returned reference points into m_glyphs. Callers use it before the next GlyphOf call,
    // because a later insertion may rehash the table.
    return *m_glyphs.insert(key, glyph);
}

void VerticalBoardPainter::PaintBoard(QPainter& painter, const VerticalBoard& board,
                                      const VerticalExercise* row,
                                      std::vector<drills::InkHalo>& written) const
{
    const auto& cells = board.Cells();
    // Only a revealed row swaps the pupil's digits for the expected ones below.
    const bool shown = row != nullptr && row->status == RowStatus::Shown;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const BoardCell& cell = cells[i];
        const QRect rect = ToQRect(VerticalBoardLayout::RectOf(cell));
        switch (cell.kind) {
        case CellKind::Line:
        case CellKind::BracketLine:
            painter.fillRect(rect, Qt::black);
            break;
        case CellKind::Fixed:
            // A '/' cell stands for the division bracket and draws the picture instead of a
            // character. If the picture failed to load, nothing is drawn there.
            if (cell.ch == u'/') {
                if (!m_bracket.isNull())
                    DrawPicture(painter, QRect(rect.topLeft() + QPoint(30, 3), PictureSize(m_bracket)),
                                m_bracket);
            } else {
                // ASCII '*' and '-' are shown as the multiplication sign and the U+2212 minus;
                // every other character is drawn as it stands.
                const QChar shownChar =
                    cell.ch == u'*' ? QChar(u'×') : (cell.ch == u'-' ? QChar(0x2212) : QChar(cell.ch));
                const Glyph& glyph = GlyphOf(shownChar, qRgb(0, 0, 0));
                painter.drawImage(rect.topLeft(), glyph.image);
                written.push_back({glyph.halo, rect.topLeft()});
                RecordTextIn(painter, ColumnOf(rect), glyph.bounds.translated(rect.topLeft()),
                             QString(shownChar));
            }
            break;
        case CellKind::Input: {
            // Every input rectangle has the same 38-pixel width, so one picture made at the first
            // input cell serves them all.
            if (m_box.isNull())
                m_box = BoxImage(rect.width());
            painter.drawImage(rect.topLeft(), m_box);
            if (row == nullptr)
                break;
            // If the entries list is shorter than the board, the missing cells count as empty.
            const char16_t entry = i < row->entries.size() ? row->entries[i] : kNoDigit;
            char16_t digit = entry;
            QRgb colour = kEntryBlue.rgb();
            // For example, an expected '4' with entry '4' stays blue, while entry '5' or an empty
            // cell shows the '4' in red.
            if (shown) {
                digit = cell.ch;
                if (entry != cell.ch)
                    colour = kWrongDigitRed.rgb();
            }
            if (digit != kNoDigit) {
                // The glyph is centred in the 40-pixel square the box sits in.
                const QPoint at = rect.topLeft() - QPoint(1, 1);
                const Glyph& glyph = GlyphOf(QChar(digit), colour);
                painter.drawImage(at, glyph.image);
                written.push_back({glyph.halo, at});
                RecordTextIn(painter, ColumnOf(rect), glyph.bounds.translated(at), QString(QChar(digit)));
            }
            break;
        }
        }
    }
}

void VerticalBoardPainter::PaintMark(QPainter& painter, RowMark mark, qreal progress,
                                     const std::vector<drills::InkHalo>& written) const
{
    if (mark == RowMark::None)
        return;
    // The tick has one stroke and the cross has two; `progress` decides how much of them is drawn.
    drills::PaintMarkStrokes(painter, mark == RowMark::Tick ? TickStrokes() : CrossStrokes(), kMarkRed,
                             kMarkWidth, progress, written);
}

void VerticalBoardPainter::PaintScore(QPainter& painter, int score) const
{
    painter.setFont(m_scoreFont);
    painter.setPen(drills::kTextRed);
    // Two-digit scores get one leading space and single digits get two. So 95 gives " 95", 7 gives
    // "  7" and 100 gives " 100".
    const QString text = (score >= 10 ? QStringLiteral(" %1") : QStringLiteral("  %1")).arg(score);
    DrawTextIn(painter, kBoardArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    // Drawn at a fixed place on the board area, and skipped if the picture failed to load.
    if (!m_scorePicture.isNull())
        DrawPicture(painter, QRect(QPoint(10, 89), PictureSize(m_scorePicture)), m_scorePicture);
}

} // namespace tallix::vertical
