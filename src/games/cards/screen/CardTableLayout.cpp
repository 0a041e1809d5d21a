// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/screen/CardTableLayout.h"

namespace tallix::cards {

namespace {

// Rectangles given as left, top, right, bottom with right and bottom outside, as the layout
// table writes them.
QRect Area(int left, int top, int right, int bottom)
{
    // Example: Area(5, 105, 235, 295) is the rectangle at (5, 105), 230 wide and 190 high.
    return QRect(left, top, right - left, bottom - top);
}

constexpr int kDeckLeft = 575;
constexpr int kDeckTop = 155;

} // namespace

CardTableLayout::CardTableLayout(QSize cardSize) : m_cardSize(cardSize) {}

QRect CardTableLayout::StatisticsArea()
{
    return Area(5, 105, 235, 295);
}

QRect CardTableLayout::CardArea()
{
    return Area(245, 5, 665, 285);
}

QRect CardTableLayout::ProblemListArea()
{
    return Area(675, 5, 975, 285);
}

QRect CardTableLayout::RowArea()
{
    return Area(5, 295, 975, 515);
}

QRect CardTableLayout::HintArea()
{
    return Area(5, 525, 235, 645);
}

QRect CardTableLayout::AnswersArea()
{
    return Area(800, 15, 970, 275);
}

QRect CardTableLayout::AnswerLineRect(int j)
{
    const int top = 15 + 20 * j;
    return Area(800, top, 965, top + 20);
}

QRect CardTableLayout::ProblemRowRect(int i)
{
    return Area(705, 15 + 20 * i, 800, 35 + 20 * i);
}

QPoint CardTableLayout::ProblemMarkAt(int i)
{
    return QPoint(683, 15 + 20 * i);
}

QRect CardTableLayout::BigRightStampRect()
{
    return Area(350, 8, 470, 128);
}

QRect CardTableLayout::BigWrongStampRect()
{
    return Area(470, 8, 590, 128);
}

QPoint CardTableLayout::DeckBackAt(int j)
{
    // Each deeper card back is shifted one pixel right and one pixel down, so the deck looks
    // stacked.
    return QPoint(kDeckLeft + j, kDeckTop + j);
}

QRect CardTableLayout::CelebrationBounds()
{
    // A card turns back at most 14 pixels past a wall (a step of at most 19, the way back at
    // least 5), so it stays above 650 + 14.
    return QRect(0, 0, 980, 650);
}

QRect CardTableLayout::ContinuePromptRect()
{
    // Between the back and new-game buttons: the buttons come back when the celebration ends, and
    // a prompt over one of them would turn the click that ends it into a press of that button.
    return Area(185, 668, 427, 696);
}

QRect CardTableLayout::HandSlotRect(int i) const
{
    // Hand slots are 5 pixels apart, while row and palette slots are 1 pixel apart; every slot
    // takes the card size.
    return QRect(250 + i * (m_cardSize.width() + 5), 155, m_cardSize.width(), m_cardSize.height());
}

QRect CardTableLayout::RowSlotRect(int k) const
{
    return QRect(22 + k * (m_cardSize.width() + 1), 310, m_cardSize.width(), m_cardSize.height());
}

QRect CardTableLayout::PaletteSlotRect(int l) const
{
    return QRect(252 + l * (m_cardSize.width() + 1), 537, m_cardSize.width(), m_cardSize.height());
}

QRect CardTableLayout::SlotRect(int slot) const
{
    if (IsHandSlot(slot))
        return HandSlotRect(slot);
    if (IsRowSlot(slot))
        return RowSlotRect(slot - kFirstRowSlot);
    if (IsPaletteSlot(slot))
        return PaletteSlotRect(slot - kFirstPaletteSlot);
    return {};
}

QRect CardTableLayout::CaptionRect(int k) const
{
    // A row slot's caption is the slot's rectangle moved 100 pixels down.
    return RowSlotRect(k).translated(0, 100);
}

QRect CardTableLayout::DeckTopRect(int cardsLeft) const
{
    // The top card sits at depth cardsLeft / 4. Example: 52 cards give depth 13 at (588, 168), and
    // 0 cards give (575, 155).
    return QRect(DeckBackAt(cardsLeft / 4), m_cardSize);
}

QRect CardTableLayout::DealPromptRect() const
{
    // The right edge follows the card width, so the prompt reaches past the deck's left edge by
    // one card width plus 50.
    return Area(525, 130, 625 + m_cardSize.width(), 155);
}

int CardTableLayout::SlotAt(const QPoint& point) const
{
    // Slots are tried in number order (hand, row, palette), and the first slot containing the
    // point wins.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (SlotRect(slot).contains(point))
            return slot;
    return kNoSlot;
}

int CardTableLayout::FilledSlotAt(const QPoint& point, const CardTable& table) const
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Palette slots always count as filled because they always offer their operator; hand and
        // row slots count only while they hold a token.
        const bool holds = IsPaletteSlot(slot) || table.TokenAt(slot) != kNoToken;
        if (holds && SlotRect(slot).contains(point))
            return slot;
    }
    return kNoSlot;
}

int CardTableLayout::EmptySlotAt(const QPoint& point, const CardTable& table) const
{
    // The loop stops before the palette, so only hand and row slots can be found empty.
    for (int slot = 0; slot < kFirstPaletteSlot; ++slot)
        if (table.TokenAt(slot) == kNoToken && SlotRect(slot).contains(point))
            return slot;
    return kNoSlot;
}

int CardTableLayout::ProblemAt(const QPoint& point, const CardTable& table)
{
    // Only dealt problems are tested; when nothing has been dealt, LastDealt is -1 and the result
    // is always -1.
    for (int i = 0; i <= table.LastDealt(); ++i)
        if (ProblemRowRect(i).contains(point))
            return i;
    return -1;
}

CardHint CardTableLayout::HintAt(const QPoint& point, const CardTable& table) const
{
    // Each later test overwrites the earlier ones, so the order sets the priority, with the deck
    // highest. Hand and row slots count only while they hold a token, and the deck only while
    // cards are left to deal.
    CardHint id = CardHint::None;
    if (StatisticsArea().contains(point))
        id = CardHint::Statistics;
    for (int i = 0; i < kHandSlotCount; ++i)
        if (table.TokenAt(i) != kNoToken && HandSlotRect(i).contains(point))
            id = CardHint::Hand;
    if (AnswersArea().contains(point))
        id = CardHint::Answers;
    for (int k = 0; k < kRowSlotCount; ++k)
        if (table.TokenAt(kFirstRowSlot + k) != kNoToken && RowSlotRect(k).contains(point))
            id = CardHint::Row;
    for (int l = 0; l < kPaletteSlotCount; ++l)
        if (PaletteSlotRect(l).contains(point))
            id = CardHint::Palette;
    if (ProblemAt(point, table) >= 0)
        id = CardHint::ProblemList;
    if (RowSlotRect(kTargetCard).contains(point))
        id = CardHint::Target;
    if (table.CanDeal() && DeckTopRect(table.CardsLeft()).contains(point))
        id = CardHint::Deck;
    return id;
}

QRegion CardTableLayout::RepaintRegion(CardTableChanges changes, int hoverSlot) const
{
    QRegion region;
    const std::pair<CardTableChange, QRect> areas[] = {
        {CardTableChange::Statistics, StatisticsArea()},
        {CardTableChange::Cards, CardArea()},
        {CardTableChange::ProblemList, ProblemListArea()},
        {CardTableChange::Row, RowArea()},
        {CardTableChange::Hint, HintArea()},
    };
    // Each flag in the change set adds its whole area, and the hovered slot is added even when no
    // flag is set.
    for (const auto& [change, area] : areas)
        if (changes.Has(change))
            region += area;
    return region + HoverRegion(hoverSlot);
}

QRegion CardTableLayout::HoverRegion(int slot) const
{
    QRegion region;
    // The slots on both sides of the hovered slot are added as well, limited at the ends of the
    // row. Example: hand slot 0 adds slots 0 and 1.
    if (IsHandSlot(slot)) {
        region += HandSlotRect(slot);
        if (slot > 0)
            region += HandSlotRect(slot - 1);
        if (slot < kHandSlotCount - 1)
            region += HandSlotRect(slot + 1);
    } else if (IsRowSlot(slot)) {
        const int k = slot - kFirstRowSlot;
        const QRect rect = RowSlotRect(k);
        region += rect;
        if (k > 0)
            region += RowSlotRect(k - 1);
        if (k < kRowSlotCount - 1)
            region += RowSlotRect(k + 1);
        // The caption under the slot changes with it.
        region += QRect(QPoint(rect.left(), rect.top() + 120), QPoint(rect.right(), rect.bottom() + 80));
    }
    return region;
}

} // namespace tallix::cards
