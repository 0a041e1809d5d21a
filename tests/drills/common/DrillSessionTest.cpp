// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What a sitting of either drill keeps whatever its exercises are, run on both drills' sessions:
// the next open row and where moving on ends the set, the page keys' rows, choosing rows, and the
// clock's limit.

#include "drills/mixed/MixedDrillSession.h"
#include "drills/vertical/VerticalBoard.h"
#include "drills/vertical/VerticalDrillSession.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallix::test {
namespace {

using drills::DrillState;
using drills::RowStatus;

// Every exercise of a test set is 1 + 1; a drill's traits start such a set and bring the current
// row to a status the way the pupil would.
struct MixedDrill
{
    static constexpr const char* kTestName = "Mixed";
    using Session = mixed::MixedDrillSession;

    static void Start(Session& session, int rows)
    {
        session.Start(std::vector<mixed::MixedExercise>(static_cast<std::size_t>(rows),
                                                        mixed::MixedExercise{u"1 + 1 = ? ", u"2"}));
    }

    static void Bring(Session& session, RowStatus status, RandomSource& random)
    {
        if (status == RowStatus::Solved)
            session.Submit(u"2", random);
        else if (status == RowStatus::Wrong)
            session.Submit(u"3", random);
        else if (status == RowStatus::Shown)
            session.ShowAnswer();
    }
};

struct VerticalDrill
{
    static constexpr const char* kTestName = "Vertical";
    using Session = vertical::VerticalDrillSession;

    static void Start(Session& session, int rows)
    {
        session.Start(std::vector<std::u16string>(static_cast<std::size_t>(rows), u"1 + 1 = ?"));
    }

    static void Bring(Session& session, RowStatus status, RandomSource& random)
    {
        // The screen lays out a row's board, and so its expected digits, when the row is chosen.
        vertical::VerticalBoard board;
        board.Build(session.Current()->text, session.Current()->entries);
        session.SetExpected(board.Expected());
        if (status == RowStatus::Shown) {
            session.ShowAnswer();
            return;
        }
        if (status != RowStatus::Solved && status != RowStatus::Wrong)
            return;
        bool first = true;
        for (std::size_t i = 0; i < board.Cells().size(); ++i) {
            if (board.Cells()[i].kind != vertical::CellKind::Input)
                continue;
            const char16_t right = board.Cells()[i].ch;
            const auto wrong = static_cast<char16_t>(u'0' + (right - u'0' + 1) % 10);
            session.StoreEntry(static_cast<int>(i), first && status == RowStatus::Wrong ? wrong : right);
            first = false;
        }
        session.Submit(random);
    }
};

template <typename Drill> class DrillSessionTest : public ::testing::Test
{
protected:
    using Session = typename Drill::Session;

    // A running set whose rows have these statuses, row 0 current.
    void StartWith(const std::vector<RowStatus>& statuses)
    {
        Drill::Start(m_session, static_cast<int>(statuses.size()));
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            m_session.Select(static_cast<int>(i));
            Drill::Bring(m_session, statuses[i], m_random);
            ASSERT_EQ(m_session.Current()->status, statuses[i]) << i;
        }
        m_session.Select(0);
    }

    Session m_session;
    RandomSource m_random{1};
};

using Drills = ::testing::Types<MixedDrill, VerticalDrill>;
TYPED_TEST_SUITE(DrillSessionTest, Drills, NamedType);

TYPED_TEST(DrillSessionTest, NextOpenRowWrapsAroundSkipsTheCurrentRowAndMovingOnPastTheLastEndsTheSet)
{
    using S = RowStatus;
    struct Case
    {
        std::vector<S> statuses;
        int current;
        std::optional<int> next;
        int percent; // after Advance; -1 while the set runs on
    };
    const Case cases[] = {
        {{S::Open, S::Open, S::Open, S::Open}, 0, 1, -1},
        {{S::Open, S::Solved, S::Shown, S::Wrong}, 0, 3, -1},
        {{S::Open, S::Solved, S::Open, S::Solved}, 3, 0, -1},
        {{S::Solved, S::Wrong, S::Solved, S::Solved}, 2, 1, -1},
        {{S::Solved, S::Shown, S::Open, S::Solved}, 2, std::nullopt, 50},
        {{S::Solved, S::Shown, S::Solved, S::Solved}, 1, std::nullopt, 75},
        {{S::Open, S::Solved, S::Shown}, 0, std::nullopt, 33},
        {{S::Solved, S::Solved, S::Shown}, 0, std::nullopt, 66},
        {{S::Open, S::Open, S::Open}, 2, 0, -1},
        {{S::Open}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        this->StartWith(c.statuses);
        this->m_session.Select(c.current);
        EXPECT_EQ(this->m_session.NextOpenRow(), c.next) << "from row " << c.current;

        // Nothing left to move to ends the set where it stands.
        EXPECT_EQ(this->m_session.Advance(), c.next);
        EXPECT_EQ(this->m_session.CurrentRow(), c.next.value_or(c.current));
        EXPECT_EQ(this->m_session.State(), c.next ? DrillState::Running : DrillState::Finished);
        EXPECT_EQ(this->m_session.Percent(), c.percent);
    }
}

TYPED_TEST(DrillSessionTest, PageRowsWrapAroundAndSelectIgnoresRowsOutsideTheSet)
{
    EXPECT_EQ(typename TestFixture::Session().PageRow(true), std::nullopt);
    this->StartWith(std::vector<RowStatus>(4, RowStatus::Open));
    EXPECT_EQ(this->m_session.PageRow(false), 3);
    EXPECT_EQ(this->m_session.PageRow(true), 1);
    this->m_session.Select(3);
    EXPECT_EQ(this->m_session.PageRow(true), 0);
    EXPECT_EQ(this->m_session.PageRow(false), 2);
    this->m_session.Select(4);
    this->m_session.Select(-1);
    EXPECT_EQ(this->m_session.CurrentRow(), 3);
}

TYPED_TEST(DrillSessionTest, TheClockStopsAt5999Seconds)
{
    constexpr int kLimit = TestFixture::Session::kClockLimit;
    static_assert(kLimit == 5999, "99:59, the most the clock shows");
    this->StartWith({RowStatus::Open});
    for (int second = 1; second < kLimit; ++second)
        ASSERT_TRUE(this->m_session.Tick()) << second;
    EXPECT_EQ(this->m_session.Elapsed(), kLimit - 1);
    EXPECT_FALSE(this->m_session.Tick());
    EXPECT_EQ(this->m_session.Elapsed(), kLimit);
    // A clock put just short of the limit stops on the second that reaches it.
    this->m_session.SetElapsed(kLimit - 2);
    EXPECT_TRUE(this->m_session.Tick());
    EXPECT_FALSE(this->m_session.Tick());
    EXPECT_EQ(this->m_session.Elapsed(), kLimit);
}

TYPED_TEST(DrillSessionTest, ARowJudgedWrongOrShownStaysMissedUntilTheSetIsDoneAgain)
{
    this->StartWith(
        {RowStatus::Solved, RowStatus::Wrong, RowStatus::Shown, RowStatus::Open, RowStatus::Open});
    const std::vector<bool> before = {false, true, true, false, false};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(this->m_session.WasMissed(row), before[static_cast<std::size_t>(row)]) << row;
    // A wrong row answered right later was missed all the same.
    this->m_session.Select(1);
    TypeParam::Bring(this->m_session, RowStatus::Solved, this->m_random);
    EXPECT_TRUE(this->m_session.WasMissed(1));
    // Ending the set shows the open rows: they are missed too.
    this->m_session.End();
    for (int row = 1; row < 5; ++row)
        EXPECT_TRUE(this->m_session.WasMissed(row)) << row;
    EXPECT_FALSE(this->m_session.WasMissed(0));
    this->m_session.Again();
    for (int row = 0; row < 5; ++row)
        EXPECT_FALSE(this->m_session.WasMissed(row)) << row;
}

} // namespace
} // namespace tallix::test
