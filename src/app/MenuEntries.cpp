// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/MenuEntries.h"

namespace tallix::app {

using namespace shell;

// The table is built once, on the first call, as a function-local static, and every later call
// returns that same vector, so the entry pointers the two finders hand out stay valid for the rest
// of the program.
const std::vector<MenuEntry>& MenuEntries()
{
    // Rows stand in menu order, and each button sits 44 dialog units below the one before (115,
    // 159, … 335). The chain game comes before the block game here, while kModeOrder tries block
    // before chain.
    static const std::vector<MenuEntry> entries = {
        {Mode::VerticalDrill, 1008, 115, Picture::VerticalDrillMenuButton,
         Picture::VerticalDrillMenuButtonPressed, Picture::VerticalDrillMenuButtonHover,
         Picture::VerticalDrillPreview, u"竖式运算"},
        {Mode::MixedDrill, 1002, 159, Picture::MixedDrillMenuButton, Picture::MixedDrillMenuButtonPressed,
         Picture::MixedDrillMenuButtonHover, Picture::MixedDrillPreview, u"四则混合运算"},
        {Mode::CardGame, 1003, 203, Picture::CardGameMenuButton, Picture::CardGameMenuButtonPressed,
         Picture::CardGameMenuButtonHover, Picture::CardGamePreview, u"巧算24点"},
        {Mode::ChainGame, 1009, 247, Picture::ChainGameMenuButton, Picture::ChainGameMenuButtonPressed,
         Picture::ChainGameMenuButtonHover, Picture::ChainGamePreview, u"乘法接龙"},
        {Mode::BlockGame, 1005, 291, Picture::BlockGameMenuButton, Picture::BlockGameMenuButtonPressed,
         Picture::BlockGameMenuButtonHover, Picture::BlockGamePreview, u"等式消除"},
        {Mode::Records, 1010, 335, Picture::RecordsMenuButton, Picture::RecordsMenuButtonPressed,
         Picture::RecordsMenuButtonHover, Picture::RecordsPreview, u"成绩记录"},
    };
    return entries;
}

const MenuEntry* FindMenuEntry(Mode mode)
{
    // Linear search over the six rows; the first matching row wins, and the result is nullptr for
    // a mode with no row.
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.mode == mode)
            return &entry;
    }
    return nullptr;
}

const MenuEntry* FindMenuEntryByButton(int menuButton)
{
    // The same search, keyed on the button id; kHelpButton has no row here, so it yields nullptr.
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.menuButton == menuButton)
            return &entry;
    }
    return nullptr;
}

} // namespace tallix::app
