// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What the vertical drill hands to the learning records: the finished set with the operation and
// operands of every missed exercise, and a set left half way as abandoned.

#include "VerticalScreenFixture.h"
#include "drills/vertical/VerticalSetWords.h"
#include "expr/Expression.h"

namespace tallix::test {
namespace {

// Each test runs a two-exercise set of two-digit by one-digit multiplication only, so a set
// finishes after two boards.
class VerticalRecordTest : public VerticalScreenFixture
{
protected:
    void SetUp() override
    {
        VerticalScreenFixture::SetUp();
        m_settings = Only(false, false, true, false, false);
        m_settings.exerciseCount = 2;
        m_settings.multiplicandDigits = 2;
        m_settings.multiplierDigits = 1;
    }

    std::string Text(int row) const
    {
        // Gives a row's exercise text in UTF-8, the form the records keep, so it compares directly
        // with their strings.
        return expr::ToUtf8(m_screen->Session().Rows()[static_cast<std::size_t>(row)].text);
    }
    void Submit() { m_screen->Button(VerticalDrillScreen::kSubmitId)->click(); }
    // The sets handed to the host so far; each test here expects one or none.
    const std::vector<records::DrillSetRecord>& Sets() { return m_host.Recorded().drillSets; }

    VerticalSettings m_settings;
};

TEST_F(VerticalRecordTest, AFinishedSetKeepsWhatMakesEachMissedExerciseAgain)
{
    OpenAndStart(m_settings);
    WorkWithKeypad();
    Submit();
    // RunAdvance moves on after a judged exercise; the second board is worked with its first digit
    // wrong and then revealed, so the set ends with one right and one shown.
    m_screen->RunAdvance();
    WorkWithKeypad(true);
    Submit();
    m_screen->Button(VerticalDrillScreen::kShowAnswerId)->click();
    m_screen->RunAdvance();
    ASSERT_EQ(m_screen->Session().State(), DrillState::Finished);

    ASSERT_EQ(Sets().size(), 1u);
    const records::DrillSetRecord& set = Sets().front();
    EXPECT_EQ(set.mode, records::Mode::Vertical);
    EXPECT_EQ(set.kind, records::SetKind::Normal);
    EXPECT_EQ(set.settings, DescribeVerticalSettings(m_settings));
    EXPECT_EQ(set.exercises, 2);
    EXPECT_EQ(set.right, 1);
    EXPECT_EQ(set.shown, 1);
    EXPECT_EQ(set.percent, 50);
    EXPECT_EQ(set.answeredRight, std::vector<std::string>{Text(0)});
    ASSERT_EQ(set.missed.size(), 1u);
    const records::MissedExercise& missed = set.missed.front();
    const ExerciseParts parts = SplitExercise(m_screen->Session().Rows()[1].text);
    EXPECT_EQ(missed.text, Text(1));
    EXPECT_EQ(missed.expected, expr::ToUtf8(ComputeExpectedAnswer(m_screen->Session().Rows()[1].text)));
    // A missed multiplication is kept with its × sign and its operands as SplitExercise gives
    // them, alongside its text and expected answer.
    EXPECT_EQ(missed.operation, "×");
    EXPECT_EQ(missed.operands, parts.operands);
    EXPECT_FALSE(missed.lastAnswer.empty());
    EXPECT_TRUE(missed.shown);
}

TEST_F(VerticalRecordTest, ASetLeftAfterOneAnswerIsAbandoned)
{
    OpenAndStart(m_settings);
    WorkWithKeypad(true);
    Submit();
    Close();
    ASSERT_EQ(Sets().size(), 1u);
    const records::DrillSetRecord& set = Sets().front();
    EXPECT_EQ(set.kind, records::SetKind::Abandoned);
    // The count holds only the one exercise answered, not the two the set was made of, and the
    // miss is not marked shown because its answer was never revealed.
    EXPECT_EQ(set.exercises, 1);
    EXPECT_EQ(set.right, 0);
    EXPECT_EQ(set.wrong, 1);
    ASSERT_EQ(set.missed.size(), 1u);
    EXPECT_FALSE(set.missed.front().shown);
}

TEST_F(VerticalRecordTest, ASetNeverStartedLeavesNothing)
{
    Open();
    Close();
    EXPECT_TRUE(Sets().empty());
}

} // namespace
} // namespace tallix::test
