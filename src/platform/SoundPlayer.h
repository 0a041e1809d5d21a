// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#pragma once

// Plays the program's WAV files: asynchronously, a new sound cutting off the one playing, silent
// when the file, the sound module or the audio device is missing. Nothing ever waits for a sound
// to end.

#include "catalogue/MediaNames.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tallix::platform {

class SoundOutput;

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // A sound of the catalogue.
    void Play(Sound sound);

    // Loads the sound module (see SoundOutput.h) unless output is off or it is loaded already;
    // the first sound does it otherwise. False when there is no module to load.
    bool PrepareOutput();

    // The file of a catalogue path such as "wav/down.wav", below the program's data folder.
    static QString ResolvePath(const QString& name);

    // Tests: every requested sound is reported here by its catalogue path, and output
    // can be switched off so that no audio device is touched.
    void SetObserver(std::function<void(const QString&)> observer) { m_observer = std::move(observer); }
    void SetOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

private:
    // `name` is a catalogue path, relative to the program's data folder.
    void Play(const QString& name);

    std::unique_ptr<SoundOutput> m_output;
    bool m_outputTried = false;
    std::function<void(const QString&)> m_observer;
    bool m_outputEnabled = true;
};

} // namespace tallix::platform
