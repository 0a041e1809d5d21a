#pragma once

// The menu's buttons: which button launches which mode, where it stands, its pictures and the
// preview shown while the pointer is over it. What a mode's screen does once launched is the
// screen's own business (its ScreenInfo).

#include "shell/ScreenInfo.h"

#include <vector>

namespace tallix::shell {

// The help page button of the menu; it launches no mode.
inline constexpr int kHelpButton = 1006;

struct MenuEntry
{
    int mode;
    int menuButton;
    int menuButtonY; // dialog units; every menu button stands at x = 7
    Picture skinNormal;
    Picture skinPressed;
    Picture skinHover;
    Picture preview;
    const char16_t* title; // the mode's Chinese name
};

// The five modes in the order their buttons stand on the menu, top to bottom.
const std::vector<MenuEntry>& MenuEntries();
// The entry of this mode, or nullptr.
const MenuEntry* FindMenuEntry(int mode);
// The entry of this menu button, or nullptr.
const MenuEntry* FindMenuEntryByButton(int menuButton);

// Screen references are tried in this order (vertical drill, mixed drill, card, block, chain).
inline constexpr int kModeOrder[5] = {kModeVerticalDrill, kModeMixedDrill, kModeCardGame, kModeBlockGame,
                                      kModeChainGame};

} // namespace tallix::shell
