// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The program's own record store: a drill set finished, or left half way, just before the
// program is ended from outside (what SIGTERM, SIGINT and SIGHUP run) is on the disk once the
// frame has ended, and the frame's screens reach the store through their host.

#include "drills/mixed/screen/MixedSettingsDialog.h"
#include "platform/ProgramEnding.h"
#include "records/SqliteRecordStore.h"
#include "support/ShellFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

namespace tallix {
namespace {

using mixed::MixedDrillScreen;
using mixed::MixedSettingsDialog;
using test::ShellFixture;

class RecordingTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // The frame's store takes its file from the data folder when the frame is made.
        qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        RegisterModeScreen<MixedDrillScreen>(m_modes);
        MixedSettingsDialog::SetResponder([](MixedSettingsDialog& dialog) {
            dialog.Slider(0)->setValue(2);
            dialog.OkButton()->click();
        });
        ShellFixture::SetUp();
    }

    void TearDown() override
    {
        ShellFixture::TearDown();
        MixedSettingsDialog::SetResponder({});
        platform::SetProgramEnding(false);
        qunsetenv("XDG_DATA_HOME");
    }

    // The mixed drill open with a set of two exercises running.
    MixedDrillScreen& StartSet()
    {
        auto* screen = dynamic_cast<MixedDrillScreen*>(Launch(Mode::MixedDrill));
        EXPECT_NE(screen, nullptr);
        screen->RunSettingsDue();
        EXPECT_EQ(screen->DrillState(), drills::DrillState::Running);
        return *screen;
    }

    static void AnswerRight(MixedDrillScreen& screen)
    {
        const auto& row = screen.Session().Rows()[static_cast<std::size_t>(screen.CurrentRow())];
        screen.AnswerBox()->setText(QString::fromStdU16String(row.answer));
        screen.Button(MixedDrillScreen::kSubmitId)->click();
        screen.RunAdvance();
    }

    // What the database holds, read as another program would while this one's store is gone.
    std::vector<records::SetRow> StoredSets() const
    {
        records::SqliteRecordStore reader(records::DefaultRecordsFile());
        return reader.LatestSets(reader.ChosenPupil(), 10);
    }

    QTemporaryDir m_home;
};

TEST_F(RecordingTest, ASetFinishedJustBeforeTheProgramIsEndedFromOutsideIsOnTheDisk)
{
    MixedDrillScreen& screen = StartSet();
    AnswerRight(screen);
    AnswerRight(screen);
    m_frame->EndProgram();
    ASSERT_TRUE(m_frame->HasEnded());

    // Read while the frame still exists: the frame wrote the queue before it ended.
    const std::vector<records::SetRow> sets = StoredSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].mode, records::Mode::Mixed);
    EXPECT_EQ(sets[0].kind, records::SetKind::Normal);
    EXPECT_EQ(sets[0].exercises, 2);
    EXPECT_EQ(sets[0].right, 2);
}

TEST_F(RecordingTest, ASetLeftHalfWayByTheEndingIsKeptAsAbandoned)
{
    MixedDrillScreen& screen = StartSet();
    AnswerRight(screen);
    m_frame->EndProgram();
    ASSERT_TRUE(m_frame->HasEnded());

    const std::vector<records::SetRow> sets = StoredSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].kind, records::SetKind::Abandoned);
    EXPECT_EQ(sets[0].exercises, 1);
}

TEST_F(RecordingTest, AFrameClosedAtTheMenuWithNothingDoneLeavesNoFile)
{
    m_frame->EndProgram();
    ASSERT_TRUE(m_frame->HasEnded());
    EXPECT_FALSE(std::filesystem::exists(*records::DefaultRecordsFile()));
}

} // namespace
} // namespace tallix
