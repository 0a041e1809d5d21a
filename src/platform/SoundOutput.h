// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// What sends the sound files to the audio device. It lives in a module of its own, loaded once the
// program is on the screen: the audio libraries it needs would otherwise slow every start.

class QString;

namespace tallix::platform {

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    // Starts `file` (a WAV file that exists), cutting off the sound playing; never waits.
    virtual void Play(const QString& file) = 0;
    // Cuts off the sound playing, if any.
    virtual void Stop() = 0;
};

// The module's one entry point: a new output, owned by the caller.
using CreateSoundOutputFunction = SoundOutput* (*)();
inline constexpr const char* kCreateSoundOutputEntry = "tallix_create_sound_output";

} // namespace tallix::platform
