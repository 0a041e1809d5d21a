// The mode screens the program has. Compiled into the program itself, so the shell library
// and its tests do not depend on every mode's screen.

#include "app/ModeRegistry.h"

#include "drills/mixed/screen/CPrac4Dlg.h"
#include "games/blocks/screen/CGame2Dlg.h"
#include "games/cards/screen/CGame1Dlg.h"

namespace tallix {

void RegisterBuiltInModeScreens(ModeRegistry& registry)
{
    RegisterModeScreen<CPrac4Dlg>(registry, kModeMixedDrill);
    RegisterModeScreen<CGame1Dlg>(registry, kModeCardGame);
    RegisterModeScreen<CGame2Dlg>(registry, kModeBlockGame);
}

} // namespace tallix
