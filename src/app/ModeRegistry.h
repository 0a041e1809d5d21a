#pragma once

// Which class builds the screen of each mode, and what each screen says about itself. The menu
// launches nothing for a mode without a registered screen.
//
//   RegisterModeScreen<CardTableScreen>(registry);
//
// where CardTableScreen derives from ModeScreen, declares `static const ScreenInfo kScreenInfo`
// and has a constructor (ScreenHost&).

#include "shell/ModeScreen.h"

#include <functional>
#include <map>

namespace tallix::shell {

using ModeScreenFactory = std::function<ModeScreen*(ScreenHost&)>;

class ModeRegistry
{
public:
    void Register(const ScreenInfo& info, ModeScreenFactory factory);
    bool HasScreen(int mode) const { return m_entries.count(mode) != 0; }
    // The information of the registered screen, or nullptr.
    const ScreenInfo* Info(int mode) const;
    // A new, not yet created screen of the registered class, or nullptr.
    ModeScreen* Construct(int mode, ScreenHost& host) const;

private:
    struct Entry
    {
        ScreenInfo info;
        ModeScreenFactory factory;
    };
    std::map<int, Entry> m_entries;
};

template <typename Screen> void RegisterModeScreen(ModeRegistry& registry)
{
    registry.Register(Screen::kScreenInfo, [](ScreenHost& host) -> ModeScreen* { return new Screen(host); });
}

// Registers every mode screen the program has (defined in the program itself, not in this
// library); main() hands it to Application::Run.
void RegisterBuiltInModeScreens(ModeRegistry& registry);

} // namespace tallix::shell
