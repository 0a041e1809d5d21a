// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What both drill screens do alike, run on each: the clock and its limit, and the page keys
// moving through the list.

#include "drills/mixed/screen/MixedScreenFixture.h"
#include "drills/vertical/screen/VerticalScreenFixture.h"

#include <type_traits>

namespace tallix::test {
namespace {

// Each drill's fixture, opened with a set of ten exercises at the default settings running.
class MixedDrillScreenTest : public MixedScreenFixture
{
protected:
    void StartDefaultSet() { StartSet(); }
    // The widget key presses are sent to; the two screens name their answer box differently, so
    // each fixture supplies its own.
    QWidget* Entry() const { return m_screen->AnswerBox(); }
};

class VerticalDrillScreenTest : public VerticalScreenFixture
{
protected:
    void StartDefaultSet() { OpenAndStart(VerticalSettings{}); }
    QWidget* Entry() const { return m_screen->EntryBox(); }
};

// Deriving from each fixture in turn lets one test body reach StartDefaultSet, Entry and m_screen
// through this-> on both screens.
template <typename Fixture> class DrillScreenTest : public Fixture
{
};

using Screens = ::testing::Types<MixedDrillScreenTest, VerticalDrillScreenTest>;
TYPED_TEST_SUITE(DrillScreenTest, Screens);

TYPED_TEST(DrillScreenTest, ClockCountsSecondsRefreshingOnlyTheStatisticsAndStopsAt5999)
{
    this->StartDefaultSet();
    auto* screen = this->m_screen;
    using DrillScreenType = std::remove_pointer_t<decltype(screen)>;
    // Sixty-one ticks pass a full minute, and Elapsed still reports the plain count of seconds,
    // 61.
    for (int i = 0; i < 61; ++i)
        screen->RunClockTick();
    EXPECT_EQ(screen->Session().Elapsed(), 61);
    // Only the statistics area is repainted by the last tick, not the whole screen.
    EXPECT_EQ(screen->LastInvalidated(), QRegion(DrillScreenType::kStatisticsArea));
    constexpr int kLimit = std::remove_cvref_t<decltype(screen->Session())>::kClockLimit;
    // Jumping to two below the limit avoids thousands of ticks; the next tick leaves the clock
    // running, and the one after reaches the limit and stops it.
    screen->SetElapsed(kLimit - 2);
    screen->RunClockTick();
    EXPECT_EQ(screen->Session().Elapsed(), kLimit - 1);
    EXPECT_TRUE(screen->IsClockRunning());
    screen->RunClockTick();
    EXPECT_EQ(screen->Session().Elapsed(), kLimit);
    EXPECT_FALSE(screen->IsClockRunning());
}

TYPED_TEST(DrillScreenTest, PageKeysWrapAroundTheSet)
{
    this->StartDefaultSet();
    auto* screen = this->m_screen;
    QWidget* entry = this->Entry();
    // In the ten-row set PageUp from row 0 wraps to the last row, 9, and the list's selection
    // follows the session.
    QTest::keyClick(entry, Qt::Key_PageUp);
    EXPECT_EQ(screen->Session().CurrentRow(), 9);
    EXPECT_EQ(screen->List()->SelectedRow(), 9);
    // PageDown wraps from 9 back to 0, then steps on to 1 as usual.
    QTest::keyClick(entry, Qt::Key_PageDown);
    EXPECT_EQ(screen->Session().CurrentRow(), 0);
    QTest::keyClick(entry, Qt::Key_PageDown);
    EXPECT_EQ(screen->Session().CurrentRow(), 1);
    EXPECT_EQ(screen->List()->SelectedRow(), 1);
    // The selected list row's text column shows the same text as the fixture's Cell for row 1.
    EXPECT_EQ(this->Cell(1, drills::DrillScreen::kTextColumn),
              screen->List()->CellText(screen->List()->SelectedRow(), drills::DrillScreen::kTextColumn));
}

} // namespace
} // namespace tallix::test
