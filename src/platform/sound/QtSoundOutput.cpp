// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

// The sound module: plays WAV files with Qt Multimedia's sound effects, one effect per file, kept
// for the next time.

#include "platform/SoundOutput.h"

#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

namespace {

class QtSoundOutput final : public tallix::platform::SoundOutput
{
public:
    void Stop() override
    {
        if (m_current != nullptr)
            m_current->stop();
        m_current = nullptr;
    }

    void Play(const QString& file) override
    {
        Stop();
        std::unique_ptr<QSoundEffect>& effect = m_effects[file];
        if (!effect) {
            effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(file));
        }
        // play() on a sound still loading starts it once it is loaded; it never blocks.
        effect->play();
        m_current = effect.get();
    }

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_effects;
    QSoundEffect* m_current = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT tallix::platform::SoundOutput* tallix_create_sound_output()
{
    return new QtSoundOutput;
}
