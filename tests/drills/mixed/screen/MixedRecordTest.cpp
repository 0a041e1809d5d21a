// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// What the mixed drill hands to the learning records: a finished set with its misses, a set left
// half way as abandoned, and nothing for a set in which nothing was done.

#include "MixedScreenFixture.h"
#include "drills/mixed/MixedSetWords.h"
#include "expr/Expression.h"

namespace tallix::test {
namespace {

// Drives the mixed drill screen through its settings dialog, answer box and buttons, then checks
// the DrillSetRecord that the host is handed. StartSetOf queues a dialog action that sets the
// first slider and presses OK. It then fires the pending settings and rebuilds the set from the
// fixture's seed, so each test can name a row's text and answer. It must run before Text, Expected
// or ExpectedText, which index m_exercises directly. Answer fills the box and presses submit. Sets
// reads the host's recorded list, which stays empty until the screen hands a set over.
class MixedRecordTest : public MixedScreenFixture
{
protected:
    // A set of `count` exercises started through the settings dialog.
    void StartSetOf(int count)
    {
        // The lambda holds a copy of count and runs when the settings dialog opens. Slider 0 is
        // the exercise count, as Settings().exerciseCount shows in the screen tests.
        m_dialogAction = [count](MixedSettingsDialog& dialog) {
            dialog.Slider(0)->setValue(count);
            dialog.OkButton()->click();
        };
        m_screen->RunSettingsDue();
        // Regenerated from the fixture's seed so that m_exercises lines up with the screen's rows.
        // A second call replaces it, as in the new-settings test.
        m_exercises = ExpectedSet(m_screen->Settings());
    }

    void Answer(const QString& text)
    {
        m_screen->AnswerBox()->setText(text);
        Button(MixedDrillScreen::kSubmitId)->click();
    }

    std::string Text(int row) const
    {
        // Converted to UTF-8 so it compares with the record's std::string fields. row must be
        // below the size of the started set.
        return expr::ToUtf8(m_exercises[static_cast<std::size_t>(row)].exercise);
    }
    std::string Expected(int row) const
    {
        return expr::ToUtf8(m_exercises[static_cast<std::size_t>(row)].answer);
    }
    QString ExpectedText(int row) const { return QString::fromStdString(Expected(row)); }

    // The reference points into the host's record, so a test reads it again after each step
    // instead of keeping an old size.
    const std::vector<records::DrillSetRecord>& Sets() { return m_host.Recorded().drillSets; }

    std::vector<MixedExercise> m_exercises;
};

TEST_F(MixedRecordTest, AFinishedSetIsRecordedWithItsMissesAndRightAnswers)
{
    StartSetOf(3);
    const std::string settings = DescribeMixedSettings(m_screen->Settings());
    m_screen->SetElapsed(41);
    // Row 0 gets a wrong submission and then a right one. It still counts toward right, but it
    // stays in missed with the right text as its last answer.
    Answer(ExpectedText(0) + QStringLiteral("1")); // wrong first
    Answer(ExpectedText(0));                       // then right
    m_screen->RunAdvance();
    // Showing row 1's answer leaves an advance pending, so the following RunAdvance moves on to
    // row 2.
    Button(MixedDrillScreen::kShowAnswerId)->click(); // row 1 shown
    m_screen->RunAdvance();
    Answer(ExpectedText(2));
    m_screen->RunAdvance();
    ASSERT_EQ(m_screen->DrillState(), DrillState::Finished);

    // Trace: row 0 wrong then right, row 1 shown, row 2 right. That gives 3 exercises, 2 right, 1
    // shown and two missed entries in row order. Only row 2 goes into answeredRight.
    ASSERT_EQ(Sets().size(), 1u);
    const records::DrillSetRecord& set = Sets().front();
    EXPECT_EQ(set.mode, records::Mode::Mixed);
    EXPECT_EQ(set.kind, records::SetKind::Normal);
    EXPECT_EQ(set.settings, settings);
    EXPECT_GT(set.started, 0);
    // The elapsed time set before any answer is the one the record reports.
    EXPECT_EQ(set.durationSeconds, 41);
    EXPECT_EQ(set.exercises, 3);
    EXPECT_EQ(set.right, m_screen->Right());
    EXPECT_EQ(set.right, 2);
    EXPECT_EQ(set.wrong, m_screen->Wrong());
    EXPECT_EQ(set.shown, 1);
    EXPECT_EQ(set.percent, m_screen->Percent());
    ASSERT_EQ(set.missed.size(), 2u);
    EXPECT_EQ(set.missed[0].text, Text(0));
    EXPECT_EQ(set.missed[0].expected, Expected(0));
    EXPECT_EQ(set.missed[0].lastAnswer, Expected(0));
    EXPECT_FALSE(set.missed[0].shown);
    EXPECT_EQ(set.missed[0].form, "result");
    EXPECT_EQ(set.missed[1].text, Text(1));
    // A shown row was never typed into, so its last answer is empty.
    EXPECT_EQ(set.missed[1].lastAnswer, "");
    EXPECT_TRUE(set.missed[1].shown);
    EXPECT_EQ(set.answeredRight, std::vector<std::string>{Text(2)});
}

TEST_F(MixedRecordTest, TheEndButtonFinishesTheSetWithTheOpenRowsShown)
{
    StartSetOf(2);
    Answer(ExpectedText(0) + QStringLiteral("1"));
    // Start while running ends the set. The wrong row 0 and the open row 1 are both marked shown,
    // so shown is 2. Row 0 keeps its typed wrong answer.
    ClickStart(); // "结束"
    ASSERT_EQ(Sets().size(), 1u);
    const records::DrillSetRecord& set = Sets().front();
    EXPECT_EQ(set.kind, records::SetKind::Normal);
    EXPECT_EQ(set.exercises, 2);
    EXPECT_EQ(set.right, 0);
    EXPECT_EQ(set.shown, 2);
    ASSERT_EQ(set.missed.size(), 2u);
    EXPECT_EQ(set.missed[0].lastAnswer, Expected(0) + "1");
    EXPECT_TRUE(set.missed[0].shown);
}

TEST_F(MixedRecordTest, ASetLeftHalfWayIsRecordedAsAbandonedWithWhatWasDone)
{
    StartSetOf(3);
    Answer(ExpectedText(0));
    m_screen->RunAdvance();
    // Leaving mid-set counts only the one answered row as an exercise, so 1 right of 1 gives 100
    // percent.
    Close();
    ASSERT_EQ(Sets().size(), 1u);
    const records::DrillSetRecord& set = Sets().front();
    EXPECT_EQ(set.kind, records::SetKind::Abandoned);
    EXPECT_EQ(set.exercises, 1);
    EXPECT_EQ(set.right, 1);
    EXPECT_EQ(set.percent, 100);
    EXPECT_TRUE(set.missed.empty());
    EXPECT_EQ(set.answeredRight, std::vector<std::string>{Text(0)});
}

TEST_F(MixedRecordTest, NewSettingsInTheMiddleOfASetLeaveItAbandoned)
{
    StartSetOf(3);
    Button(MixedDrillScreen::kShowAnswerId)->click();
    // New settings while row 0's answer is shown record the old set as abandoned, holding that
    // single shown row.
    StartSetOf(2);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets().front().kind, records::SetKind::Abandoned);
    EXPECT_EQ(Sets().front().exercises, 1);
    EXPECT_EQ(Sets().front().shown, 1);
}

TEST_F(MixedRecordTest, NothingIsRecordedWhenNothingWasDone)
{
    // Closed before any set, and closed with a set in which nothing was answered.
    Close();
    EXPECT_TRUE(Sets().empty());
    Open();
    StartSetOf(3);
    // A set that was started but has nothing answered or shown adds no record.
    Close();
    EXPECT_TRUE(Sets().empty());
}

TEST_F(MixedRecordTest, TheStoresMessagesAreShownOnceInThePanelAfterASet)
{
    // The store's pending message is seeded before the set. Finishing the set must move it to the
    // panel exactly once and clear the list.
    m_host.Recorded().messages = {"学习记录写入失败。"};
    StartSetOf(1);
    Answer(ExpectedText(0));
    m_screen->RunAdvance();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(m_messages.count(QStringLiteral("学习记录写入失败。")), 1);
    EXPECT_TRUE(m_host.Recorded().messages.empty());
}

} // namespace
} // namespace tallix::test
