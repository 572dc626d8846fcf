/*
 * Sets up the state shared by the scenes and sees to counting the launch, which is tried at start,
 * again after each failed try, and one last time on destruction.
 */
#include "app/app.h"

namespace velmora {

App::App(const Platform &platform, QString advertAppId)
    : platform(platform)
    , advertAppId(std::move(advertAppId))
    , db(platform.documents, platform.stage.scheduler())
    , rateState(platform.documents)
    , scenes(platform.stage)
{}

App::~App()
{
    if (m_launchNotCounted)
        rateState.countLaunch();
}

void App::start(const QString &scene)
{
    platform.documents.mkpath("."); // if this fails the app runs on without its two files
    countLaunch(false);
    scenes.gotoScene(scene, 0ms);
}

void App::countLaunch(bool again)
{
    // The pending retry doubles as the "not counted" flag that the destructor tests, so success
    // must clear it.
    m_launchNotCounted = rateState.countLaunch(again)
                             ? nullptr
                             : platform.stage.scheduler().after(otherCopies::retryAfter,
                                                                [this] { countLaunch(true); });
}

} // namespace velmora
