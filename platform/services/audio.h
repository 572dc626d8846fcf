#pragma once

#include <QString>

#include <memory>

namespace velmora {

/// Plays the short sounds of assets/.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void play(const QString &file) = 0;
};

/// The device's loudspeaker. Qt Multimedia drives it from a module of its own, which is loaded
/// only when the speaker is first wanted, since its libraries would otherwise delay the first
/// frame. Without a device, or without the module, it is silent.
class DeviceAudio final : public Audio {
public:
    DeviceAudio();
    Q_DISABLE_COPY_MOVE(DeviceAudio)
    ~DeviceAudio() override;

    /// Gets the device and a sound ready. That takes a moment, so it is best done while idle.
    void load(const QString &file);
    void play(const QString &file) override;

private:
    std::unique_ptr<Audio> m_speaker;
    bool m_looked = false;
};

/// What the module exports, under the name `velmoraSpeaker`: a new speaker, which has a sound
/// ready once it was given one.
using MakeSpeaker = Audio *(*)(const QString &readyFile);

} // namespace velmora
