// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A set is made off the window's thread: the screen shows that it is preparing the set, the
// window goes on handling events, and the set that arrives is the one the same seed gives.

#include "MixedScreenFixture.h"
#include "platform/Texts.h"

#include <QTimer>

#include <algorithm>
#include <ctime>

namespace tallix::test {
namespace {

class MixedPreparingTest : public MixedScreenFixture
{
};

// Processor time the calling thread has used, in milliseconds.
qint64 ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

TEST_F(MixedPreparingTest, ALargeSetIsPreparedWhileTheWindowKeepsRunning)
{
    MixedDrillSettings& s = m_screen->Settings();
    s.exerciseCount = 100;
    s.stepCount = 100;
    s.maxDigits = 1;
    s.maxDecimals = 0;
    s.maxBracketDepth = 0;
    s.allowAdd = s.allowMultiply = 0;
    s.allowSubtract = s.allowDivide = 1;
    const MixedDrillSettings settings = s;
    m_screen->SetPrepareWait(std::chrono::milliseconds(0)); // show the preparing state at once

    // A busy machine may starve the window's thread for a while without anything blocking it, so
    // the thread's own processor time between two ticks tells whether it did the set's work (this
    // set takes about 90 ms of it, several times that in the sanitizer build), and ticks counted
    // while the set is still being made show that the thread kept handling events instead of
    // waiting for the worker. How long the wait lasts is the benchmark's business.
    qint64 lastBusy = ThreadMilliseconds();
    qint64 longestBusy = 0;
    int ticksWhilePreparing = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 busy = ThreadMilliseconds();
        longestBusy = std::max(longestBusy, busy - lastBusy);
        lastBusy = busy;
        if (m_screen->IsPreparing())
            ++ticksWhilePreparing;
    });
    ticker.start(5);

    StartSet();
    EXPECT_TRUE(m_screen->IsPreparing());
    EXPECT_EQ(m_screen->List()->RowCount(), 0);
    // Nothing is answered or started while the set is being made.
    m_screen->Button(MixedDrillScreen::kStartId)->click();
    m_screen->Button(MixedDrillScreen::kSubmitId)->click();
    EXPECT_TRUE(m_screen->IsPreparing());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_screen->IsPreparing(); }, 20000));
    ticker.stop();
    EXPECT_LT(longestBusy, 50) << "the window's thread did the set's work";
    EXPECT_GT(ticksWhilePreparing, 1) << "the window's thread waited for the set";

    const std::vector<MixedExercise> expected = ExpectedSet(settings);
    ASSERT_EQ(m_screen->List()->RowCount(), static_cast<int>(expected.size()));
    for (int row = 0; row < m_screen->List()->RowCount(); ++row) {
        EXPECT_EQ(Cell(row, MixedDrillScreen::kExerciseColumn),
                  platform::ShownExpression(expected[row].exercise));
        EXPECT_EQ(Cell(row, MixedDrillScreen::kAnswerColumn).toStdU16String(), expected[row].answer);
    }
    // The shared source continues where the set left it, as if the set had been made here.
    RandomSource after(m_seed);
    GenerateMixedExerciseSet(settings, after);
    EXPECT_EQ(m_random.State(), after.State());
    EXPECT_EQ(m_screen->DrillState(), DrillState::Running);
}

TEST_F(MixedPreparingTest, LeavingWhilePreparingIsSafe)
{
    MixedDrillSettings& s = m_screen->Settings();
    s.exerciseCount = 100;
    s.stepCount = 100;
    s.maxDigits = 1;
    s.maxBracketDepth = 0;
    s.allowAdd = s.allowSubtract = s.allowMultiply = 0;
    m_screen->SetPrepareWait(std::chrono::milliseconds(0));
    StartSet();
    EXPECT_TRUE(m_screen->IsPreparing());
    Close(); // waits for the worker, which touches nothing of the screen's
    QTest::qWait(50);
    EXPECT_EQ(m_host.Closed(), 1);
}

} // namespace
} // namespace tallix::test
