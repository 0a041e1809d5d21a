// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The mistakes book on the records screen, through the real frame and the program's own store:
// its replay button closes the records screen and opens the drill on a set of exactly the book's
// oldest entries, in the same texts and with the same answers.

#include "platform/SkinButton.h"
#include "records/SqliteRecordStore.h"
#include "records/screen/RecordsScreen.h"
#include "support/ShellFixture.h"

#include "expr/Expression.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace tallix {
namespace {

using test::ShellFixture;

class RecordsReplayTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        RegisterModeScreen<mixed::MixedDrillScreen>(m_modes);
        RegisterModeScreen<vertical::VerticalDrillScreen>(m_modes);
        RegisterModeScreen<records::RecordsScreen>(m_modes);
        ShellFixture::SetUp();
    }

    // A finished set of the drill that missed these exercises, `minutesAgo` minutes ago.
    void RecordMissed(records::Mode drill, const std::vector<records::MissedExercise>& missed, int minutesAgo)
    {
        records::DrillSetRecord set;
        set.mode = drill;
        set.started = QDateTime::currentSecsSinceEpoch() - 60 * minutesAgo;
        set.durationSeconds = 60;
        set.exercises = static_cast<std::int32_t>(missed.size()) + 1;
        set.right = 1;
        set.wrong = static_cast<std::int32_t>(missed.size());
        set.percent = 100.0 / set.exercises;
        set.missed = missed;
        m_frame->Records().Record(set);
        m_frame->Records().Flush();
    }

    // The frame, after the replay button of the book's half `button`, with the drill open.
    template <typename Drill> Drill* Replay(int button, shell::Mode drill)
    {
        auto* screen = dynamic_cast<records::RecordsScreen*>(Launch(shell::Mode::Records));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr)
            return nullptr;
        screen->ShowBook();
        screen->Button(button)->click();
        // The frame acts once the click has returned.
        for (int i = 0; i < 50 && m_frame->CurrentMode() != drill; ++i)
            QTest::qWait(10);
        EXPECT_EQ(m_frame->CurrentMode(), drill);
        EXPECT_EQ(m_frame->ModeScreenFor(shell::Mode::Records), nullptr);
        return dynamic_cast<Drill*>(m_frame->ModeScreenFor(drill));
    }
};

TEST_F(RecordsReplayTest, TheMixedBookReplaysItsEntriesOldestFirst)
{
    const records::MissedExercise older{"3 + 4 × 5 = ", "23", "35", false, "", "", "result"};
    const records::MissedExercise equation{"(? + 2) × 3 = 15 ", "3", "", true, "", "", "equation"};
    const records::MissedExercise newer{"1.5 ÷ 0.3 = ", "5", "0.5", false, "", "", "result"};
    RecordMissed(records::Mode::Mixed, {older, equation}, 30);
    RecordMissed(records::Mode::Mixed, {newer}, 10);

    auto* drill =
        Replay<mixed::MixedDrillScreen>(records::RecordsScreen::kReplayMixedButton, Mode::MixedDrill);
    ASSERT_NE(drill, nullptr);
    EXPECT_EQ(drill->DrillState(), drills::DrillState::Running);
    EXPECT_TRUE(drill->Session().IsReplay());
    const auto& rows = drill->Session().Rows();
    ASSERT_EQ(rows.size(), 3u);
    const records::MissedExercise* expected[] = {&older, &equation, &newer};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].exercise, expr::FromUtf8(expected[i]->text)) << i;
        EXPECT_EQ(rows[i].answer, expr::FromUtf8(expected[i]->expected)) << i;
    }
}

TEST_F(RecordsReplayTest, TheVerticalBookReplaysItsProblems)
{
    const records::MissedExercise division{"845 ÷ 5 = ?", "169", "168", false, "÷", "845 5", ""};
    const records::MissedExercise chain{"3 + 15 + 29 = ?", "47", "", true, "chain", "3 15 29", ""};
    RecordMissed(records::Mode::Vertical, {division, chain}, 5);

    auto* drill = Replay<vertical::VerticalDrillScreen>(records::RecordsScreen::kReplayVerticalButton,
                                                        Mode::VerticalDrill);
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(drill->Session().IsReplay());
    const auto& rows = drill->Session().Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, u"845 ÷ 5 = ?");
    EXPECT_EQ(rows[1].text, u"3 + 15 + 29 = ?");
}

} // namespace
} // namespace tallix
