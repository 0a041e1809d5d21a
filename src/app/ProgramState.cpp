// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "app/ProgramState.h"

namespace tallix::app {

ProgramState& Program()
{
    static ProgramState state;
    return state;
}

void ResetProgramState()
{
    Program() = ProgramState{};
}

} // namespace tallix::app
