#include "games/chain/screen/ChainPainter.h"

#include "platform/DisplayScale.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"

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
    : m_background(AtCanvasFactor(LoadResourcePicture(Picture::ChainBackground))),
      m_digitFont(MakeFont(QStringLiteral("黑体"), 40)),
      m_panelFont(MakeFont(QStringLiteral("方正卡通简体"), 20)),
      m_bigFont(MakeFont(QStringLiteral("方正卡通简体"), 76)),
      m_messageFont(MakeFont(QStringLiteral("方正卡通简体"), 16))
{
}

const QImage& ChainPainter::Sprite(const QColor& fill, const QColor& text, int digit) const
{
    const quint64 key =
        (quint64(fill.rgb() & 0xFFFFFF) << 28) | (quint64(text.rgb() & 0xFFFFFF) << 4) | quint64(digit & 0xF);
    auto it = m_sprites.find(key);
    if (it != m_sprites.end())
        return *it;
    QImage sprite = NewScaledImage(QSize(60, 60), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, 59, 59), 2.5, 2.5);
    painter.fillPath(path, fill);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(path);
    painter.setFont(m_digitFont);
    painter.setPen(text);
    painter.drawText(QRect(0, 0, 60, 60), Qt::AlignCenter, QString::number(digit));
    painter.end();
    return *m_sprites.insert(key, sprite);
}

void ChainPainter::Paint(QImage& canvas, const ChainGame& game, const ChainCounters& counters) const
{
    if (canvas.deviceIndependentSize().toSize() != ChainLayout::kCanvasSize ||
        canvas.devicePixelRatio() != CanvasFactor())
        canvas = NewScaledImage(ChainLayout::kCanvasSize, QImage::Format_RGB32);
    QPainter painter(&canvas);
    if (m_background.isNull())
        painter.fillRect(canvas.rect(), kCanvasFallback);
    else
        painter.drawImage(0, 0, m_background);
    painter.setRenderHint(QPainter::TextAntialiasing);

    PaintBlocks(painter, game, counters);
    PaintBoardTexts(painter, game, counters);
    PaintInformation(painter, game);
    PaintEquations(painter, game, counters);
    PaintMessage(painter, game);
}

void ChainPainter::PaintBlocks(QPainter& painter, const ChainGame& game, const ChainCounters& counters) const
{
    // Blocks waiting above the board or shaken past its edge are cut off at the edge.
    painter.save();
    painter.setClipRect(ChainLayout::BoardRect());
    const bool over = game.Life() <= 0;
    const bool equation = !game.EquationLines()[0].empty();
    for (int column = 0; column < kColumns; ++column) {
        for (int k = 0; k < 10; ++k) {
            const ChainBlock& block = game.Block(k * 10 + column);
            QColor fill = kBlockGrey;
            QColor text = over ? kGameOverDigit : block.target ? kTargetDigit : QColor(Qt::black);
            QPoint offset(block.column * 60, (block.row - kTopRow) * 60);
            switch (block.state) {
            case kResting:
            case kSelected:
                if (block.state == kSelected)
                    fill = equation ? kEquationSelected : kOpenSelected;
                if (counters.levelComplete > 0)
                    offset = QPoint(block.offsetX, block.offsetY);
                break;
            case kFalling:
                offset.setY(block.offsetY);
                break;
            case kCleared:
                continue;
            default: // fading, steps 4..8
                fill = kFadeFills[std::clamp(block.state, kFirstFadeStep, kLastFadeStep) - kFirstFadeStep];
                text = QColor(block.state * 30, block.state * 30, block.state * 30);
                offset.setY(block.offsetY);
                break;
            }
            painter.drawImage(ChainLayout::kBoardOrigin + offset, Sprite(fill, text, block.digit));
        }
    }
    painter.restore();
}

void ChainPainter::PaintBoardTexts(QPainter& painter, const ChainGame& game,
                                   const ChainCounters& counters) const
{
    painter.setFont(m_bigFont);
    if (counters.levelComplete > 0) {
        painter.setPen(kLevelRed);
        const int shown = game.Level() + 1;
        if (shown < kLevelCount) {
            const QRect area = ChainLayout::LevelCompleteRect(counters.levelComplete);
            painter.save();
            painter.setClipRect(ChainLayout::BoardRect());
            painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop,
                             QStringLiteral("第 %1 关\n完成啦！").arg(shown));
            painter.restore();
        } else {
            painter.drawText(ChainLayout::FinalMessageRect(counters.levelComplete),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("恭喜你！\n通过了\n所有关卡！"));
        }
    }
    if (counters.gameOver > 0) {
        const QRect area = ChainLayout::GameOverRect(counters.gameOver);
        if (area.height() > 0) {
            painter.setPen(Qt::black);
            painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("游戏结束"));
        }
    }
}

void ChainPainter::PaintInformation(QPainter& painter, const ChainGame& game) const
{
    painter.setFont(m_panelFont);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setPen(game.Life() > kHintPrice ? kGreen : kRed);
    painter.drawText(ChainLayout::LifeRect(), flags, QString::number(game.Life()));
    painter.setPen(kGreen);
    // Once every level is done the panel keeps showing the last level, complete.
    const int shownLevel = std::min(game.Level(), kLevelCount - 1) + 1;
    painter.drawText(ChainLayout::LevelRect(), flags, QString::number(shownLevel));
    painter.drawText(ChainLayout::ProgressRect(), flags,
                     QStringLiteral("%1/%2").arg(game.ClearedTargets()).arg(ShownLevel(game).goal));
}

void ChainPainter::PaintEquations(QPainter& painter, const ChainGame& game,
                                  const ChainCounters& counters) const
{
    painter.setFont(m_panelFont);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip;
    painter.setPen(kGreen);
    painter.drawText(ChainLayout::SelectedDigitsRect(), flags, ToQString(game.SelectedDigits()));

    // Lines pushed past the panel by the scroll stay inside it.
    painter.save();
    painter.setClipRect(ChainLayout::EquationRect());
    const auto& lines = game.EquationLines();
    for (int line = 0; line < kEquationLines; ++line) {
        painter.setPen(line == 0 ? kGreen : kHistoryGrey);
        painter.drawText(ChainLayout::EquationLineRect(line, counters.historyScroll), flags,
                         ToQString(lines[line]));
    }
    painter.restore();

    const std::u16string& change = game.LifeChange();
    if (counters.lifeChange > 0 && !change.empty()) {
        painter.setPen(change.front() == u'-' ? kRed : change.front() == u'+' ? kGainGreen : kGreen);
        painter.drawText(ChainLayout::LifeChangeRect(counters.lifeChange), flags, ToQString(change));
    }
}

void ChainPainter::PaintMessage(QPainter& painter, const ChainGame& game) const
{
    painter.setFont(m_messageFont);
    painter.setPen(kGreen);
    painter.drawText(ChainLayout::MessageRect(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     ToQString(game.Message()));
}

} // namespace tallix::chain
