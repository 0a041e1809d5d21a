// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/cards/screen/CardTableLayout.h"

#include "CardScreenFixture.h"

#include <gtest/gtest.h>

using namespace tallix::cards;

namespace tallix::test {
namespace {

class CardTableLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { table.NewCardGameFromDeck(DeckWithTop({Card(1), Card(2), Card(3), Card(4)})); }

    RandomSource random{3};
    // The table is built from random and, as a member, is initialised in declaration order, so
    // random must stay declared above table for the reference to be to a constructed object.
    CardTable table{random};
    // The 71-pixel width given here reappears as the width of the row caption bands checked in the
    // hover test.
    CardTableLayout layout{QSize(71, 96)};
};

TEST_F(CardTableLayoutTest, SlotsAreFoundByPointAndGapsHoldNone)
{
    // For every slot, both its top-left and bottom-right corners map back to it, so SlotRect and
    // SlotAt agree on the rect's inclusive edges.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const QRect r = layout.SlotRect(slot);
        EXPECT_EQ(layout.SlotAt(r.topLeft()), slot);
        EXPECT_EQ(layout.SlotAt(r.bottomRight()), slot);
    }
    // Between hand slots 0 and 1 lie five pixels of table.
    EXPECT_EQ(layout.SlotAt(layout.HandSlotRect(0).topRight() + QPoint(1, 0)), kNoSlot);
    // QRect::topRight is the last pixel inside slot 0, so +1 to +5 are the five gap pixels and +6
    // is the first pixel of slot 1.
    EXPECT_EQ(layout.SlotAt(layout.HandSlotRect(0).topRight() + QPoint(6, 0)), 1);
    // The "=" and target cards are no slots.
    EXPECT_EQ(layout.SlotAt(layout.RowSlotRect(CardTableLayout::kTargetCard).center()), kNoSlot);
    // (480, 470) is a point on the bare table. HintAt reuses it below as a point with no hint.
    EXPECT_EQ(layout.SlotAt(QPoint(480, 470)), kNoSlot);
}

// FilledSlotAt answers where a pick-up can start and EmptySlotAt where a drag can land, both
// judged against the table's current cards.
TEST_F(CardTableLayoutTest, PickUpsFindFilledSlotsAndDragsLandOnEmptyOnes)
{
    const QPoint hand0 = layout.HandSlotRect(0).center();
    const QPoint row0 = layout.RowSlotRect(0).center();
    const QPoint plus = layout.PaletteSlotRect(0).center();
    EXPECT_EQ(layout.FilledSlotAt(hand0, table), 0);
    EXPECT_EQ(layout.FilledSlotAt(row0, table), kNoSlot);
    EXPECT_EQ(layout.FilledSlotAt(plus, table), kFirstPaletteSlot); // the palette never runs out
    EXPECT_EQ(layout.EmptySlotAt(hand0, table), kNoSlot);
    EXPECT_EQ(layout.EmptySlotAt(row0, table), kFirstRowSlot);
    EXPECT_EQ(layout.EmptySlotAt(plus, table), kNoSlot); // nothing lands on the palette

    // QuickMove(0) takes hand card 0 into the first row slot, which swaps the filled and empty
    // answers for hand0 and row0. It is asserted so the later checks don't run on an unchanged
    // table.
    ASSERT_TRUE(table.QuickMove(0));
    EXPECT_EQ(layout.FilledSlotAt(row0, table), kFirstRowSlot);
    EXPECT_EQ(layout.EmptySlotAt(hand0, table), 0);
    EXPECT_EQ(layout.EmptySlotAt(row0, table), kNoSlot);
}

TEST_F(CardTableLayoutTest, HintsAndProblemLines)
{
    EXPECT_EQ(CardTableLayout::ProblemAt(CardTableLayout::ProblemRowRect(0).center(), table), 0);
    // A line not dealt yet is no problem.
    EXPECT_EQ(CardTableLayout::ProblemAt(CardTableLayout::ProblemRowRect(1).center(), table), -1);
    ASSERT_TRUE(table.DealProblem());
    EXPECT_EQ(CardTableLayout::ProblemAt(CardTableLayout::ProblemRowRect(1).center(), table), 1);

    EXPECT_EQ(layout.HintAt(QPoint(480, 470), table), CardHint::None);
    // (20, 120) lies inside the area RepaintRegion gives for Statistics, (5, 105) to (234, 294).
    EXPECT_EQ(layout.HintAt(QPoint(20, 120), table), CardHint::Statistics);
    EXPECT_EQ(layout.HintAt(layout.HandSlotRect(0).center(), table), CardHint::Hand);
    // (850, 200) lies inside the area RepaintRegion gives for ProblemList, (675, 5) to (974, 284),
    // yet it yields the Answers hint.
    EXPECT_EQ(layout.HintAt(QPoint(850, 200), table), CardHint::Answers);
    EXPECT_EQ(layout.HintAt(layout.PaletteSlotRect(5).center(), table), CardHint::Palette);
    EXPECT_EQ(layout.HintAt(layout.RowSlotRect(CardTableLayout::kTargetCard).center(), table),
              CardHint::Target);
    // An empty row slot has no hint; a filled one has.
    EXPECT_EQ(layout.HintAt(layout.RowSlotRect(0).center(), table), CardHint::None);
    ASSERT_TRUE(table.QuickMove(0));
    EXPECT_EQ(layout.HintAt(layout.RowSlotRect(0).center(), table), CardHint::Row);
    EXPECT_EQ(layout.HintAt(CardTableLayout::ProblemRowRect(1).center(), table), CardHint::ProblemList);

    // The deck's hint goes with its last card.
    const QRect deck = layout.DeckTopRect(table.CardsLeft());
    EXPECT_EQ(layout.HintAt(deck.center(), table), CardHint::Deck);
    // DealProblem is called until it returns false; afterwards the rect for zero cards left
    // carries no hint.
    while (table.DealProblem()) {
    }
    EXPECT_EQ(layout.HintAt(layout.DeckTopRect(0).center(), table), CardHint::None);
}

TEST_F(CardTableLayoutTest, ChangedAreasMakeTheRepaintRegion)
{
    // RepaintRegion maps a set of CardTableChange flags to screen areas; an empty set repaints
    // nothing.
    EXPECT_TRUE(layout.RepaintRegion({}).isEmpty());
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::Statistics), QRegion(QRect(5, 105, 230, 190)));
    // The areas sit 10 pixels apart from a 5-pixel margin: Cards starts at x 245 = 5 + 230 + 10
    // and ProblemList at x 675 = 245 + 420 + 10.
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::Cards), QRegion(QRect(245, 5, 420, 280)));
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::ProblemList), QRegion(QRect(675, 5, 300, 280)));
    // Row starts at y 295 = 5 + 280 + 10, below Cards and ProblemList; Hint starts at y 525 = 295
    // + 220 + 10.
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::Row), QRegion(QRect(5, 295, 970, 220)));
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::Hint), QRegion(QRect(5, 525, 230, 120)));
    // Several flags give the union of their areas.
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::Statistics | CardTableChange::Hint),
              QRegion(QRect(5, 105, 230, 190)) + QRect(5, 525, 230, 120));
    // A hover adds its slot's region to the areas.
    EXPECT_EQ(layout.RepaintRegion(CardTableChange::Statistics, 2),
              QRegion(QRect(5, 105, 230, 190)) + layout.HoverRegion(2));
}

TEST_F(CardTableLayoutTest, AHoveredSlotRepaintsItsNeighboursAndTheCaptionBand)
{
    // Hand slots: the slot and the neighbours it has.
    EXPECT_EQ(layout.HoverRegion(0), QRegion(layout.HandSlotRect(0)) + layout.HandSlotRect(1));
    // Hand slot 2 has neighbours on both sides, so three slot rects are repainted.
    EXPECT_EQ(layout.HoverRegion(2),
              QRegion(layout.HandSlotRect(1)) + layout.HandSlotRect(2) + layout.HandSlotRect(3));
    // Slot 3 adds only slot 2, so it has no hand neighbour on its right.
    EXPECT_EQ(layout.HoverRegion(3), QRegion(layout.HandSlotRect(2)) + layout.HandSlotRect(3));
    // Row slots add the band of their caption; the last one stops before the "=" card.
    const QRect band0(22, 430, 71, 56);
    // The caption band spans y 430 to 485 (56 pixels) at the slot's 71-pixel width, with the
    // slot's own left edge.
    EXPECT_EQ(layout.HoverRegion(kFirstRowSlot),
              QRegion(layout.RowSlotRect(0)) + layout.RowSlotRect(1) + band0);
    // Row slot 10 is the last row slot, kFirstRowSlot + 10. Its band uses its own left edge and it
    // has only a left neighbour.
    const QRect last = layout.RowSlotRect(10);
    EXPECT_EQ(layout.HoverRegion(kFirstRowSlot + 10),
              QRegion(layout.RowSlotRect(9)) + last + QRect(last.left(), 430, 71, 56));
    // The last row slot's hover must not reach into the "=" card's rect.
    EXPECT_FALSE(
        layout.HoverRegion(kFirstRowSlot + 10).intersects(layout.RowSlotRect(CardTableLayout::kEqualsCard)));
    // Palette slots and no slot repaint nothing.
    EXPECT_TRUE(layout.HoverRegion(kFirstPaletteSlot).isEmpty());
    // kNoSlot also gives an empty region, so a hover that leaves every slot adds nothing to
    // RepaintRegion.
    EXPECT_TRUE(layout.HoverRegion(kNoSlot).isEmpty());
}

} // namespace
} // namespace tallix::test
