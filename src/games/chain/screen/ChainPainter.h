#pragma once

// Draws the whole canvas of the multiplication chain screen from the game's state and the
// screen's animation counters: the background, the blocks in their colours and positions, the
// level-complete and game-over texts over the board, and the three panels. The screen and the
// repaint benchmark share it.

#include "games/chain/ChainGame.h"
#include "games/chain/screen/ChainLayout.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>

class QPainter;

namespace tallix::chain {

// The screen's animation counters; all 0 when nothing is animating.
struct ChainCounters
{
    int levelComplete = 0; // 1..200 while the level-complete text shows
    int historyScroll = 0; // 1..15 while the equation history scrolls down
    int lifeChange = 0;    // frames of the life change's display
    int gameOver = 0;      // 1..30 while the game-over text comes down, then 30
};

class ChainPainter
{
public:
    // Colours the game uses.
    static constexpr QColor kBlockGrey{220, 220, 220};
    static constexpr QColor kEquationSelected{255, 89, 0};
    static constexpr QColor kOpenSelected{220, 200, 0};
    static constexpr QColor kTargetDigit{0, 178, 0};
    static constexpr QColor kGameOverDigit{200, 200, 200};
    static constexpr QColor kGreen{0, 128, 0};
    static constexpr QColor kRed{255, 0, 0};
    static constexpr QColor kGainGreen{0, 255, 0};
    static constexpr QColor kHistoryGrey{100, 100, 100};
    static constexpr QColor kLevelRed{250, 0, 0};

    ChainPainter();

    // Redraws every part of `canvas` (981 x 699).
    void Paint(QImage& canvas, const ChainGame& game, const ChainCounters& counters) const;

    const QImage& Background() const { return m_background; }

private:
    // A block as drawn: its rounded square in `fill` with the digit in `text`, made once.
    const QImage& Sprite(const QColor& fill, const QColor& text, int digit) const;

    void PaintBlocks(QPainter& painter, const ChainGame& game, const ChainCounters& counters) const;
    void PaintBoardTexts(QPainter& painter, const ChainGame& game, const ChainCounters& counters) const;
    void PaintInformation(QPainter& painter, const ChainGame& game) const;
    void PaintEquations(QPainter& painter, const ChainGame& game, const ChainCounters& counters) const;
    void PaintMessage(QPainter& painter, const ChainGame& game) const;

    QImage m_background;
    QFont m_digitFont;   // 黑体 40 pt
    QFont m_panelFont;   // 方正卡通简体 20 pt
    QFont m_bigFont;     // 方正卡通简体 76 pt
    QFont m_messageFont; // 方正卡通简体 16 pt
    mutable QHash<quint64, QImage> m_sprites;
};

} // namespace tallix::chain
