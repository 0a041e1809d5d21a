// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/blocks/screen/BlockBoardPainter.h"

#include "common/Easing.h"
#include "games/blocks/BlockGameText.h"
#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"
#include "platform/Texts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace tallix::platform;

namespace tallix::blocks {

namespace {

const QColor kCanvasFallback(0xFF, 0xF8, 0xE7);
const QColor kLabelGreen(0, 150, 0);
const QColor kCountsGreen(0, 180, 0);
const QColor kHintGreen(64, 165, 80);
const QColor kUpperRed(220, 0, 0);
const QColor kLowerYellow(220, 200, 0);
const QColor kPlainGrey(220, 220, 220);
const QColor kInk(0x1F, 0x3A, 0x5F);

// The statistics and the counts line their numbers up under their labels with runs of spaces.
// That needs Latin characters and spaces of half the width of a Chinese character, as the
// classic 黑体 face draws them; the monospaced member of the stand-in family does the same.
QFont ColumnFont(const QString& face, int points)
{
    QFont font = MakeFont(face, points);
    const QString candidates[] = {QStringLiteral("Noto Sans Mono CJK SC"),
                                  QStringLiteral("WenQuanYi Zen Hei Mono")};
    for (const QString& family : candidates) {
        if (QFontDatabase::hasFamily(family)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}

// Lines of a text written with "\r\n" (or "\n") breaks, each centred over `area` in its own slot
// of `step` pixels stacked from the area's top.
void DrawCentredLines(QPainter& painter, const QRect& area, const QString& text, int step)
{
    if (text.isEmpty())
        return;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            DrawTextLineIn(painter, QRectF(area.left(), area.top() + i * step, area.width(), step),
                           Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
    }
}

} // namespace

BlockBoardPainter::BlockBoardPainter()
    : m_upperMarker(LoadResourcePicture(Picture::UpperMarker)),
      m_lowerMarker(LoadResourcePicture(Picture::LowerMarker)),
      m_blockFont(MakeFont(QStringLiteral("黑体"), 40, true)),
      m_statisticsFont(ColumnFont(QStringLiteral("黑体"), 13)),
      m_expressionFont(MakeFont(QStringLiteral("黑体"), 17)), m_hintFont(MakeFont(QStringLiteral("宋体"), 10))
{
    MakePictures();
}

void BlockBoardPainter::MakePictures() const
{
    m_background = LoadCanvasPicture(Picture::BlockBoardBackground, kCanvasFallback);
    for (int kind = 0; kind < kBlockKindCount; ++kind) {
        for (int selection = kNotSelected; selection <= kInLower; ++selection) {
            for (int last = 0; last < 2; ++last)
                m_sprites[kind][selection][last] = MakeBlockSprite(BlockKindChar(kind), selection, last != 0);
        }
    }
    ComposeBases();
}

void BlockBoardPainter::SetPictureIndex(int index)
{
    if (index == m_pictureIndex)
        return;
    m_pictureIndex = index;
    m_picture = LoadResourcePicture(PictureAfter(Picture::FirstPrize, index));
    ComposeBases();
}

void BlockBoardPainter::ComposeBases() const
{
    m_fadedBase = m_background.copy();
    m_revealedBase = m_background.copy();
    if (m_picture.isNull())
        return;
    const QRect target(m_layout.AreaRect(BlockBoardLayout::Area::Board).topLeft(), PictureSize(m_picture));
    QPainter faded(&m_fadedBase);
    DrawPictureWithOpacity(faded, target, m_picture, kFadedOpacity);
    QPainter revealed(&m_revealedBase);
    DrawPictureWithOpacity(revealed, target, m_picture, 255);
}

QColor BlockBoardPainter::BlockFill(int selection)
{
    return selection == kInUpper ? kUpperRed : selection == kInLower ? kLowerYellow : kPlainGrey;
}

QColor BlockBoardPainter::BlockInk(int selection)
{
    // Dark ink on the light fills; only the deep red of the upper expression takes white.
    return selection == kInUpper ? QColor(Qt::white) : kInk;
}

QImage BlockBoardPainter::MakeBlockSprite(char16_t block, int selection, bool last) const
{
    constexpr int kBlockPixels = BlockBoardLayout::kBlockPixels;
    QImage sprite = NewScaledImage(QSize(kBlockPixels, kBlockPixels), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor fill = BlockFill(selection);
    const QColor ink = BlockInk(selection);

    // A tile with a little air around it, a soft shade below and light from above. The fill's
    // own colour holds across the middle band, so the selection reads as the colour it is.
    const QRectF tile(2, 2, kBlockPixels - 4, kBlockPixels - 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(tile.translated(0, 2), 6, 6);
    QLinearGradient light(tile.topLeft(), tile.bottomLeft());
    light.setColorAt(0.0, Mix(fill, Qt::white, 0.35));
    light.setColorAt(0.3, fill);
    light.setColorAt(0.7, fill);
    light.setColorAt(1.0, Mix(fill, Qt::black, 0.12));
    painter.setBrush(light);
    painter.setPen(QPen(Mix(fill, Qt::black, 0.3), 1.2));
    painter.drawRoundedRect(tile, 6, 6);
    if (last) {
        // The block the next click may take back: its edge in the character's colour.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 3));
        painter.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

    DrawCharacter(painter, QPoint(0, 0), block, selection);
    return sprite;
}

void BlockBoardPainter::DrawCharacter(QPainter& painter, const QPoint& topLeft, char16_t block,
                                      int selection) const
{
    constexpr int kBlockPixels = BlockBoardLayout::kBlockPixels;
    painter.setFont(m_blockFont);
    const QString shown = ShownExpression(BlockDisplayText(std::u16string(1, block)));
    // Centre the glyph's outline, not its line box, so digits and signs sit in the middle (the
    // font's tight bounds reach down to the baseline for signs such as '-').
    QPainterPath outline;
    outline.addText(0, 0, m_blockFont, shown);
    const QRectF bounds = outline.boundingRect();
    painter.setPen(BlockInk(selection));
    painter.drawText(QPointF(topLeft.x() + kBlockPixels / 2.0 - bounds.center().x(),
                             topLeft.y() + kBlockPixels / 2.0 - bounds.center().y()),
                     shown);
}

const QImage& BlockBoardPainter::Sprite(char16_t block, int selection, bool last) const
{
    const int kind = BlockKindIndex(block);
    const int state = selection == kInUpper || selection == kInLower ? selection : kNotSelected;
    return m_sprites[kind < 0 ? 0 : kind][state][last ? 1 : 0];
}

void BlockBoardPainter::Paint(QImage& canvas, const BlockGame& game, const QString& hintText,
                              const EliminationFeedback* feedback) const
{
    if (m_factor.Moved())
        MakePictures();
    QPainter painter(&canvas);
    // The background comes back whole at every repaint, so nothing of the last frame remains;
    // the prize stays faint behind the blocks until the last digit block is gone.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, game.DigitsRemaining() >= 1 ? m_fadedBase : m_revealedBase);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    PaintBlocks(painter, game);
    if (feedback != nullptr && feedback->frame > 0)
        PaintFeedback(painter, *feedback);
    PaintStatistics(painter, game);
    PaintTexts(painter, game, hintText);
}

void BlockBoardPainter::PaintBlocks(QPainter& painter, const BlockGame& game) const
{
    for (int column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRows; ++row) {
            const int place = PlaceIndex(column, row);
            const BlockPlace& p = game.Place(place);
            if (p.block == kNoBlock)
                continue;
            const QPoint topLeft = m_layout.PlaceRect(place).topLeft();
            painter.drawImage(topLeft, Sprite(p.block, p.selection, game.IsLastBlock(place)));
        }
    }
    if (!game.MarkerDisplay())
        return;
    // The markers stand over the blocks above the last ones; those blocks' characters are written
    // again over the markers, so a marker never hides a digit.
    QRegion markers;
    for (int place = 0; place < kBoardPlaces; ++place) {
        const BlockPlace& p = game.Place(place);
        if (p.block == kNoBlock || !game.IsLastBlock(place))
            continue;
        const QImage& marker = p.selection == kInUpper ? m_upperMarker : m_lowerMarker;
        const QRect area(m_layout.MarkerTopLeft(place), marker.size());
        DrawPictureWithOpacity(painter, area, marker, kMarkerOpacity);
        markers += area;
    }
    for (int place = 0; place < kBoardPlaces && !markers.isEmpty(); ++place) {
        const BlockPlace& p = game.Place(place);
        if (p.block != kNoBlock && markers.intersects(m_layout.PlaceRect(place)))
            DrawCharacter(painter, m_layout.PlaceRect(place).topLeft(), p.block, p.selection);
    }
}

void BlockBoardPainter::PaintFeedback(QPainter& painter, const EliminationFeedback& feedback) const
{
    const double t = LinearProgress(feedback.frame, EliminationFeedback::kFrames);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setClipRect(m_layout.AreaRect(BlockBoardLayout::Area::Board));
    constexpr int kSparks = 8;
    for (const EliminatedBlock& gone : feedback.blocks) {
        const QRectF place = m_layout.PlaceRect(gone.place);
        const QPointF centre = place.center();
        const double scale = 1.0 + 0.3 * t;
        painter.setOpacity(1.0 - 0.85 * t);
        const QSizeF size = place.size() * scale;
        painter.drawImage(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size),
                          Sprite(gone.block, gone.selection, false));
        painter.setOpacity(1.0 - t);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Mix(BlockFill(gone.selection), Qt::white, 0.25));
        const double radius = 22.0 + 26.0 * t;
        for (int k = 0; k < kSparks; ++k) {
            const double angle = (k + 0.5) * 2.0 * M_PI / kSparks;
            const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
            painter.drawEllipse(at, 4.0 - 2.0 * t, 4.0 - 2.0 * t);
        }
    }
    painter.restore();
}

void BlockBoardPainter::PaintStatistics(QPainter& painter, const BlockGame& game) const
{
    painter.setFont(m_statisticsFont);
    const QRect statistics = m_layout.AreaRect(BlockBoardLayout::Area::Statistics);
    constexpr int kTop = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    constexpr int kBottom = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
    painter.setPen(kLabelGreen);
    DrawTextIn(painter, statistics, kTop, ToQString(kStatisticsTopLabel));
    DrawTextIn(painter, statistics, kBottom, ToQString(kStatisticsBottomLabel));
    painter.setPen(Qt::black);
    DrawTextIn(painter, statistics, kTop, ToQString(TimeOperationsText(game.Seconds(), game.Operations())));
    DrawTextIn(painter, statistics, kBottom, ToQString(ScoreText(game.Score())));
    DrawTextIn(painter, statistics, kBottom, ToQString(EliminatedText(game.Eliminated())));

    const QRect digits = m_layout.AreaRect(BlockBoardLayout::Area::DigitCounts);
    const QRect symbols = m_layout.AreaRect(BlockBoardLayout::Area::SymbolCounts);
    constexpr int kCentreTop = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;
    constexpr int kCentreBottom = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine;
    painter.setPen(kCountsGreen);
    DrawTextIn(painter, digits, kCentreTop, ToQString(kDigitCountsHeader));
    DrawTextIn(painter, symbols, kCentreTop, ToQString(kSymbolCountsHeader));
    painter.setPen(Qt::black);
    DrawTextIn(painter, digits, kCentreBottom, ToQString(DigitCountsText(game.KindCounts())));
    DrawTextIn(painter, symbols, kCentreBottom, ToQString(SymbolCountsText(game.KindCounts())));
}

void BlockBoardPainter::PaintTexts(QPainter& painter, const BlockGame& game, const QString& hintText) const
{
    painter.setFont(m_expressionFont);
    painter.setPen(Qt::black);
    constexpr int kCentred = Qt::AlignCenter | Qt::TextSingleLine;
    DrawTextLineIn(painter, m_layout.AreaRect(BlockBoardLayout::Area::UpperExpression), kCentred,
                   ShownExpression(BlockDisplayText(game.UpperText())));
    DrawTextLineIn(painter, m_layout.AreaRect(BlockBoardLayout::Area::LowerExpression), kCentred,
                   ShownExpression(BlockDisplayText(game.LowerText())));

    // What each expression is worth so far, so that the pupil sees how far the two sides are apart.
    const std::pair<BlockBoardLayout::Area, std::u16string> values[] = {
        {BlockBoardLayout::Area::UpperValue, game.UpperValue()},
        {BlockBoardLayout::Area::LowerValue, game.LowerValue()},
    };
    painter.setFont(m_statisticsFont);
    painter.setPen(kInk);
    for (const auto& [area, value] : values) {
        // Set in from the area's edges: the smoothed edge of the last digit stays inside what a
        // change of the expression repaints.
        if (!value.empty())
            DrawTextLineIn(painter, m_layout.AreaRect(area).adjusted(2, 2, -2, -2),
                           Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                           QStringLiteral("= ") + ToQString(value));
    }
    painter.setFont(m_expressionFont);
    painter.setPen(Qt::black);

    const QString last = ShownExpression(LastEquationText(game.LastEquation()));
    const QRect lastArea = m_layout.AreaRect(BlockBoardLayout::Area::LastEquation);
    if (last.contains(QLatin1Char('\n')))
        DrawCentredLines(painter, lastArea, last, m_expressionFont.pixelSize() + 8);
    else if (!last.isEmpty())
        DrawTextIn(painter, lastArea, kCentred, last);

    painter.setFont(m_hintFont);
    painter.setPen(kHintGreen);
    // Four lines of hint fill the 60-pixel area exactly.
    DrawCentredLines(painter, m_layout.AreaRect(BlockBoardLayout::Area::Hint), hintText,
                     m_hintFont.pixelSize() + 2);
}

} // namespace tallix::blocks
