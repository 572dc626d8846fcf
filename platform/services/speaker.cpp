// The module velmora-speaker: the only code that needs Qt Multimedia.

#include "platform/services/audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <deque>

namespace velmora {
namespace {

class Speaker final : public Audio {
public:
    explicit Speaker(const QString &readyFile) { addVoice(readyFile); }

    /// Each voice is used once. With Qt 6.4 on PulseAudio, a QSoundEffect loses a quarter of its
    /// buffer whenever it is played again, and falls silent for good after five or six clicks.
    void play(const QString &file) override
    {
        if (QSoundEffect *voice = addVoice(file))
            voice->play();
    }

private:
    /// Null where there is no device.
    QSoundEffect *addVoice(const QString &file)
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

    /// The latest few, which may still be sounding and which keep their samples in Qt's cache.
    std::deque<std::unique_ptr<QSoundEffect>> m_voices;
};

} // namespace
} // namespace velmora

extern "C" Q_DECL_EXPORT velmora::Audio *velmoraSpeaker(const QString &readyFile)
{
    return new velmora::Speaker(readyFile);
}
