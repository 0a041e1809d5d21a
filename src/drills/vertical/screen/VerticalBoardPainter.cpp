#include "drills/vertical/screen/VerticalBoardPainter.h"

#include "drills/vertical/screen/VerticalBoardLayout.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"

#include <QPainter>

using namespace tallix::platform;

namespace tallix::vertical {

const QRect VerticalBoardPainter::kBoardArea = QRect(QPoint(10, 9), QPoint(544, 687));
const QRect VerticalBoardPainter::kStatisticsArea = QRect(QPoint(750, 20), QPoint(969, 139));
const QColor VerticalBoardPainter::kEntryBlue(0, 0, 255);
const QColor VerticalBoardPainter::kMarkRed(255, 0, 0);

namespace {

const QColor kBoxOutline(165, 165, 165);
constexpr int kCell = VerticalBoardLayout::kCellSize;

QRect ToQRect(const CellRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// The curve's x advances in single-precision steps while y is worked out in double precision
// and kept as a single-precision number; both coordinates are then truncated.
template <typename Curve> void AddStroke(std::vector<QPoint>& dots, float from, float below, Curve curve)
{
    for (float x = from; x < below; x += 0.3f) {
        const auto y = static_cast<float>(curve(static_cast<double>(x)));
        dots.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
}

// The mark as one picture over the board, drawn once: dots are ellipses two pixels across.
QImage MarkImage(const std::vector<QPoint>& dots)
{
    // The strokes stay left of x = 560 and above y = 699, over the board.
    QImage image = NewScaledImage(QSize(560, 699), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(VerticalBoardPainter::kMarkRed, 1));
    painter.setBrush(Qt::NoBrush);
    for (const QPoint& dot : dots)
        painter.drawEllipse(QRect(dot, QSize(2, 2)));
    return image;
}

} // namespace

const std::vector<QPoint>& VerticalBoardPainter::TickDots()
{
    static const std::vector<QPoint> dots = [] {
        std::vector<QPoint> points;
        AddStroke(points, 40.0f, 520.0f, [](double x) {
            const double t = 0.65 * x - 205.0;
            return 0.00004 * t * t * t - 0.002 * t * t - 1.3 * t + 350.0;
        });
        return points;
    }();
    return dots;
}

const std::vector<QPoint>& VerticalBoardPainter::CrossDots()
{
    static const std::vector<QPoint> dots = [] {
        std::vector<QPoint> points;
        AddStroke(points, 150.0f, 430.0f, [](double x) {
            const double t = x - 50.0;
            return 0.004 * t * t - 3.0 * t + 750.0;
        });
        AddStroke(points, 170.0f, 450.0f, [](double x) {
            const double t = x - 50.0;
            return 3.2 * t - 0.005 * t * t - 120.0;
        });
        return points;
    }();
    return dots;
}

VerticalBoardPainter::VerticalBoardPainter()
    : m_background(AtCanvasFactor(LoadResourcePicture(Picture::VerticalDrillBackground))),
      m_bracket(LoadResourcePicture(Picture::DivisionBracket)),
      m_scorePicture(LoadResourcePicture(Picture::ScorePicture)),
      m_cellFont(MakeFont(QStringLiteral("黑体"), 24)), m_scoreFont(MakeFont(QStringLiteral("华文行楷"), 85)),
      m_statistics(kStatisticsArea.topLeft(), kStatisticsArea.width())
{
    if (m_background.isNull()) {
        m_background = QImage(981, 699, QImage::Format_RGB32);
        m_background.fill(QColor(0xFF, 0xF8, 0xE7));
    } else if (m_background.format() != QImage::Format_RGB32) {
        m_background = m_background.convertToFormat(QImage::Format_RGB32);
    }
}

void VerticalBoardPainter::Paint(QImage& canvas, const VerticalBoard& board, const VerticalExercise* row,
                                 const shell::DrillStatistics& statistics, int score) const
{
    canvas = m_background;
    QPainter painter(&canvas);
    PaintBoard(painter, board, row);
    PaintMark(painter, row != nullptr ? MarkOf(row->status) : RowMark::None);
    m_statistics.Paint(painter, statistics);
    if (score != -1)
        PaintScore(painter, score);
}

const QImage& VerticalBoardPainter::Glyph(QChar c, QRgb colour) const
{
    const quint64 key = (static_cast<quint64>(colour) << 16) | c.unicode();
    auto found = m_glyphs.constFind(key);
    if (found != m_glyphs.constEnd())
        return *found;
    // Laying out text for a hundred cells on every repaint is far slower than copying a picture.
    QImage glyph = NewScaledImage(QSize(kCell, kCell), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    QPainter painter(&glyph);
    painter.setFont(m_cellFont);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QRect(0, 0, kCell, kCell), Qt::AlignCenter | Qt::TextSingleLine, QString(c));
    painter.end();
    return *m_glyphs.insert(key, glyph);
}

void VerticalBoardPainter::PaintBoard(QPainter& painter, const VerticalBoard& board,
                                      const VerticalExercise* row) const
{
    const auto& cells = board.Cells();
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
            if (cell.ch == u'/') {
                if (!m_bracket.isNull())
                    DrawPicture(painter, QRect(rect.topLeft() + QPoint(30, 3), PictureSize(m_bracket)),
                                m_bracket);
            } else {
                const QChar shownChar = cell.ch == u'*' ? QChar(u'×') : QChar(cell.ch);
                painter.drawImage(rect.topLeft(), Glyph(shownChar, qRgb(0, 0, 0)));
            }
            break;
        case CellKind::Input: {
            painter.fillRect(rect, Qt::white);
            painter.setPen(kBoxOutline);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
            if (row == nullptr)
                break;
            const char16_t entry = i < row->entries.size() ? row->entries[i] : kNoDigit;
            char16_t digit = entry;
            QRgb colour = kEntryBlue.rgb();
            if (shown) {
                digit = cell.ch;
                if (entry != cell.ch)
                    colour = kMarkRed.rgb();
            }
            if (digit != kNoDigit) {
                // The glyph is centred in the 40-pixel square the box sits in.
                painter.drawImage(rect.topLeft() - QPoint(1, 1), Glyph(QChar(digit), colour));
            }
            break;
        }
        }
    }
}

void VerticalBoardPainter::PaintMark(QPainter& painter, RowMark mark) const
{
    if (mark == RowMark::None)
        return;
    QImage& image = mark == RowMark::Tick ? m_tickImage : m_crossImage;
    if (image.isNull())
        image = MarkImage(mark == RowMark::Tick ? TickDots() : CrossDots());
    painter.drawImage(QPoint(0, 0), image);
}

void VerticalBoardPainter::PaintScore(QPainter& painter, int score) const
{
    painter.setFont(m_scoreFont);
    painter.setPen(kMarkRed);
    const QString text = (score >= 10 ? QStringLiteral(" %1") : QStringLiteral("  %1")).arg(score);
    painter.drawText(kBoardArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    if (!m_scorePicture.isNull())
        DrawPicture(painter, QRect(QPoint(10, 89), PictureSize(m_scorePicture)), m_scorePicture);
}

} // namespace tallix::vertical
