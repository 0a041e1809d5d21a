// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

#include "games/cards/CardTable.h"

namespace tallix::bench {

// A busy table: several problems dealt, one answered with its answers listed, a second one half
// built in the row. Both card-table repaint benchmarks measure it.
inline void MakeCardTableBusy(cards::CardTable& table)
{
    for (int i = 0; i < 5; ++i)
        table.DealProblem();
    table.SelectProblem(0);
    table.ClaimNoSolution();
    table.SelectProblem(4);
    for (int slot : {0, 15, 1, 17, 2})
        table.QuickMove(slot);
}

} // namespace tallix::bench
