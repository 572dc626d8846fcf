#include "app/app.h"

namespace velmora {

App::App(const Platform &platform, QString advertAppId)
    : platform(platform)
    , advertAppId(std::move(advertAppId))
    , db(platform.documents)
    , rateState(platform.documents)
    , scenes(platform.stage)
{}

void App::start(const QString &scene)
{
    platform.documents.mkpath("."); // if this fails the app runs on without its two files
    countLaunch();
    scenes.gotoScene(scene, 0ms);
}

void App::countLaunch()
{
    constexpr Millis retryAfter = 50ms;
    m_launchNotCounted =
        rateState.countLaunch()
            ? nullptr
            : platform.stage.scheduler().after(retryAfter, [this] { countLaunch(); });
}

} // namespace velmora
