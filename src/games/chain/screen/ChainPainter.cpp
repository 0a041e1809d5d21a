// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/screen/ChainPainter.h"

#include "platform/Colours.h"
#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextAreas.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace tallix::platform;

namespace tallix::chain {

namespace {

const QColor kCanvasFallback(0xF3, 0xEC, 0xD8);
// Fill colours of the fade, steps 4 to 8.
const QColor kFadeFills[] = {QColor(255, 89, 0), QColor(255, 130, 47), QColor(255, 159, 96),
                             QColor(255, 187, 142), QColor(255, 222, 200)};

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

const ChainLevel& ShownLevel(const ChainGame& game)
{
    return kChainLevels[std::min(game.Level(), kLevelCount - 1)];
}

} // namespace

ChainPainter::ChainPainter()
    : m_background(LoadCanvasPicture(Picture::ChainBackground)),
      m_digitFont(MakeFont(QStringLiteral("黑体"), 40, true)),
      m_panelFont(MakeFont(QStringLiteral("方正卡通简体"), 20)),
      m_bigFont(MakeFont(QStringLiteral("方正卡通简体"), 76)),
      m_messageFont(MakeFont(QStringLiteral("方正卡通简体"), 16))
{
}

ChainPainter::BlockLook ChainPainter::LookOf(int state, bool target, bool equation, bool over)
{
    BlockLook look{kBlockGrey, target ? kTargetInk : kDigitInk, target};
    if (state == kSelected) {
        look.fill = equation ? kEquationSelected : kOpenSelected;
        // Green on the orange-red of a ready equation would not read; the ring still marks it.
        if (equation)
            look.ink = kDigitInk;
    } else if (state >= kFirstFadeStep && state <= kLastFadeStep) {
        // A fading block dims away: its grey digit lightens step by step with its fill.
        look.fill = kFadeFills[state - kFirstFadeStep];
        look.ink = QColor(state * 30, state * 30, state * 30);
        look.targetRing = false;
    }
    if (over) {
        // Once the game is over the board rests, every digit light grey.
        look.ink = kGameOverDigit;
        look.targetRing = false;
    }
    return look;
}

const QImage& ChainPainter::Sprite(const BlockLook& look, int digit) const
{
    const quint64 key = (quint64(look.fill.rgb() & 0xFFFFFF) << 29) |
                        (quint64(look.ink.rgb() & 0xFFFFFF) << 5) | (quint64(look.targetRing ? 1 : 0) << 4) |
                        quint64(digit & 0xF);
    auto it = m_sprites.find(key);
    if (it != m_sprites.end())
        return *it;
    constexpr int kCell = ChainLayout::kCellPixels;
    QImage sprite = NewScaledImage(QSize(kCell, kCell), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The block board's tile: a little air around it, a soft shade below, light from above and
    // the fill's own colour across the middle band, so the state reads as the colour it is.
    const QRectF tile(2, 2, kCell - 4, kCell - 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 45));
    painter.drawRoundedRect(tile.translated(0, 2), 6, 6);
    QLinearGradient light(tile.topLeft(), tile.bottomLeft());
    light.setColorAt(0.0, Mix(look.fill, Qt::white, 0.35));
    light.setColorAt(0.3, look.fill);
    light.setColorAt(0.7, look.fill);
    light.setColorAt(1.0, Mix(look.fill, Qt::black, 0.12));
    painter.setBrush(light);
    painter.setPen(QPen(Mix(look.fill, Qt::black, 0.45), 1.2));
    painter.drawRoundedRect(tile, 6, 6);
    if (look.targetRing) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kTargetDigit, 3));
        painter.drawRoundedRect(tile.adjusted(3, 3, -3, -3), 4, 4);
    }

    // Centre the glyph's outline, not its line box, so every digit sits in the middle.
    const QString text = QString::number(digit);
    QPainterPath outline;
    outline.addText(0, 0, m_digitFont, text);
    const QPointF centre = outline.boundingRect().center();
    painter.setFont(m_digitFont);
    painter.setPen(look.ink);
    painter.drawText(QPointF(kCell / 2.0 - centre.x(), kCell / 2.0 - centre.y()), text);
    painter.end();
    return *m_sprites.insert(key, sprite);
}

void ChainPainter::Paint(QImage& canvas, const ChainGame& game, const ChainAnimator& animator,
                         const ChainCounters& counters) const
{
    if (m_factor.Moved()) {
        m_background = LoadCanvasPicture(Picture::ChainBackground);
        m_sprites.clear();
    }
    if (canvas.deviceIndependentSize().toSize() != ChainLayout::kCanvasSize ||
        canvas.devicePixelRatio() != CanvasFactor())
        canvas = NewScaledImage(ChainLayout::kCanvasSize, QImage::Format_RGB32);
    QPainter painter(&canvas);
    if (m_background.isNull())
        painter.fillRect(canvas.rect(), kCanvasFallback);
    else
        painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::TextAntialiasing);

    PaintBlocks(painter, game, animator);
    PaintBoardTexts(painter, game, counters);
    PaintInformation(painter, game);
    PaintEquations(painter, game, counters);
    PaintMessage(painter, game);
}

void ChainPainter::PaintBlocks(QPainter& painter, const ChainGame& game, const ChainAnimator& animator) const
{
    // Blocks waiting above the board or shaken past its edge are cut off at the edge.
    painter.save();
    painter.setClipRect(ChainLayout::BoardRect());
    const bool over = game.Life() <= 0;
    const bool equation = !game.EquationLines()[0].empty();
    for (int column = 0; column < kColumns; ++column) {
        for (int k = 0; k < 10; ++k) {
            const int index = k * 10 + column;
            const ChainBlock& block = game.Block(index);
            if (block.state == kCleared)
                continue;
            const BlockPosition position = animator.Position(game.Board(), index);
            painter.drawImage(ChainLayout::kBoardOrigin + QPoint(position.x, position.y),
                              Sprite(LookOf(block.state, block.target, equation, over), block.digit));
        }
    }
    painter.restore();
}

void ChainPainter::PaintBoardTexts(QPainter& painter, const ChainGame& game,
                                   const ChainCounters& counters) const
{
    // The big messages stand on a panel of the screen's own paper with a violet edge, which
    // travels with the text, so they read over the busy board.
    painter.save();
    painter.setClipRect(ChainLayout::BoardRect());
    painter.setFont(m_bigFont);
    if (counters.levelComplete > 0) {
        const int shown = game.Level() + 1;
        if (shown < kLevelCount)
            DrawBoardMessage(painter, ChainLayout::LevelCompleteRect(counters.levelComplete),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("第 %1 关\n完成啦！").arg(shown),
                             kLevelRed);
        else
            DrawBoardMessage(painter, ChainLayout::FinalMessageRect(counters.levelComplete),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("恭喜你！\n通过了\n所有关卡！"),
                             kLevelRed);
    }
    if (counters.gameOver > 0) {
        const QRect area = ChainLayout::GameOverRect(counters.gameOver);
        if (area.height() > 0)
            DrawBoardMessage(painter, area, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("游戏结束"),
                             Qt::black);
    }
    painter.restore();
}

void ChainPainter::DrawBoardMessage(QPainter& painter, const QRect& area, int flags, const QString& text,
                                    const QColor& ink)
{
    const QRectF bounds = painter.boundingRect(QRectF(area), flags, text);
    const QRectF panel = bounds.adjusted(-kMessagePanelPadding, -kMessagePanelPadding / 2.0,
                                         kMessagePanelPadding, kMessagePanelPadding / 2.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(panel.translated(0, 4), 22, 22);
    painter.setBrush(kMessagePanelPaper);
    painter.setPen(QPen(kMessagePanelEdge, 4));
    painter.drawRoundedRect(panel, 22, 22);
    painter.restore();
    painter.setPen(ink);
    // The message travels across and down the board as it appears, so it has no fixed area: it
    // is drawn where the animation puts it and cut off at the board's edge.
    painter.drawText(QRectF(area), flags, text);
}

void ChainPainter::PaintInformation(QPainter& painter, const ChainGame& game) const
{
    painter.setFont(m_panelFont);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setPen(game.Life() > kHintPrice ? kGreen : kRed);
    DrawTextLineIn(painter, ChainLayout::LifeRect(), flags, QString::number(game.Life()));
    painter.setPen(kGreen);
    // Once every level is done the panel keeps showing the last level, complete.
    const int shownLevel = std::min(game.Level(), kLevelCount - 1) + 1;
    DrawTextLineIn(painter, ChainLayout::LevelRect(), flags, QString::number(shownLevel));
    DrawTextLineIn(painter, ChainLayout::ProgressRect(), flags,
                   QStringLiteral("%1/%2").arg(game.ClearedTargets()).arg(ShownLevel(game).goal));
}

void ChainPainter::PaintEquations(QPainter& painter, const ChainGame& game,
                                  const ChainCounters& counters) const
{
    painter.setFont(m_panelFont);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setPen(kGreen);
    DrawTextLineIn(painter, ChainLayout::SelectedDigitsRect(), flags, ToQString(game.SelectedDigits()));

    // Lines pushed past the panel by the scroll stay inside it.
    painter.save();
    painter.setClipRect(ChainLayout::EquationRect());
    const auto& lines = game.EquationLines();
    for (int line = 0; line < kEquationLines; ++line) {
        painter.setPen(line == 0 ? kGreen : kHistoryGrey);
        DrawTextLineIn(painter, ChainLayout::EquationLineRect(line, counters.historyScroll), flags,
                       ToQString(lines[line]));
    }
    painter.restore();

    const std::u16string& change = game.LifeChange();
    if (counters.lifeChange > 0 && !change.empty()) {
        painter.setPen(change.front() == u'-' ? kRed : change.front() == u'+' ? kGainGreen : kGreen);
        DrawTextLineIn(painter, ChainLayout::LifeChangeRect(counters.lifeChange), flags, ToQString(change));
    }
}

void ChainPainter::PaintMessage(QPainter& painter, const ChainGame& game) const
{
    painter.setFont(m_messageFont);
    painter.setPen(kGreen);
    DrawTextIn(painter, ChainLayout::MessageTextRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
               ToQString(game.Message()));
}

} // namespace tallix::chain
