// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The menu's buttons: which button launches which mode, where it stands, its pictures and the
// preview shown while the pointer is over it. What a mode's screen does once launched is the
// screen's own business (its ScreenInfo).

#include "shell/ScreenInfo.h"

#include <array>
#include <vector>

namespace tallix::app {

// The help page button of the menu; it launches no mode.
inline constexpr int kHelpButton = 1006;

struct MenuEntry
{
    shell::Mode mode;
    int menuButton;
    int menuButtonY; // dialog units; every menu button stands at x = 7
    Picture skinNormal;
    Picture skinPressed;
    Picture skinHover;
    Picture preview;
    const char16_t* title; // the mode's Chinese name
};

// The modes in the order their buttons stand on the menu, top to bottom.
const std::vector<MenuEntry>& MenuEntries();
// The entry of this mode, or nullptr.
const MenuEntry* FindMenuEntry(shell::Mode mode);
// The entry of this menu button, or nullptr.
const MenuEntry* FindMenuEntryByButton(int menuButton);

// Screen references are tried in this order (vertical drill, mixed drill, card, block, chain,
// records).
inline constexpr std::array<shell::Mode, shell::kModeCount> kModeOrder = {
    shell::Mode::VerticalDrill, shell::Mode::MixedDrill, shell::Mode::CardGame,
    shell::Mode::BlockGame,     shell::Mode::ChainGame,  shell::Mode::Records};

} // namespace tallix::app
