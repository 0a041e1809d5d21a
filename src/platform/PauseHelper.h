// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// The one way a blocking animation waits between its steps (slides, demonstrations, hint playback):
// the window keeps painting while the pause lasts, but mouse and key input and timers are held back
// until the animation's handler returns.

namespace tallix::platform {

class PauseHelper
{
public:
    // Waits `milliseconds`, handling only non-input events meanwhile. Returns at once when pauses
    // are instant.
    void Pause(int milliseconds);

    // Tests make every pause instant so that animations run to their end without waiting.
    static void SetInstantPauses(bool instant);
    static bool InstantPauses();

    // Whether a pause is under way somewhere up the call stack: whatever runs from the events it
    // handles must not destroy what the paused animation is moving.
    static bool IsPausing();

    // How many pauses were asked for since start (tests count animation steps with it).
    int PauseCount() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace tallix::platform
