#include "platform/services/audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace velmora {

DeviceAudio::DeviceAudio() = default;
DeviceAudio::~DeviceAudio() = default;

void DeviceAudio::load(const QString &file)
{
    const auto [entry, isNew] = m_sounds.try_emplace(file);
    if (!isNew || QMediaDevices::audioOutputs().isEmpty())
        return;
    entry->second = std::make_unique<QSoundEffect>();
    entry->second->setSource(QUrl("qrc:/assets/" + file));
}

void DeviceAudio::play(const QString &file)
{
    load(file);
    if (const auto &sound = m_sounds[file])
        sound->play();
}

} // namespace velmora
