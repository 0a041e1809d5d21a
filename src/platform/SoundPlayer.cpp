#include "platform/SoundPlayer.h"

#include "platform/MediaLibrary.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace tallix::platform {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default; // the effects are children of this object

QString SoundPlayer::Normalise(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QStringLiteral("./")))
        path.remove(0, 2);
    return path;
}

QString SoundPlayer::ResolvePath(const QString& name)
{
    return MediaLibrary::DataPath(Normalise(name));
}

void SoundPlayer::Play(Sound sound)
{
    Play(QString::fromUtf8(SoundPath(sound)));
}

void SoundPlayer::Play(const QString& name)
{
    const QString relative = Normalise(name);
    if (m_observer)
        m_observer(relative);
    if (!m_outputEnabled)
        return;
    if (m_current != nullptr)
        m_current->stop();
    m_current = nullptr;

    QSoundEffect* effect = m_effects.value(relative, nullptr);
    if (effect == nullptr) {
        const QString file = ResolvePath(relative);
        if (!QFileInfo(file).isFile())
            return; // a missing sound is silent
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file));
        m_effects.insert(relative, effect);
    }
    // play() on a sound still loading starts it once it is loaded; it never blocks.
    effect->play();
    m_current = effect;
}

} // namespace tallix::platform
