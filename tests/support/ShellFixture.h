#pragma once

// A frame with its menu on the 1024 x 768 test screen, with recorded sounds and no audio output.
// The modes whose screens live in other libraries open probe screens that declare the same
// slides, timers and back buttons; tests may register other screens before calling SetUp().

#include "app/MainFrame.h"
#include "app/ModeMenu.h"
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

using namespace tallix::platform;
using namespace tallix::shell;

namespace tallix::test {

// A mode screen with nothing on it but its back button.
class ProbeScreen : public shell::ModeScreen
{
public:
    ProbeScreen(shell::ScreenHost& host, const shell::ScreenInfo& info) : ModeScreen(host, info) {}

protected:
    void Initialise() override { AddBackButton(); }
};

// What the card table, the block board and the two drills declare about themselves.
inline const shell::ScreenInfo kProbeInfos[] = {
    {.mode = shell::kModeVerticalDrill,
     .screenClass = "VerticalDrillScreen",
     .enterFrom = shell::Side::Left,
     .inEasing = shell::kEasingA,
     .leaveToward = shell::Side::Left,
     .outEasing = shell::kEasingA,
     .timerStoppedOnBack = 2,
     .backButton = 1095,
     .backButtonUnits = QRect(537, 400, 71, 18),
     .backSkin = shell::kDrillBackSkin,
     .background = Picture::VerticalDrillBackground,
     .title = u"竖式运算"},
    {.mode = shell::kModeMixedDrill,
     .screenClass = "MixedDrillScreen",
     .enterFrom = shell::Side::Top,
     .inEasing = shell::EasingB(15, 231),
     .leaveToward = shell::Side::Top,
     .outEasing = shell::EasingB(10, 210),
     .timerStoppedOnBack = 2,
     .backButton = 1023,
     .backButtonUnits = QRect(18, 407, 71, 18),
     .backSkin = shell::kDrillBackSkin,
     .background = Picture::MixedDrillBackground,
     .title = u"四则混合运算"},
    {.mode = shell::kModeCardGame,
     .screenClass = "CardTableScreen",
     .enterFrom = shell::Side::Right,
     .inEasing = shell::kEasingA,
     .leaveToward = shell::Side::Right,
     .outEasing = shell::kEasingA,
     .timerStoppedOnBack = 1,
     .backButton = 1060,
     .backButtonUnits = QRect(41, 406, 77, 21),
     .backSkin = shell::kCardBackSkin,
     .background = Picture::CardTableBackground,
     .title = u"巧算24点"},
    {.mode = shell::kModeBlockGame,
     .screenClass = "BlockBoardScreen",
     .enterFrom = shell::Side::Left,
     .inEasing = shell::kEasingA,
     .leaveToward = shell::Side::Left,
     .outEasing = shell::kEasingA,
     .timerStoppedOnBack = 1,
     .backButton = 1068,
     .backButtonUnits = QRect(10, 399, 71, 18),
     .backSkin = shell::kGameBackSkin,
     .background = Picture::BlockBoardBackground,
     .title = u"等式消除"},
};

class ShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProgramState();
        for (const shell::ScreenInfo& info : kProbeInfos) {
            if (!m_modes.HasScreen(info.mode))
                m_modes.Register(info,
                                 [info](shell::ScreenHost& host) { return new ProbeScreen(host, info); });
        }
        m_sounds.SetOutputEnabled(false);
        m_sounds.SetObserver([this](const QString& name) { m_played << name; });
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
    }

    ModeMenu& Menu() { return *m_frame->MenuScreen(); }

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
    std::unique_ptr<MainFrame> m_frame;
    QStringList m_played;
};

} // namespace tallix::test
