// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// A frame with its menu on the 1024 x 768 test screen, with recorded sounds and no audio output.
// Each mode opens a probe screen that declares what the mode's real screen declares (slides,
// timer, back button) without running the game; tests may register other screens before SetUp().

#include "app/MainFrame.h"
#include "app/ModeMenu.h"
#include "app/ModeRegistry.h"
#include "app/ProgramState.h"
#include "common/RandomSource.h"
#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "games/blocks/screen/BlockBoardScreen.h"
#include "games/cards/screen/CardTableScreen.h"
#include "games/chain/screen/ChainScreen.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"
#include "records/screen/RecordsScreen.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace tallix::platform;
using namespace tallix::app;
using namespace tallix::shell;

namespace tallix::test {

// A mode screen with nothing on it but its back button.
class ProbeScreen : public shell::ModeScreen
{
public:
    ProbeScreen(shell::ScreenHost& host, const shell::ScreenInfo& info) : ModeScreen(host, info) {}
    platform::SkinButton* BackButton() const { return m_back; }
    void SetWorkInProgress(bool work) { m_work = work; }

protected:
    void Initialise() override { m_back = AddBackButton(); }
    bool HasWorkInProgress() const override { return m_work; }

private:
    platform::SkinButton* m_back = nullptr;
    bool m_work = false;
};

// The screens the program registers, by what they declare about themselves.
inline std::vector<const shell::ScreenInfo*> ProbedScreens()
{
    return {&vertical::VerticalDrillScreen::kScreenInfo,
            &mixed::MixedDrillScreen::kScreenInfo,
            &cards::CardTableScreen::kScreenInfo,
            &blocks::BlockBoardScreen::kScreenInfo,
            &chain::ChainScreen::kScreenInfo,
            &records::RecordsScreen::kScreenInfo};
}

class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        for (const shell::ScreenInfo* info : ProbedScreens()) {
            if (!m_modes.HasScreen(info->mode))
                m_modes.Register(*info,
                                 [info](shell::ScreenHost& host) { return new ProbeScreen(host, *info); });
        }
        m_sounds.SetOutputEnabled(false);
        m_sounds.SetObserver([this](const QString& name) { m_played << name; });
        // The frame's records go to a folder of the test's own, never to the user's.
        ASSERT_TRUE(m_dataHome.isValid());
        m_previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
        m_frame = std::make_unique<MainFrame>(m_services);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    void TearDown() override
    {
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageResponder({});
        ResetProgramState();
        if (m_previousDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_previousDataHome);
    }

    ModeMenu& Menu() { return *m_frame->MenuScreen(); }

    // Launches a mode the way the menu's timer does.
    ModeScreen* Launch(shell::Mode mode)
    {
        Menu().Launch(mode);
        return m_frame->ModeScreenFor(mode);
    }

    SoundPlayer m_sounds;
    PauseHelper m_pause;
    RandomSource m_random{7};
    ModeRegistry m_modes;
    ShellServices m_services{m_sounds, m_pause, m_random, m_modes};
    QTemporaryDir m_dataHome;
    QByteArray m_previousDataHome;
    std::unique_ptr<MainFrame> m_frame;
    QStringList m_played;
};

} // namespace tallix::test
