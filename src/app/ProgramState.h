#pragma once

// Values every screen of the program shares: the window mode, whether the frame has finished its
// initialisation, where the menu draws its preview, and the frame itself.

#include <QRect>

namespace tallix::shell {

class MainFrame;

// 1 windowed, 2 full screen, -1 and -2 minimised from them.
inline constexpr int kWindowed = 1;
inline constexpr int kFullScreen = 2;

struct ProgramState
{
    int windowMode = kFullScreen;
    bool frameReady = false;
    // (229, 187)-(948, 662), right and bottom exclusive.
    QRect menuPreviewRect{229, 187, 719, 475};
    MainFrame* frame = nullptr;
};

ProgramState& Program();
// Back to the values at program start (tests build several frames in one process).
void ResetProgramState();

} // namespace tallix::shell
