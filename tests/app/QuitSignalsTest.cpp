// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// A termination signal or the session's end closes the open mode the way its back button does,
// destroys it at once (so that what it keeps is written) and ends the frame.

#include "app/QuitSignals.h"
#include "platform/PauseHelper.h"
#include "platform/ProgramEnding.h"
#include "support/ShellFixture.h"

#include <QDialog>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTimer>

#include <csignal>

namespace tallix {
namespace {

using test::ShellFixture;

// Records how it closed: whether its destructor ran and whether it was told the program ends.
class KeepingScreen : public shell::ModeScreen
{
public:
    KeepingScreen(shell::ScreenHost& host, const shell::ScreenInfo& info, int& destroyed, int& endingSeen)
        : ModeScreen(host, info), m_destroyed(destroyed), m_endingSeen(endingSeen)
    {
    }
    ~KeepingScreen() override
    {
        ++m_destroyed;
        if (IsProgramEnding())
            ++m_endingSeen;
    }

protected:
    void Initialise() override { AddBackButton(); }

private:
    int& m_destroyed;
    int& m_endingSeen;
};

class QuitSignalsTest : public ShellFixture, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        const ScreenInfo info = mixed::MixedDrillScreen::kScreenInfo;
        m_modes.Register(info, [this, info](ScreenHost& host) {
            return new KeepingScreen(host, info, m_destroyed, m_endingSeen);
        });
        ShellFixture::SetUp();
    }

    int m_destroyed = 0;
    int m_endingSeen = 0;
};

TEST_P(QuitSignalsTest, ASignalClosesTheOpenModeAndEndsTheFrame)
{
    app::QuitSignals quitSignals;
    ASSERT_TRUE(quitSignals.IsInstalled());
    QObject::connect(&quitSignals, &app::QuitSignals::QuitRequested, m_frame.get(),
                     [this] { m_frame->EndProgram(); });
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);

    Launch(shell::Mode::MixedDrill);
    ASSERT_NE(m_frame->OpenModeScreen(), nullptr);
    ASSERT_EQ(::raise(GetParam()), 0); // handled: the test program goes on
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 2000));
    EXPECT_EQ(m_destroyed, 1);
    EXPECT_EQ(m_endingSeen, 1);
    EXPECT_EQ(m_frame->OpenModeScreen(), nullptr);
    EXPECT_TRUE(m_frame->HasEnded());
    EXPECT_TRUE(m_played.contains(QStringLiteral("wav/slipgo.wav"))); // it slid out as on Back
}

INSTANTIATE_TEST_SUITE_P(
    Signals, QuitSignalsTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP), [](const auto& tested) {
        return std::string(tested.param == SIGTERM ? "Term" : tested.param == SIGINT ? "Int" : "Hup");
    });

// The signal is handled inside the first step of the slide that brings the mode in: the screen the
// slide is moving stays until the slide is over, and a second request changes nothing.
TEST_P(QuitSignalsTest, ASignalDuringASlideWaitsForTheSlideToEnd)
{
    app::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &app::QuitSignals::QuitRequested, m_frame.get(),
                     [this] { m_frame->EndProgram(); });
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    platform::PauseHelper::SetInstantPauses(false);
    ASSERT_EQ(::raise(GetParam()), 0);
    ASSERT_EQ(::raise(GetParam()), 0);
    Launch(shell::Mode::MixedDrill);
    platform::PauseHelper::SetInstantPauses(true);
    EXPECT_TRUE(platform::IsProgramEnding());
    EXPECT_EQ(m_destroyed, 0) << "destroyed while its slide was running";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 2000));
    EXPECT_EQ(m_destroyed, 1);
    EXPECT_EQ(m_endingSeen, 1);
    m_frame->EndProgram();
    QTest::qWait(20);
    EXPECT_EQ(ended.count(), 1);
}

// A signal that arrives while a modal dialog runs inside the screen's handler closes the dialog
// first; the screen goes only after the handler has returned.
TEST_P(QuitSignalsTest, AModalDialogIsClosedBeforeTheScreenGoes)
{
    app::QuitSignals quitSignals;
    QObject::connect(&quitSignals, &app::QuitSignals::QuitRequested, m_frame.get(),
                     [this] { m_frame->EndProgram(); });
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    ModeScreen* screen = Launch(shell::Mode::MixedDrill);
    ASSERT_NE(screen, nullptr);

    auto* dialog = new QDialog(screen); // goes with the screen
    QTimer::singleShot(20, [&] { ::raise(GetParam()); });
    EXPECT_EQ(dialog->exec(), QDialog::Rejected);
    EXPECT_EQ(m_destroyed, 0); // still inside the screen's handler: the screen is there
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, 2000));
    EXPECT_EQ(m_destroyed, 1);
}

TEST_F(ShellFixture, EndingAtTheMenuOnlyEndsTheFrame)
{
    QSignalSpy ended(m_frame.get(), &MainFrame::Ended);
    m_frame->EndProgram();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(m_frame->HasEnded());
}

} // namespace
} // namespace tallix
