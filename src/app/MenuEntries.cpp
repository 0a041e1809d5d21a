#include "app/MenuEntries.h"

namespace tallix::shell {

const std::vector<MenuEntry>& MenuEntries()
{
    static const std::vector<MenuEntry> entries = {
        {kModeVerticalDrill, 1008, 115, 1228, 1229, 1227, 1230, u"竖式运算"},
        {kModeMixedDrill, 1002, 159, 1086, 1087, 1088, 1082, u"四则混合运算"},
        {kModeCardGame, 1003, 203, 1089, 1090, 1091, 1083, u"巧算24点"},
        {kModeChainGame, 1009, 247, 1237, 1238, 1236, 1239, u"乘法接龙"},
        {kModeBlockGame, 1005, 291, 1092, 1093, 1094, 1081, u"等式消除"},
    };
    return entries;
}

const MenuEntry* FindMenuEntry(int mode)
{
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.mode == mode)
            return &entry;
    }
    return nullptr;
}

const MenuEntry* FindMenuEntryByButton(int menuButton)
{
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.menuButton == menuButton)
            return &entry;
    }
    return nullptr;
}

} // namespace tallix::shell
