#pragma once

// Which class builds the screen of each mode. A mode without a registered screen opens a
// placeholder screen with its back button.
//
//   RegisterModeScreen<CGame1Dlg>(registry, kModeCardGame);
//
// where CGame1Dlg derives from ModeScreen and has a constructor (const ScreenContext&).

#include "app/ModeScreen.h"

#include <functional>
#include <map>

namespace tallix {

using ModeScreenFactory = std::function<ModeScreen*(const ScreenContext&)>;

class ModeRegistry
{
public:
    void Register(int mode, ModeScreenFactory factory) { m_factories[mode] = std::move(factory); }
    bool HasScreen(int mode) const { return m_factories.count(mode) != 0; }
    // A new, not yet created screen for the mode: the registered class, else a placeholder.
    ModeScreen* Construct(int mode, const ScreenContext& context) const;

private:
    std::map<int, ModeScreenFactory> m_factories;
};

template <typename Screen>
void RegisterModeScreen(ModeRegistry& registry, int mode)
{
    registry.Register(mode, [](const ScreenContext& context) -> ModeScreen* { return new Screen(context); });
}

// Registers every mode screen the program has (defined in the program itself, not in this
// library); main() hands it to CtallixApp::Run.
void RegisterBuiltInModeScreens(ModeRegistry& registry);

} // namespace tallix
