// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Where everything of the card table screen stands: the areas, the slots of the hand, the row and
// the operator palette, the problem list, the deck, the stamps and the buttons. It answers what is
// under a point, and which window region shows a set of changed areas anew.

#include "games/cards/CardTable.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace tallix::cards {

// The hints, by what the pointer is over (they index the screen's hint texts).
enum class CardHint
{
    None = -1,
    Statistics,
    Hand,
    Answers,
    Row,
    ProblemList,
    Palette,
    Deck,
    Target,
    // The demonstration's own text: no area of the table gives it.
    Demonstration = 100,
};

class CardTableLayout
{
public:
    // Row places after the eleven slots of the row: the "=" card and the target card.
    static constexpr int kEqualsCard = 11;
    static constexpr int kTargetCard = 12;

    // Where the skinned buttons stand, in dialog units.
    static constexpr QRect kBackButtonUnits{41, 406, 77, 21};
    static constexpr QRect kNewGameButtonUnits{290, 406, 77, 21};
    static constexpr QRect kClaimButtonUnits{519, 406, 77, 21};
    static constexpr QRect kDemonstrateButtonUnits{519, 361, 77, 21};

    explicit CardTableLayout(QSize cardSize);

    QSize CardSize() const { return m_cardSize; }

    // ---- areas ----
    static QRect StatisticsArea();
    static QRect CardArea();
    static QRect ProblemListArea();
    static QRect RowArea();
    static QRect HintArea();
    static QRect AnswersArea();
    // The line of answer j in the answers area.
    static QRect AnswerLineRect(int j);
    // The problem list's line of problem i, and the top-left corner of its mark.
    static QRect ProblemRowRect(int i);
    static QPoint ProblemMarkAt(int i);
    // Where the big stamps of an answered problem stand: over the hand, ending above the deal
    // prompt so that neither hides the other.
    static QRect BigRightStampRect();
    static QRect BigWrongStampRect();
    // The top-left corner of the j-th card back of the deck (1 for the lowest).
    static QPoint DeckBackAt(int j);
    // The walls the celebration's card bounces between: the card never reaches the strip below
    // them, where the celebration says how to go on while the buttons are hidden.
    static QRect CelebrationBounds();
    static QRect ContinuePromptRect();

    // ---- slots ----
    QRect HandSlotRect(int i) const;
    QRect RowSlotRect(int k) const; // 0..10 the row, kEqualsCard, kTargetCard
    QRect PaletteSlotRect(int l) const;
    QRect SlotRect(int slot) const; // by the card table's slot number
    // The caption under row place k.
    QRect CaptionRect(int k) const;
    // The top card of a deck with this many cards left.
    QRect DeckTopRect(int cardsLeft) const;
    // Where the blinking deal prompt is written.
    QRect DealPromptRect() const;

    // ---- hit-testing ----
    // The slot under a point, hand first, then row, then palette; kNoSlot for none.
    int SlotAt(const QPoint& point) const;
    // The first slot under a point that has something to pick up: a token, or an operator of
    // the palette.
    int FilledSlotAt(const QPoint& point, const CardTable& table) const;
    // The empty hand or row slot under a point, where a drag can land; kNoSlot for none.
    int EmptySlotAt(const QPoint& point, const CardTable& table) const;
    // The dealt problem whose line is under a point; -1 for none.
    static int ProblemAt(const QPoint& point, const CardTable& table);
    // The hint for the pointer at a point; later areas win over earlier ones.
    CardHint HintAt(const QPoint& point, const CardTable& table) const;

    // ---- repaint ----
    // The window region that shows the changed areas anew, plus, during a drag, the region of a
    // slot whose highlight came or went (kNoSlot for none).
    QRegion RepaintRegion(CardTableChanges changes, int hoverSlot = kNoSlot) const;
    // A hand slot's highlight with its neighbours, or a row slot's with its neighbours and the
    // caption band under it; empty for other slots.
    QRegion HoverRegion(int slot) const;

private:
    QSize m_cardSize;
};

} // namespace tallix::cards
