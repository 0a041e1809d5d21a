#pragma once

// A frame with its menu on the 1024 x 768 test screen, with recorded sounds and no audio output.
// Screen fixtures register their screen (and message responder) before calling SetUp().

#include "app/CMainDlg.h"
#include "app/CtallixDlg.h"
#include "app/ModeRegistry.h"
#include "app/ProgramState.h"
#include "common/RandomSource.h"
#include "platform/MessageBox.h"
#include "platform/PauseHelper.h"
#include "platform/SkinButton.h"
#include "platform/SoundPlayer.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace tallix::test {

class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        m_sounds.SetOutputEnabled(false);
        m_sounds.SetObserver([this](const QString& name) { m_played << name; });
        m_frame = std::make_unique<CtallixDlg>(m_services);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }

    void TearDown() override
    {
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetMessageResponder({});
        ResetProgramState();
    }

    CMainDlg& Menu() { return *m_frame->MenuScreen(); }

    // Launches a mode the way the menu's timer does.
    ModeScreen* Launch(int mode)
    {
        Menu().Launch(mode);
        return m_frame->ModeScreenFor(mode);
    }

    SoundPlayer m_sounds;
    PauseHelper m_pause;
    RandomSource m_random{7};
    ModeRegistry m_modes;
    ShellServices m_services{m_sounds, m_pause, m_random, m_modes};
    std::unique_ptr<CtallixDlg> m_frame;
    QStringList m_played;
};

} // namespace tallix::test
