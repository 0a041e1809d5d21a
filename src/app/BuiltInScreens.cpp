// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The mode screens the program has. Compiled into the program itself, so the shell library
// and its tests do not depend on every mode's screen.

#include "app/ModeRegistry.h"

#include "drills/mixed/screen/MixedDrillScreen.h"
#include "drills/vertical/screen/VerticalDrillScreen.h"
#include "games/blocks/screen/BlockBoardScreen.h"
#include "games/cards/screen/CardTableScreen.h"
#include "games/chain/screen/ChainScreen.h"
#include "records/screen/RecordsScreen.h"

namespace tallix::app {

void RegisterBuiltInModeScreens(ModeRegistry& registry)
{
    RegisterModeScreen<mixed::MixedDrillScreen>(registry);
    RegisterModeScreen<cards::CardTableScreen>(registry);
    RegisterModeScreen<blocks::BlockBoardScreen>(registry);
    RegisterModeScreen<chain::ChainScreen>(registry);
    RegisterModeScreen<vertical::VerticalDrillScreen>(registry);
    RegisterModeScreen<records::RecordsScreen>(registry);
}

} // namespace tallix::app
