// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "games/chain/screen/ChainLayout.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

namespace tallix::chain {
namespace {

// A canvas point and whether, and where, CellAt should place it; column and row are checked only
// when onBoard is true.
struct ClickCase
{
    QPoint point;
    bool onBoard;
    int column;
    int row;
};

class ClickMappingTest : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P(ClickMappingTest, PointsMapToCells)
{
    const ClickCase c = GetParam();
    int column = 0;
    int row = 0;
    // CellAt reports whether the point hit the board, and only then are the column and row it
    // wrote compared.
    EXPECT_EQ(ChainLayout::CellAt(c.point, column, row), c.onBoard);
    if (c.onBoard) {
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
    }
}

// The board spans pixels 8 to 607 both ways in 60-pixel cells, row 10 on top: (67, 68) gives
// column (67 - 8) / 60 = 0 and row 10 + (68 - 8) / 60 = 11, while 7 and 608 fall just outside.
INSTANTIATE_TEST_SUITE_P(Points, ClickMappingTest,
                         ::testing::Values(ClickCase{{8, 8}, true, 0, 10}, ClickCase{{607, 607}, true, 9, 19},
                                           ClickCase{{608, 300}, false, 0, 0},
                                           ClickCase{{300, 608}, false, 0, 0},
                                           ClickCase{{7, 300}, false, 0, 0}, ClickCase{{300, 7}, false, 0, 0},
                                           ClickCase{{67, 68}, true, 0, 11}, ClickCase{{68, 67}, true, 1, 10},
                                           ClickCase{{2, 2}, false, 0, 0}),
                         [](const auto& tested) {
                             const QPoint p = tested.param.point;
                             return tallix::test::TestName("At", p.x(), "_", p.y());
                         });

TEST(ChainLayoutTest, EachChangeRepaintsItsPanel)
{
    EXPECT_EQ(ChainLayout::RepaintRegion(ChainChange::Board), QRegion(8, 8, 600, 600));
    EXPECT_EQ(ChainLayout::RepaintRegion(ChainChange::Information), QRegion(760, 94, 205, 123));
    EXPECT_EQ(ChainLayout::RepaintRegion(ChainChange::Equations), QRegion(618, 213, 355, 280));
    EXPECT_EQ(ChainLayout::RepaintRegion(ChainChange::Message), QRegion(618, 500, 355, 108));
    EXPECT_TRUE(ChainLayout::RepaintRegion(ChainChanges()).isEmpty());
    // Everything repaints a union of the panels, not their bounding box: (700, 50) lies between
    // (8, 8) and (972, 607) yet stays out.
    const QRegion all = ChainLayout::RepaintRegion(kEverythingChanged);
    EXPECT_TRUE(all.contains(QPoint(8, 8)));
    EXPECT_TRUE(all.contains(QPoint(972, 607)));
    EXPECT_FALSE(all.contains(QPoint(700, 50))); // above the panels, beside the board
}

TEST(ChainLayoutTest, AnimatedTextsMoveAsTheirFramesCount)
{
    // The life change rises two pixels a frame.
    EXPECT_EQ(ChainLayout::LifeChangeRect(1).top(), 239);
    // Frame 60 is 59 frames after frame 1: 239 - 2 × 59 = 121.
    EXPECT_EQ(ChainLayout::LifeChangeRect(60).top(), 121);
    EXPECT_EQ(ChainLayout::LifeChangeRect(60).bottom(), 268);
    // The level text's rectangle widens nine pixels a frame; the final message stops with its top at 120.
    EXPECT_EQ(ChainLayout::LevelCompleteRect(1).right(), 17);
    // 17 + 9 × 199 = 1808.
    EXPECT_EQ(ChainLayout::LevelCompleteRect(200).right(), 1808);
    EXPECT_EQ(ChainLayout::FinalMessageRect(1).top(), -198);
    EXPECT_EQ(ChainLayout::FinalMessageRect(200).top(), 120);
    EXPECT_EQ(ChainLayout::GameOverRect(30).bottom(), 579);
    // The history slides down two pixels a frame.
    EXPECT_EQ(ChainLayout::EquationLineRect(0, 0).top(), 241);
    EXPECT_EQ(ChainLayout::EquationLineRect(8, 15).top(), 241 + 30 + 224);
}

} // namespace
} // namespace tallix::chain
