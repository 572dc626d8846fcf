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
    rateState.countLaunch();
    scenes.gotoScene(scene, 0ms);
}

} // namespace velmora
