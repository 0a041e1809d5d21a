// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tallix developers

#include "platform/SoundPlayer.h"

#include "platform/MediaLibrary.h"

#include "platform/SoundOutput.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace tallix::platform {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::PrepareOutput()
{
    if (!m_outputEnabled)
        return false;
    if (m_outputTried)
        return m_output != nullptr;
    m_outputTried = true;
    // Beside the program in the build tree; below the library folder once installed. The module
    // stays loaded to the end, as the effects it made live until then.
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString& folder :
         {programFolder, QString(programFolder + QStringLiteral("/" TALLIX_SOUND_MODULE_FROM_PROGRAM))}) {
        QLibrary module(folder + QStringLiteral("/tallix-sound"));
        if (!module.load())
            continue;
        if (const auto create =
                reinterpret_cast<CreateSoundOutputFunction>(module.resolve(kCreateSoundOutputEntry))) {
            m_output.reset(create());
            return m_output != nullptr;
        }
    }
    return false;
}

QString SoundPlayer::ResolvePath(const QString& name)
{
    return MediaLibrary::DataPath(name);
}

void SoundPlayer::Play(Sound sound)
{
    Play(QString::fromUtf8(SoundPath(sound)));
}

void SoundPlayer::Play(const QString& name)
{
    if (m_observer)
        m_observer(name);
    if (!m_outputEnabled)
        return;
    if (m_output)
        m_output->Stop();
    const QString file = ResolvePath(name);
    if (!QFileInfo(file).isFile())
        return; // a missing sound is silent
    if (PrepareOutput())
        m_output->Play(file);
}

} // namespace tallix::platform
