// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Values every screen of the program shares: whether the frame has finished its initialisation,
// where the menu draws its preview, and the frame itself.

#include <QRect>

namespace tallix::app {

class MainFrame;

struct ProgramState
{
    bool frameReady = false;
    // (229, 187)-(948, 662), right and bottom exclusive.
    QRect menuPreviewRect{229, 187, 719, 475};
    MainFrame* frame = nullptr;
};

ProgramState& Program();
// Back to the values at program start (tests build several frames in one process).
void ResetProgramState();

} // namespace tallix::app
