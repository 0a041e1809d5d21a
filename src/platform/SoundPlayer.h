#pragma once

// Plays the program's WAV files: asynchronously, a new sound cutting off the one playing, silent
// when the file or the audio device is missing. Nothing ever waits for a sound to end.

#include "catalogue/MediaNames.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSoundEffect;

namespace tallix::platform {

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

    // The file `name` refers to.
    static QString ResolvePath(const QString& name);

    // Tests: every requested sound is reported here (normalised as "wav/down.wav"), and output
    // can be switched off so that no audio device is touched.
    void SetObserver(std::function<void(const QString&)> observer) { m_observer = std::move(observer); }
    void SetOutputEnabled(bool enabled) { m_outputEnabled = enabled; }

private:
    static QString Normalise(const QString& name);

    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_current = nullptr;
    std::function<void(const QString&)> m_observer;
    bool m_outputEnabled = true;
};

} // namespace tallix::platform
