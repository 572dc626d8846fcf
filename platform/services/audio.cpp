/*
 * Looks for the speaker module once, at the first load or play, and passes sounds to the speaker
 * that it makes. A failed look is not repeated, so this object then stays silent.
 */
#include "platform/services/audio.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibrary>

namespace velmora {
namespace {

/// Beside the program in a build, and where it is installed.
QStringList speakerModules()
{
    const QString programs = QCoreApplication::applicationDirPath();
    return {programs + "/velmora-speaker", programs + "/" VELMORA_MODULE_DIR "/velmora-speaker"};
}

} // namespace

DeviceAudio::DeviceAudio() = default;
DeviceAudio::~DeviceAudio() = default;

void DeviceAudio::load(const QString &file)
{
    if (m_looked)
        return;
    m_looked = true;
    for (const QString &path : speakerModules()) {
        // The destructor of QLibrary does not unload the library, so the speaker's code outlives
        // `module`.
        QLibrary module(path);
        if (const auto make = reinterpret_cast<MakeSpeaker>(module.resolve("velmoraSpeaker"))) {
            m_speaker.reset(make(file));
            return;
        }
    }
    qWarning("No sound: the module velmora-speaker is missing.");
}

void DeviceAudio::play(const QString &file)
{
    load(file);
    if (m_speaker)
        m_speaker->play(file);
}

} // namespace velmora
