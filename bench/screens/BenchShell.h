// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The shell a screen benchmark runs in: the offscreen platform, fonts, the media library,
// instant pauses, silent sounds and a frame with one mode screen registered and launched.

#include "app/MainFrame.h"
#include "app/ModeMenu.h"
#include "app/ModeRegistry.h"
#include "common/RandomSource.h"
#include "platform/Fonts.h"
#include "platform/MediaLibrary.h"
#include "platform/PauseHelper.h"
#include "platform/SoundPlayer.h"

#include <QByteArray>

using namespace tallix::platform;
using namespace tallix::app;
using namespace tallix::shell;

namespace tallix::bench {

// Call before the QApplication is created.
inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

class BenchShell
{
public:
    BenchShell() { m_sounds.SetOutputEnabled(false); }

    // Opens the mode the way the menu does; nullptr when the screen is not of type Screen.
    template <typename Screen> Screen* Launch()
    {
        RegisterModeScreen<Screen>(m_modes);
        const shell::Mode mode = Screen::kScreenInfo.mode;
        m_frame.show();
        m_frame.MenuScreen()->Launch(mode);
        return qobject_cast<Screen*>(m_frame.ModeScreenFor(mode));
    }

private:
    // Runs before the frame below is built, so the frame finds its fonts and pictures.
    struct Media
    {
        Media()
        {
            InstallFontSubstitutions();
            MediaLibrary::Open(); // the real pictures when the bundle is built
            PauseHelper::SetInstantPauses(true);
        }
    } m_media;
    SoundPlayer m_sounds;
    PauseHelper m_pause;
    RandomSource m_random{1};
    ModeRegistry m_modes;
    ShellServices m_services{m_sounds, m_pause, m_random, m_modes};
    MainFrame m_frame{m_services};
};

} // namespace tallix::bench
