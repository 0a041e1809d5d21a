// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The mixed drill's rules without a window: judging, showing answers, ending, doing a set again
// and the percentage. The next open row, paging and the clock are tested with the other drill's.

#include "drills/mixed/MixedDrillSession.h"
#include "support/TestName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace tallix::mixed;

using tallix::RandomSource;

namespace {

// Row 0 has the answer 0.5, so that other spellings of the same number can be tried.
std::vector<MixedExercise> FourExercises()
{
    // Answers are judged as text, so the judge cases below compare against these exact strings,
    // above all row 0's 0.5.
    return {{u"1 ÷ 2 = ? ", u"0.5"}, {u"3 + 4 = ? ", u"7"}, {u"9 - 3 = ? ", u"6"}, {u"2 × 5 = ? ", u"10"}};
}

// Returns a session already started on the given exercises, so it is Running with row 0 current
// and no counts.
MixedDrillSession RunningSession(const std::vector<MixedExercise>& exercises = FourExercises())
{
    MixedDrillSession session;
    session.Start(exercises);
    return session;
}

// What the pupil does to the current row before the submission a case judges.
struct Step
{
    // Each kind maps to one session call in Apply: Submit to Submit, Show to ShowAnswer, Edit to
    // AnswerEdited; Show ignores its text.
    enum Kind
    {
        Submit,
        Show,
        Edit, // the answer box now holds `text`
    } kind;
    std::u16string text;
};

// Runs the steps in order against whatever row is current; every Submit draws from the same random
// source, so a case's earlier steps advance it as a pupil's would.
void Apply(MixedDrillSession& session, const std::vector<Step>& steps, RandomSource& random)
{
    for (const Step& step : steps) {
        if (step.kind == Step::Submit)
            session.Submit(step.text, random);
        else if (step.kind == Step::Show)
            session.ShowAnswer();
        else
            session.AnswerEdited(step.text);
    }
}

// One judging case for row 0 of FourExercises: the steps taken first, the text then submitted, and
// what must follow, namely the outcome, row 0's status and stored answer, and the session's right
// and wrong counts.
struct JudgeCase
{
    const char* name;
    std::vector<Step> before;
    std::u16string submitted;
    SubmitOutcome outcome;
    RowStatus status;
    std::u16string pupilAnswer;
    int right;
    int wrong;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
void PrintTo(const JudgeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Judging compares text exactly: 0.50, .5, 1/2 and a leading space all equal 0.5 in value yet each
// is wrong, and an empty submission is ignored. Resubmitting the row's wrong answer is ignored
// unless the box was emptied in between, while a different wrong answer counts again, so 0.6 then
// 0.7 gives Wrong 2. Solved and shown rows keep their status whatever is edited, and a shown row
// refuses even the right answer.
const JudgeCase kJudgeCases[] = {
    {"right", {}, u"0.5", SubmitOutcome::Right, RowStatus::Solved, u"0.5", 1, 0},
    {"wrong", {}, u"0.6", SubmitOutcome::Wrong, RowStatus::Wrong, u"0.6", 0, 1},
    {"trailing zero is another text", {}, u"0.50", SubmitOutcome::Wrong, RowStatus::Wrong, u"0.50", 0, 1},
    {"missing leading zero", {}, u".5", SubmitOutcome::Wrong, RowStatus::Wrong, u".5", 0, 1},
    {"fraction of the same value", {}, u"1/2", SubmitOutcome::Wrong, RowStatus::Wrong, u"1/2", 0, 1},
    {"surrounding space", {}, u" 0.5", SubmitOutcome::Wrong, RowStatus::Wrong, u" 0.5", 0, 1},
    {"empty", {}, u"", SubmitOutcome::Ignored, RowStatus::Open, u"", 0, 0},
    {"same wrong answer again",
     {{Step::Submit, u"0.6"}},
     u"0.6",
     SubmitOutcome::Ignored,
     RowStatus::Wrong,
     u"0.6",
     0,
     1},
    {"another wrong answer",
     {{Step::Submit, u"0.6"}},
     u"0.7",
     SubmitOutcome::Wrong,
     RowStatus::Wrong,
     u"0.7",
     0,
     2},
    {"right after wrong",
     {{Step::Submit, u"0.6"}},
     u"0.5",
     SubmitOutcome::Right,
     RowStatus::Solved,
     u"0.5",
     1,
     1},
    {"empty after wrong",
     {{Step::Submit, u"0.6"}},
     u"",
     SubmitOutcome::Ignored,
     RowStatus::Wrong,
     u"0.6",
     0,
     1},
    {"emptied box reopens, same answer judged again",
     {{Step::Submit, u"0.6"}, {Step::Edit, u""}},
     u"0.6",
     SubmitOutcome::Wrong,
     RowStatus::Wrong,
     u"0.6",
     0,
     2},
    {"an edit that leaves text does not reopen",
     {{Step::Submit, u"0.6"}, {Step::Edit, u"0."}},
     u"0.6",
     SubmitOutcome::Ignored,
     RowStatus::Wrong,
     u"0.6",
     0,
     1},
    {"emptying a solved row keeps it",
     {{Step::Submit, u"0.5"}, {Step::Edit, u""}},
     u"0.6",
     SubmitOutcome::Ignored,
     RowStatus::Solved,
     u"0.5",
     1,
     0},
    {"after the answer was shown",
     {{Step::Show, u""}},
     u"0.5",
     SubmitOutcome::ShownRowRefused,
     RowStatus::Shown,
     u"",
     0,
     1},
    {"emptying a shown row keeps it shown",
     {{Step::Show, u""}, {Step::Edit, u""}},
     u"0.5",
     SubmitOutcome::ShownRowRefused,
     RowStatus::Shown,
     u"",
     0,
     1},
    {"shown after a wrong answer, that answer again",
     {{Step::Submit, u"0.6"}, {Step::Show, u""}},
     u"0.6",
     SubmitOutcome::Ignored,
     RowStatus::Shown,
     u"0.6",
     0,
     2},
};

// Each case runs through both tests below: once on a started set and once as a replay.
class JudgeTest : public testing::TestWithParam<JudgeCase>
{
};

TEST_P(JudgeTest, SubmissionOfTheCurrentRow)
{
    const JudgeCase& c = GetParam();
    RandomSource random(77);
    MixedDrillSession session = RunningSession();
    Apply(session, c.before, random);
    // A copy taken just before the judged Submit, so drawing from it gives the very number Submit
    // would draw if it draws one.
    RandomSource twin = random;

    const SubmitResult result = session.Submit(c.submitted, random);

    EXPECT_EQ(result.outcome, c.outcome);
    const MixedDrillRow& row = session.Rows()[0];
    EXPECT_EQ(row.status, c.status);
    EXPECT_EQ(row.pupilAnswer, c.pupilAnswer);
    EXPECT_EQ(session.Right(), c.right);
    EXPECT_EQ(session.Wrong(), c.wrong);
    // Judging does not move off the current row or end the set, whatever the outcome.
    EXPECT_EQ(session.CurrentRow(), 0);
    EXPECT_EQ(session.State(), DrillState::Running);
    // A judged answer draws exactly one number for its voice; anything else draws nothing.
    if (c.outcome == SubmitOutcome::Right) {
        EXPECT_EQ(result.voice, twin.NextRandom() % MixedDrillSession::kPraiseVoices);
    } else if (c.outcome == SubmitOutcome::Wrong) {
        EXPECT_EQ(result.voice, twin.NextRandom() % MixedDrillSession::kEncouragementVoices);
    } else {
        EXPECT_EQ(result.voice, -1);
    }
    // Equal states prove the draw count: the twin drew once for Right or Wrong and not at all
    // otherwise, and the real source must match it.
    EXPECT_EQ(random.State(), twin.State());
}

// A replay of the same exercises judges every submission as the set they came from.
TEST_P(JudgeTest, ReplayJudgesAsTheSetItCameFrom)
{
    const JudgeCase& c = GetParam();
    RandomSource originalRandom(77);
    // Both sources start from the same seed, so the replay's voices can be compared with the
    // original's draw for draw.
    RandomSource replayRandom(77);
    MixedDrillSession original = RunningSession();
    MixedDrillSession replay;
    // The same four exercises, entered as a replay rather than a fresh start.
    replay.StartReplay(FourExercises());
    Apply(original, c.before, originalRandom);
    Apply(replay, c.before, replayRandom);

    const SubmitResult expected = original.Submit(c.submitted, originalRandom);
    const SubmitResult result = replay.Submit(c.submitted, replayRandom);

    EXPECT_TRUE(replay.IsReplay());
    EXPECT_FALSE(original.IsReplay());
    EXPECT_EQ(result.outcome, expected.outcome);
    EXPECT_EQ(result.voice, expected.voice);
    EXPECT_EQ(replay.Rows()[0].status, original.Rows()[0].status);
    EXPECT_EQ(replay.Rows()[0].pupilAnswer, original.Rows()[0].pupilAnswer);
    EXPECT_EQ(replay.Right(), original.Right());
    EXPECT_EQ(replay.Wrong(), original.Wrong());
}

INSTANTIATE_TEST_SUITE_P(Cases, JudgeTest, testing::ValuesIn(kJudgeCases), tallix::test::NamedCase());

// What happens to each of the four rows before the set ends, and which rows are then mistakes.
struct MissedCase
{
    const char* name;
    // One list of steps per row, applied with that row selected; missed holds the row indexes
    // expected in the replay set, in set order.
    std::vector<std::vector<Step>> rows;
    std::vector<int> missed;
};

void PrintTo(const MissedCase& c, std::ostream* os)
{
    *os << c.name;
}

// Row 0 asks for the result, row 1 for a number of an equation.
std::vector<MixedExercise> BothForms()
{
    // Row 1 uses the Equation form so the test also checks that a replayed exercise keeps its
    // form, not just its text and answer.
    return {{u"1 ÷ 2 = ? ", u"0.5", MixedForm::Result},
            {u"? + 4 = 3 + 4 ", u"3", MixedForm::Equation},
            {u"9 - 3 = ? ", u"6", MixedForm::Result},
            {u"2 × 5 = ? ", u"10", MixedForm::Result}};
}

// A row solved at any point, even after a wrong answer, is no mistake; a wrong, shown or still
// open row is one. So one wrong and one shown gives rows 1 and 3, and rows left open count alike.
const MissedCase kMissedCases[] = {
    {"perfect set",
     {{{Step::Submit, u"0.5"}}, {{Step::Submit, u"3"}}, {{Step::Submit, u"6"}}, {{Step::Submit, u"10"}}},
     {}},
    {"one wrong and one shown",
     {{{Step::Submit, u"0.5"}}, {{Step::Submit, u"4"}}, {{Step::Submit, u"6"}}, {{Step::Show, u""}}},
     {1, 3}},
    {"wrong then right is no mistake",
     {{{Step::Submit, u"1"}, {Step::Submit, u"0.5"}},
      {{Step::Submit, u"3"}},
      {{Step::Submit, u"6"}},
      {{Step::Submit, u"10"}}},
     {}},
    {"rows left open when the set ends", {{{Step::Submit, u"0.5"}}, {}, {{Step::Submit, u"6"}}, {}}, {1, 3}},
    {"nothing right",
     {{{Step::Show, u""}}, {{Step::Submit, u"2"}}, {}, {{Step::Submit, u"1"}}},
     {0, 1, 2, 3}},
};

class MissedTest : public testing::TestWithParam<MissedCase>
{
};

TEST_P(MissedTest, ReplaySetHoldsExactlyTheMistakesInOrder)
{
    const MissedCase& c = GetParam();
    const std::vector<MixedExercise> exercises = BothForms();
    RandomSource random(31);
    MixedDrillSession session = RunningSession(exercises);
    for (std::size_t row = 0; row < c.rows.size(); ++row) {
        // Apply works on the current row, so each row is selected before its own steps are
        // applied.
        session.Select(static_cast<int>(row));
        Apply(session, c.rows[row], random);
    }
    // Ending turns rows still open or wrong into shown ones, as the end test below shows, before
    // the mistakes are read.
    session.End();
    EXPECT_EQ(session.MissedCount(), static_cast<int>(c.missed.size()));

    const std::vector<MixedExercise> missed = session.MissedExercises();
    MixedDrillSession replay;
    replay.StartReplay(missed);

    EXPECT_TRUE(replay.IsReplay());
    EXPECT_EQ(replay.State(), DrillState::Running);
    ASSERT_EQ(missed.size(), c.missed.size());
    ASSERT_EQ(replay.RowCount(), static_cast<int>(c.missed.size()));
    for (std::size_t i = 0; i < c.missed.size(); ++i) {
        const MixedExercise& source = exercises[static_cast<std::size_t>(c.missed[i])];
        EXPECT_EQ(missed[i].exercise, source.exercise);
        EXPECT_EQ(missed[i].answer, source.answer);
        EXPECT_EQ(missed[i].form, source.form);
        const MixedDrillRow& row = replay.Rows()[i];
        EXPECT_EQ(row.exercise, source.exercise);
        EXPECT_EQ(row.answer, source.answer);
        EXPECT_EQ(row.form, source.form);
        EXPECT_EQ(row.pupilAnswer, u"");
        EXPECT_EQ(row.status, RowStatus::Open);
    }
    // A replay starts with no right or wrong answers and the clock at zero.
    EXPECT_EQ(replay.Right() + replay.Wrong() + replay.Elapsed(), 0);
    // Doing a replay again keeps it one; a generated set is none.
    replay.End();
    // Again on an ended replay keeps it a replay; Start on a set given directly clears the flag,
    // even on the same session.
    replay.Again();
    EXPECT_TRUE(replay.IsReplay());
    replay.Start(BothForms());
    EXPECT_FALSE(replay.IsReplay());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissedTest, testing::ValuesIn(kMissedCases), tallix::test::NamedCase());

TEST(MixedDrillSessionTest, ShowingAnAnswerCountsWrongEveryTimeUnlessTheRowIsSolved)
{
    struct Case
    {
        std::vector<Step> before;
        ShowAnswerOutcome outcome;
        int wrong;
    };
    // Showing counts one wrong each time: on an open row 1, after a wrong answer 1 + 1 = 2, and
    // showing twice also 2; a solved row refuses with AlreadySolved, adds nothing and stays
    // solved.
    const Case cases[] = {
        {{}, ShowAnswerOutcome::Shown, 1},
        {{{Step::Submit, u"1"}}, ShowAnswerOutcome::Shown, 2},
        {{{Step::Show, u""}}, ShowAnswerOutcome::Shown, 2},
        {{{Step::Submit, u"0.5"}}, ShowAnswerOutcome::AlreadySolved, 0},
    };
    for (const Case& c : cases) {
        // A fresh session and source per case, so no case sees another's counts.
        RandomSource random(5);
        MixedDrillSession session = RunningSession();
        Apply(session, c.before, random);
        EXPECT_EQ(session.ShowAnswer(), c.outcome);
        EXPECT_EQ(session.Wrong(), c.wrong);
        EXPECT_EQ(session.Rows()[0].status,
                  c.outcome == ShowAnswerOutcome::Shown ? RowStatus::Shown : RowStatus::Solved);
    }
}

TEST(MixedDrillSessionTest, MarksAndWaitingFollowTheStatus)
{
    // Wrong and Shown rows both get a cross, but only Open and Wrong rows still await an answer.
    EXPECT_EQ(MarkOf(RowStatus::Open), RowMark::None);
    EXPECT_EQ(MarkOf(RowStatus::Solved), RowMark::Tick);
    EXPECT_EQ(MarkOf(RowStatus::Wrong), RowMark::Cross);
    EXPECT_EQ(MarkOf(RowStatus::Shown), RowMark::Cross);
    EXPECT_TRUE(AwaitsAnswer(RowStatus::Open));
    EXPECT_TRUE(AwaitsAnswer(RowStatus::Wrong));
    EXPECT_FALSE(AwaitsAnswer(RowStatus::Solved));
    EXPECT_FALSE(AwaitsAnswer(RowStatus::Shown));
}

TEST(MixedDrillSessionTest, StartTakesTheGeneratedSetInOrder)
{
    MixedDrillSettings settings;
    settings.exerciseCount = 6;
    // A fixed seed makes the generated set repeatable.
    RandomSource random(20260101);
    const std::vector<MixedExercise> set = GenerateMixedExerciseSet(settings, random);

    MixedDrillSession session;
    EXPECT_EQ(session.State(), DrillState::Ready);
    // Percent is -1 while there is no finished result to score, here before any set.
    EXPECT_EQ(session.Percent(), -1);
    EXPECT_EQ(session.Current(), nullptr);
    // Nothing is taken before a set is running.
    EXPECT_EQ(session.Submit(u"1", random).outcome, SubmitOutcome::Ignored);
    EXPECT_EQ(session.ShowAnswer(), ShowAnswerOutcome::Ignored);

    // Start copies the set's rows in order, each open and unanswered.
    session.Start(set);
    EXPECT_EQ(session.State(), DrillState::Running);
    ASSERT_EQ(session.RowCount(), 6);
    for (std::size_t i = 0; i < set.size(); ++i) {
        EXPECT_EQ(session.Rows()[i].exercise, set[i].exercise);
        EXPECT_EQ(session.Rows()[i].answer, set[i].answer);
        EXPECT_EQ(session.Rows()[i].pupilAnswer, u"");
        EXPECT_EQ(session.Rows()[i].status, RowStatus::Open);
    }
    EXPECT_EQ(session.CurrentRow(), 0);
    EXPECT_EQ(session.Current(), &session.Rows()[0]);
    EXPECT_EQ(session.Right() + session.Wrong() + session.Elapsed(), 0);
    EXPECT_EQ(session.Percent(), -1);
}

// Row 0 solved, row 1 wrong, row 2 shown, row 3 open; the clock at 42 seconds.
MixedDrillSession OneOfEachStatus(RandomSource& random)
{
    // Row 0 is solved with 0.5; row 1 gets 8 where 7 is right, so Wrong is 1; row 2's answer is
    // shown, making Wrong 2; row 3 is left open and current while 42 ticks run.
    MixedDrillSession session = RunningSession();
    session.Submit(u"0.5", random);
    session.Select(1);
    session.Submit(u"8", random);
    session.Select(2);
    session.ShowAnswer();
    session.Select(3);
    for (int i = 0; i < 42; ++i)
        session.Tick();
    return session;
}

TEST(MixedDrillSessionTest, EndShowsAndCountsTheRowsStillWaitingThenAgainClearsEverything)
{
    RandomSource random(3);
    MixedDrillSession session = OneOfEachStatus(random);
    ASSERT_EQ(session.Wrong(), 2);

    // End turns the wrong and open rows into shown ones and counts one more wrong for each, 2 + 2
    // = 4; row 1 keeps the pupil's 8, and the current row and clock stay put.
    session.End();
    EXPECT_EQ(session.State(), DrillState::Finished);
    const std::vector<RowStatus> ended = {RowStatus::Solved, RowStatus::Shown, RowStatus::Shown,
                                          RowStatus::Shown};
    for (std::size_t i = 0; i < ended.size(); ++i)
        EXPECT_EQ(session.Rows()[i].status, ended[i]) << i;
    EXPECT_EQ(session.Rows()[1].pupilAnswer, u"8");
    EXPECT_EQ(session.Wrong(), 4); // the wrong row and the open row, not the shown one again
    // One right of four rows gives 25.
    EXPECT_EQ(session.Percent(), 25);
    EXPECT_EQ(session.CurrentRow(), 3);
    EXPECT_EQ(session.Elapsed(), 42);
    // A finished set takes no answers.
    EXPECT_EQ(session.Submit(u"10", random).outcome, SubmitOutcome::Ignored);
    EXPECT_EQ(session.ShowAnswer(), ShowAnswerOutcome::Ignored);
    EXPECT_EQ(session.Wrong(), 4);

    // Again restarts the same exercises from nothing: rows open and empty, row 0 current, counts
    // and clock at zero, no percent.
    session.Again();
    EXPECT_EQ(session.State(), DrillState::Running);
    ASSERT_EQ(session.RowCount(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(session.Rows()[i].exercise, FourExercises()[i].exercise);
        EXPECT_EQ(session.Rows()[i].status, RowStatus::Open);
        EXPECT_EQ(session.Rows()[i].pupilAnswer, u"");
    }
    EXPECT_EQ(session.CurrentRow(), 0);
    EXPECT_EQ(session.Right(), 0);
    EXPECT_EQ(session.Wrong(), 0);
    EXPECT_EQ(session.Elapsed(), 0);
    EXPECT_EQ(session.Percent(), -1);
}

TEST(MixedDrillSessionTest, PercentIsRoundedDown)
{
    struct Case
    {
        int rows;
        int right;
        int percent;
    };
    // Percent is 100 × right / rows rounded down: 2 of 3 is 66.67, given as 66; 1 of 3 gives 33;
    // and 99 of 100 stays 99, not 100.
    for (const Case& c :
         {Case{3, 2, 66}, Case{3, 1, 33}, Case{7, 7, 100}, Case{4, 0, 0}, Case{100, 99, 99}}) {
        // Every row is the same exercise with answer 4, so submitting 4 on the first right rows
        // solves exactly that many.
        std::vector<MixedExercise> exercises(static_cast<std::size_t>(c.rows),
                                             MixedExercise{u"2 + 2 = ? ", u"4"});
        MixedDrillSession session = RunningSession(exercises);
        RandomSource random(9);
        for (int row = 0; row < c.right; ++row) {
            session.Select(row);
            session.Submit(u"4", random);
        }
        // Even with answers given, there is no percent until the set ends.
        EXPECT_EQ(session.Percent(), -1);
        session.End();
        EXPECT_EQ(session.Percent(), c.percent) << c.right << " of " << c.rows;
    }
}

} // namespace
