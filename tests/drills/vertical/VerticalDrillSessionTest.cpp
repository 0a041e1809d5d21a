// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "drills/vertical/VerticalDrillSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tallix;
using namespace tallix::vertical;

namespace {

// Writes the expected digits of `board` into the session's current row, or `wrong` into the
// first input cell.
void Work(VerticalDrillSession& session, const VerticalBoard& board, char16_t wrongFirst = 0)
{
    // `first` stays true until the first Input cell is reached, so only that cell gets the wrong
    // digit. With wrongFirst left at 0, every Input cell gets the board's own digit.
    bool first = true;
    // The cell index i is also the entry position passed to StoreEntry, so entries follow the
    // board's cell order.
    for (std::size_t i = 0; i < board.Cells().size(); ++i) {
        // Non-input cells are skipped without clearing `first`, so the wrong digit lands on the
        // first Input cell even when other cell kinds come before it.
        if (board.Cells()[i].kind != CellKind::Input)
            continue;
        session.StoreEntry(static_cast<int>(i), first && wrongFirst != 0 ? wrongFirst : board.Cells()[i].ch);
        first = false;
    }
}

// Shared setup: a session tied to m_lastJudged, a board rebuilt for whichever row is shown, and a
// RandomSource with a fixed seed, so Submit outcomes and voice draws repeat on every run.
class DrillFixture : public ::testing::Test
{
protected:
    // Every fixture test starts here, so row 0 is selected and its board and expected digits exist
    // before the first StoreEntry or Submit.
    void StartWith(const std::vector<std::u16string>& texts)
    {
        m_session.Start(texts);
        Show(0);
    }
    // The order matters. Select makes Current() the requested row, the board is then built from
    // that row's text and stored entries, and only then is SetExpected handed that board's digits.
    // This way the session judges the row now shown, not the one shown before.
    void Show(int row)
    {
        m_session.Select(row);
        m_board.Build(m_session.Current()->text, m_session.Current()->entries);
        m_session.SetExpected(m_board.Expected());
    }
    // Reads whichever row Show last selected, so the status checks in RunSteps always concern row
    // 0.
    RowStatus Status() const { return m_session.Current()->status; }

    // Declared before m_session because members are initialised in declaration order and
    // m_session's initialiser takes this string. It starts as a single kNoDigit.
    std::u16string m_lastJudged = std::u16string(1, kNoDigit);
    VerticalDrillSession m_session{m_lastJudged};
    VerticalBoard m_board;
    // The fixed seed keeps Submit's random draws repeatable across runs.
    RandomSource m_random{7};
};

// Each value is one user action on the current row, applied by RunSteps.
enum class Act
{
    WorkRight,
    WorkWrong,   // the first box wrong
    ChangeFirst, // another digit in the first box
    SameFirst,   // the same digit again in the first box
    ClearFirst,  // empty the first box
    Submit,
    ShowAnswer,
};

// One action plus what must hold right after it. right and wrong are totals for the whole session,
// not for the row.
struct Step
{
    Act act;
    int outcome; // Submit: SubmitOutcome, ShowAnswer: ShowAnswerOutcome, -1 for no check
    RowStatus status;
    int right;
    int wrong;
};

// name becomes the test's suffix through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct Scenario
{
    const char* name;
    std::vector<Step> steps;
};

// Every Scenario runs twice, once on generated texts and once on a replay, so both ways of
// starting must judge the same steps identically.
class DrillStateMachine : public DrillFixture, public ::testing::WithParamInterface<Scenario>
{
protected:
    void RunSteps();
};

TEST_P(DrillStateMachine, Runs)
{
    // The scenarios only act on row 0. The second row gives the session more than one row.
    StartWith({u"45 + 123 = ?", u"23 × 45 = ?"});
    RunSteps();
}

// The same exercises given as a replay of mistakes are judged as the generated ones.
TEST_P(DrillStateMachine, RunsTheSameInAReplay)
{
    // StartReplay takes problems (an operation and its operands) instead of texts. The checks
    // below make sure it writes the same texts that StartWith received.
    m_session.StartReplay(
        {{VerticalOperation::Addition, {45, 123}}, {VerticalOperation::Multiplication, {23, 45}}});
    ASSERT_TRUE(m_session.IsReplay());
    ASSERT_EQ(m_session.RowCount(), 2);
    EXPECT_EQ(m_session.Rows()[0].text, u"45 + 123 = ?");
    EXPECT_EQ(m_session.Rows()[1].text, u"23 × 45 = ?");
    // StartReplay does not go through StartWith, so the board and expected digits for row 0 are
    // set up here.
    Show(0);
    RunSteps();
}

void DrillStateMachine::RunSteps()
{
    // Finds the first Input cell of row 0's board. This loop relies on the board holding at least
    // one Input cell, since nothing bounds it.
    int firstInput = 0;
    while (m_board.Cells()[static_cast<std::size_t>(firstInput)].kind != CellKind::Input)
        ++firstInput;
    int n = 0;
    for (const Step& step : GetParam().steps) {
        // Failures are tagged with the index of the step that produced them.
        SCOPED_TRACE(n++);
        // Stays -1 for actions that return nothing, matching Step's -1 for no check.
        int outcome = -1;
        switch (step.act) {
        case Act::WorkRight:
            Work(m_session, m_board);
            break;
        case Act::WorkWrong:
            Work(m_session, m_board, u'7');
            break;
        case Act::ChangeFirst:
            m_session.StoreEntry(firstInput, u'3');
            break;
        case Act::SameFirst:
            // Stores the digit that is already there. This shows that an unchanged entry does not
            // reopen a Wrong row, while ChangeFirst does.
            m_session.StoreEntry(firstInput,
                                 m_session.Current()->entries[static_cast<std::size_t>(firstInput)]);
            break;
        case Act::ClearFirst:
            // kNoDigit empties the box. In WrongThenUnchangedThenReopened, emptying the box still
            // leaves the row Wrong.
            m_session.StoreEntry(firstInput, kNoDigit);
            break;
        case Act::Submit:
            // The outcome is compared as an int because Step keeps both outcome enums in one int
            // field.
            outcome = static_cast<int>(m_session.Submit(m_random).outcome);
            break;
        case Act::ShowAnswer:
            outcome = static_cast<int>(m_session.ShowAnswer());
            break;
        }
        if (step.outcome != -1) {
            EXPECT_EQ(outcome, step.outcome);
        }
        // Status and both totals are checked after every step, including steps whose outcome is
        // not checked.
        EXPECT_EQ(Status(), step.status);
        EXPECT_EQ(m_session.Right(), step.right);
        EXPECT_EQ(m_session.Wrong(), step.wrong);
    }
}

// These casts let either SubmitOutcome or ShowAnswerOutcome sit in Step::outcome.
constexpr int kIgnored = static_cast<int>(SubmitOutcome::Ignored);
constexpr int kRefused = static_cast<int>(SubmitOutcome::ShownRowRefused);
constexpr int kRight = static_cast<int>(SubmitOutcome::Right);
constexpr int kWrong = static_cast<int>(SubmitOutcome::Wrong);
constexpr int kShowIgnored = static_cast<int>(ShowAnswerOutcome::Ignored);
constexpr int kAlreadyRight = static_cast<int>(ShowAnswerOutcome::AlreadyRight);
constexpr int kShown = static_cast<int>(ShowAnswerOutcome::Shown);

// Traced, WrongThenUnchangedThenReopened goes as follows. A wrong submission gives Wrong with
// wrong=1, and resubmitting unchanged is Ignored. Storing the same digit or clearing the box keeps
// the row Wrong, and only a different digit reopens it. The next wrong submission counts again
// (wrong=2), and right working then makes it Solved. A row that is Shown, or Solved, refuses or
// ignores further changes. ShowAnswer after a wrong submission adds one more wrong (0,2).
INSTANTIATE_TEST_SUITE_P(
    Scenarios, DrillStateMachine,
    ::testing::Values(Scenario{"NothingWrittenIsIgnored", {{Act::Submit, kIgnored, RowStatus::Open, 0, 0}}},
                      Scenario{"Right",
                               {{Act::WorkRight, -1, RowStatus::Open, 0, 0},
                                {Act::Submit, kRight, RowStatus::Solved, 1, 0},
                                {Act::Submit, kIgnored, RowStatus::Solved, 1, 0},
                                {Act::ChangeFirst, -1, RowStatus::Solved, 1, 0},
                                {Act::ShowAnswer, kShowIgnored, RowStatus::Solved, 1, 0}}},
                      Scenario{"WrongThenUnchangedThenReopened",
                               {{Act::WorkWrong, -1, RowStatus::Open, 0, 0},
                                {Act::Submit, kWrong, RowStatus::Wrong, 0, 1},
                                {Act::Submit, kIgnored, RowStatus::Wrong, 0, 1},
                                {Act::SameFirst, -1, RowStatus::Wrong, 0, 1},
                                {Act::ClearFirst, -1, RowStatus::Wrong, 0, 1},
                                {Act::ChangeFirst, -1, RowStatus::Open, 0, 1},
                                {Act::Submit, kWrong, RowStatus::Wrong, 0, 2},
                                {Act::WorkRight, -1, RowStatus::Open, 0, 2},
                                {Act::Submit, kRight, RowStatus::Solved, 1, 2}}},
                      Scenario{"ShowAnswerOnWrongWorking",
                               {{Act::WorkWrong, -1, RowStatus::Open, 0, 0},
                                {Act::ShowAnswer, kShown, RowStatus::Shown, 0, 1},
                                {Act::Submit, kRefused, RowStatus::Shown, 0, 1},
                                {Act::ChangeFirst, -1, RowStatus::Shown, 0, 1},
                                {Act::ShowAnswer, kShowIgnored, RowStatus::Shown, 0, 1}}},
                      Scenario{"ShowAnswerOnRightWorking",
                               {{Act::WorkRight, -1, RowStatus::Open, 0, 0},
                                {Act::ShowAnswer, kAlreadyRight, RowStatus::Solved, 1, 0}}},
                      Scenario{"ShowAnswerAfterAWrongSubmission",
                               {{Act::WorkWrong, -1, RowStatus::Open, 0, 0},
                                {Act::Submit, kWrong, RowStatus::Wrong, 0, 1},
                                {Act::ShowAnswer, kShown, RowStatus::Shown, 0, 2}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Once ShowAnswer returns Shown, StoreEntry returns false and the row's entries stay exactly as
// they were when judged.
TEST_F(DrillFixture, RevealedRowKeepsTheWorkingItWasJudgedOn)
{
    StartWith({u"45 + 123 = ?"});
    // The first Input cell gets a 5 instead of its expected digit.
    Work(m_session, m_board, u'5');
    const std::u16string before = m_session.Current()->entries;
    ASSERT_EQ(m_session.ShowAnswer(), ShowAnswerOutcome::Shown);
    EXPECT_FALSE(m_session.StoreEntry(10, u'9'));
    EXPECT_EQ(m_session.Current()->entries, before);
}

// Row 0's unchanged wrong working is judged Wrong again, not Ignored, once row 1 has been judged
// in between. The total therefore reaches 3, where the Right scenario's immediate resubmission is
// Ignored.
TEST_F(DrillFixture, SameWrongWorkingCountsAgainAfterAnotherRowWasJudged)
{
    StartWith({u"45 + 123 = ?", u"95 + 17 = ?"});
    Work(m_session, m_board, u'7');
    ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Wrong);
    Show(1);
    Work(m_session, m_board, u'7');
    ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Wrong);
    // Show rebuilds row 0's board from its stored entries, so the same wrong working is submitted
    // again.
    Show(0);
    EXPECT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Wrong);
    EXPECT_EQ(m_session.Wrong(), 3);
}

// The string given to the constructor is changed by the first session's wrong submission and still
// holds that change after the session is destroyed.
TEST(VerticalDrillSession, RememberedWorkingOutlivesTheSession)
{
    std::u16string lastJudged(1, kNoDigit);
    VerticalBoard board;
    // The board is built only to get expected digits. Without the fixture, SetExpected has to be
    // called by hand for each session.
    board.Build(u"45 + 123 = ?", EmptyBoardString());
    RandomSource random(1);
    {
        VerticalDrillSession first(lastJudged);
        first.Start({u"45 + 123 = ?"});
        first.SetExpected(board.Expected());
        first.StoreEntry(10, u'9');
        ASSERT_EQ(first.Submit(random).outcome, SubmitOutcome::Wrong);
    }
    EXPECT_NE(lastJudged, std::u16string(1, kNoDigit));
    // The second session starts from the string the first one left behind and submits the same
    // working.
    VerticalDrillSession second(lastJudged);
    second.Start({u"45 + 123 = ?"});
    second.SetExpected(board.Expected());
    second.StoreEntry(10, u'9');
    // Open, not wrong: the remembered working only silences a row judged wrong.
    EXPECT_EQ(second.Submit(random).outcome, SubmitOutcome::Wrong);
}

// Each Submit takes exactly one draw. A copy made beforehand replays the sequence: the praise
// voice is the first draw modulo kPraiseVoices, and the encouragement voice is the next draw
// modulo kEncouragementVoices. So no other draw happens between the two submissions.
TEST_F(DrillFixture, VoicesComeFromOneDrawEach)
{
    StartWith({u"45 + 123 = ?", u"95 + 17 = ?"});
    RandomSource copy = m_random;
    Work(m_session, m_board);
    const SubmitResult right = m_session.Submit(m_random);
    EXPECT_EQ(right.voice, copy.NextRandom() % VerticalDrillSession::kPraiseVoices);
    Show(1);
    Work(m_session, m_board, u'8');
    const SubmitResult wrong = m_session.Submit(m_random);
    EXPECT_EQ(wrong.voice, copy.NextRandom() % VerticalDrillSession::kEncouragementVoices);
}

// Nine rows: 7 right, row 7 wrong and row 8 untouched. Percent stays -1 until End. End adds one
// wrong for row 7 and one for row 8, giving 1 + 1 + 1 = 3, and marks both Shown. The 77 matches 7
// * 100 / 9 in integer division.
TEST_F(DrillFixture, EndCountsOpenAndWrongRowsAndScores)
{
    std::vector<std::u16string> texts(9, u"45 + 123 = ?");
    StartWith(texts);
    for (int row = 0; row < 7; ++row) {
        Show(row);
        Work(m_session, m_board);
        ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Right);
    }
    Show(7);
    Work(m_session, m_board, u'2');
    ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Wrong);
    EXPECT_EQ(m_session.Percent(), -1);
    m_session.End();
    EXPECT_EQ(m_session.State(), DrillState::Finished);
    EXPECT_EQ(m_session.Right(), 7);
    EXPECT_EQ(m_session.Wrong(), 3) << "the wrong row counts a second time, the open one once";
    EXPECT_EQ(m_session.Rows()[7].status, RowStatus::Shown);
    EXPECT_EQ(m_session.Rows()[8].status, RowStatus::Shown);
    EXPECT_EQ(m_session.Percent(), 77);

    // Again keeps the texts but zeroes both totals, sets Percent back to -1, returns to row 0 and
    // leaves every row Open with an empty board.
    m_session.Again();
    EXPECT_EQ(m_session.State(), DrillState::Running);
    EXPECT_EQ(m_session.Right(), 0);
    EXPECT_EQ(m_session.Wrong(), 0);
    EXPECT_EQ(m_session.Percent(), -1);
    EXPECT_EQ(m_session.CurrentRow(), 0);
    for (const VerticalExercise& row : m_session.Rows()) {
        EXPECT_EQ(row.status, RowStatus::Open);
        EXPECT_EQ(row.entries, EmptyBoardString());
        EXPECT_EQ(row.text, u"45 + 123 = ?");
    }
}

// Rows 0 and 2 wrong or shown, the rest right or left open: the replay takes rows 0 and 2 and the
// open row 3, as problems, in order, and lays each out as the generated exercise was.
TEST_F(DrillFixture, ReplaySetHoldsExactlyTheMistakesInOrder)
{
    const std::vector<std::u16string> texts = {u"23 × 45 = ?", u"845 ÷ 5 = ?", u"3 + 15 + 29 = ?",
                                               u"52 - 17 = ?", u"45 + 123 = ?"};
    // Row 0 is wrong, row 1 right, row 2 revealed with no working, row 3 never visited and row 4
    // right. End then counts three missed rows.
    StartWith(texts);
    Work(m_session, m_board, u'7');
    ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Wrong);
    Show(1);
    Work(m_session, m_board);
    ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Right);
    Show(2);
    // ShowAnswer on a row with no working still gives Shown.
    ASSERT_EQ(m_session.ShowAnswer(), ShowAnswerOutcome::Shown);
    Show(4);
    Work(m_session, m_board);
    ASSERT_EQ(m_session.Submit(m_random).outcome, SubmitOutcome::Right);
    m_session.End();
    ASSERT_EQ(m_session.MissedCount(), 3);

    const std::vector<VerticalProblem> missed = m_session.MissedExercises();
    // Operands are kept as numbers. Chain addition is its own operation even though it prints with
    // '+'.
    const std::vector<VerticalProblem> expected = {{VerticalOperation::Multiplication, {23, 45}},
                                                   {VerticalOperation::ChainAddition, {3, 15, 29}},
                                                   {VerticalOperation::Subtraction, {52, 17}}};
    EXPECT_EQ(missed, expected);

    // A default-constructed session is enough for a replay.
    VerticalDrillSession replay;
    replay.StartReplay(missed);
    EXPECT_TRUE(replay.IsReplay());
    EXPECT_EQ(replay.State(), DrillState::Running);
    ASSERT_EQ(replay.RowCount(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
        // Maps replay rows 0, 1, 2 to texts 0, 2, 3, which are the missed rows in their original
        // order.
        const std::u16string& original = texts[i == 0 ? 0 : i + 1];
        EXPECT_EQ(replay.Rows()[i].text, original);
        EXPECT_EQ(replay.Rows()[i].status, RowStatus::Open);
        EXPECT_EQ(replay.Rows()[i].entries, EmptyBoardString());
        VerticalBoard originalBoard;
        VerticalBoard replayBoard;
        // Building boards from the original and the replayed text must give the same expected
        // digits, so the replay is laid out the same way.
        ASSERT_EQ(originalBoard.Build(original, EmptyBoardString()), LayoutProblem::None) << i;
        ASSERT_EQ(replayBoard.Build(replay.Rows()[i].text, EmptyBoardString()), LayoutProblem::None) << i;
        EXPECT_EQ(replayBoard.Expected(), originalBoard.Expected()) << i;
    }
}

TEST(VerticalDrillSession, ReplayLeavesOutProblemsThatMakeNoExercise)
{
    VerticalDrillSession session;
    // Addition with three operands, chain addition with two, and a negative operand each make no
    // text (see TextsOfNoProblemAreRefused). Only the division survives.
    session.StartReplay({{VerticalOperation::Addition, {1, 2, 3}},
                         {VerticalOperation::Division, {84, 4}},
                         {VerticalOperation::ChainAddition, {1, 2}},
                         {VerticalOperation::Subtraction, {-5, 2}}});
    ASSERT_EQ(session.RowCount(), 1);
    EXPECT_EQ(session.Rows()[0].text, u"84 ÷ 4 = ?");
}

TEST(VerticalDrillSession, NothingHappensOutsideADrill)
{
    // Before Start, Submit and ShowAnswer are Ignored and PageRow gives no row.
    VerticalDrillSession session;
    RandomSource random(1);
    EXPECT_EQ(session.Submit(random).outcome, SubmitOutcome::Ignored);
    EXPECT_EQ(session.ShowAnswer(), ShowAnswerOutcome::Ignored);
    EXPECT_EQ(session.PageRow(true), std::nullopt);
}

} // namespace
