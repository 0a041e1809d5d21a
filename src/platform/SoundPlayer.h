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

    // `name` is relative to the program's data folder; the Windows form ".\wav\down.wav" and the
    // plain form "wav/down.wav" are the same file.
    void Play(const QString& name);
    // A sound of the catalogue.
    void Play(Sound sound);

    // Loads the sound module (see SoundOutput.h) unless output is off or it is loaded already;
    // the first sound does it otherwise. False when there is no module to load.
    bool PrepareOutput();

    // The file `name` refers to.
    static QString ResolvePath(const QString& name);

    // Tests: every requested sound is reported here (normalised as "wav/down.wav"), and output
    // can be switched off so that no audio device is touched.
    void SetObserver(std::function<void(const QString&)> observer) { m_observer = std::move(observer); }
    void SetOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

private:
    static QString Normalise(const QString& name);

    std::unique_ptr<SoundOutput> m_output;
    bool m_outputTried = false;
    std::function<void(const QString&)> m_observer;
    bool m_outputEnabled = true;
};

} // namespace tallix::platform
