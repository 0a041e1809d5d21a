// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Draws the card table screen's canvas from the table's state: the background, the stamp of an
// answered problem, the deck, the hand, the row with its captions and result, the operator
// palette, the highlight under a dragged token, the problem list with its marks, the answers,
// the statistics and the hint. It also draws the blinking deal prompt, the celebration's
// bouncing card and the picture a dragged token rides on.

#include "games/cards/CardTable.h"
#include "games/cards/screen/CardTableLayout.h"
#include "platform/DisplayScale.h"
#include "platform/cards/CardDeck.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace tallix::cards {

class CardTablePainter
{
public:
    // The inks of the table's texts: statistics labels and values, the hint, the captions and
    // lists, "=" and the target on their cards, the "deal" prompt.
    static constexpr QColor kLabelInk{0, 0, 0};
    static constexpr QColor kValueInk{230, 0, 0};
    static constexpr QColor kHintInk{120, 0, 0};
    static constexpr QColor kTargetInk{255, 0, 0};
    static constexpr QColor kPromptInk{220, 0, 0};
    // The answers' panel: white at this opacity over the table.
    static constexpr int kAnswersPanelAlpha = 150;

    // Loads the pictures and the fonts.
    CardTablePainter();

    // Redraws every area of `canvas` (the screen's 981 x 699 surface). `hoverSlot` is the empty
    // slot under a dragged token, kNoSlot for none.
    void Paint(QImage& canvas, const CardTable& table, const CardTableLayout& layout, int hoverSlot,
               const QString& hintText);
    // The "deal" prompt over the deck, in its visible phase.
    void PaintDealPrompt(QImage& canvas, const CardTableLayout& layout) const;
    // Where the prompt's letters stand (design pixels).
    QRect DealPromptBounds(const CardTableLayout& layout) const;
    // "Click to go on", under the celebration's bouncing card.
    void PaintContinuePrompt(QImage& canvas) const;
    // One card face with its top-left corner at `at`, over whatever the canvas shows.
    void PaintCard(QImage& canvas, int card, const QPoint& at);
    // The card-sized picture a dragged token rides on.
    QImage DragPicture(int token);

private:
    void PaintCards(QPainter& painter, const CardTable& table, const CardTableLayout& layout, int hoverSlot);
    void PaintLists(QPainter& painter, const CardTable& table) const;
    void PaintCaption(QPainter& painter, const QRect& caption, const QString& text) const;

    // Pictures are rendered on first use, so drawing changes the deck's cache.
    platform::CardDeck m_cards;

    QImage m_background; // at the canvas factor of m_factor
    platform::CanvasFactorWatch m_factor;
    QImage m_dragBase;
    QImage m_bigRight;
    QImage m_bigWrong;
    QImage m_smallRight;
    QImage m_smallWrong;

    QFont m_hintFont;    // 宋体 10
    QFont m_listFont;    // Times New Roman 12: problem list, answers, statistics
    QFont m_smallFont;   // 黑体 16: long captions, the deal prompt
    QFont m_captionFont; // 黑体 30: captions, "=" and the target
};

} // namespace tallix::cards
