#pragma once

#include <QString>

#include <deque>
#include <memory>

class QSoundEffect;

namespace velmora {

/// Plays the short sounds of assets/.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const QString &file) = 0;
};

/// The device's loudspeaker. Without one it is silent.
class DeviceAudio final : public Audio {
public:
    DeviceAudio();
    Q_DISABLE_COPY_MOVE(DeviceAudio)
    ~DeviceAudio() override;

    /// Gets the device and a sound ready. That takes a moment, so it is best done while idle.
    void load(const QString &file) { addVoice(file); }
    void play(const QString &file) override;

private:
    /// Null where there is no device.
    QSoundEffect *addVoice(const QString &file);

    /// The latest few, which may still be sounding and which keep their samples in Qt's cache.
    std::deque<std::unique_ptr<QSoundEffect>> m_voices;
};

} // namespace velmora
