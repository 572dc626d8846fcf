#include "platform/services/audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace velmora {

DeviceAudio::DeviceAudio() = default;
DeviceAudio::~DeviceAudio() = default;

QSoundEffect *DeviceAudio::addVoice(const QString &file)
{
    constexpr size_t mostVoices = 4;
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    if (m_voices.size() == mostVoices)
        m_voices.pop_front();
    m_voices.push_back(std::make_unique<QSoundEffect>());
    m_voices.back()->setSource(QUrl("qrc:/assets/" + file));
    return m_voices.back().get();
}

/// Each voice is used once. With Qt 6.4 on PulseAudio, a QSoundEffect loses a quarter of its buffer
/// whenever it is played again, and falls silent for good after five or six clicks.
void DeviceAudio::play(const QString &file)
{
    if (QSoundEffect *voice = addVoice(file))
        voice->play();
}

} // namespace velmora
