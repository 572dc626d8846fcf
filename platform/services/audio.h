#pragma once

#include <QString>

#include <map>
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

    /// Gets a sound ready. Opening the device takes a moment, so it is best done while idle.
    void load(const QString &file);
    void play(const QString &file) override;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_sounds; ///< null where there is no device
};

} // namespace velmora
