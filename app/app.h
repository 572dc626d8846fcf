#pragma once

#include "app/birth_date_hand_over.h"
#include "app/config.h"
#include "app/shared_database.h"
#include "platform/platform.h"
#include "platform/scene_manager.h"
#include "platform/services/rate_state.h"

namespace velmora {

/// The one object that every scene is handed: the platform, and all the state that crosses scenes.
struct App {
    App(const Platform &platform, QString advertAppId);
    Q_DISABLE_COPY_MOVE(App)
    /// Gives a launch that is still not counted one last wait.
    ~App();

    /// Counts the launch and shows the first scene.
    void start(const QString &scene = firstScene);

    void playClick() const { platform.audio.play(click1); }
    QDate today() const { return platform.clock.today(); }

    const Platform platform;
    const QString advertAppId;
    const QString click1 = clickSound;

    int reklama = 0; ///< "advert": the visits counted toward the next interstitial
    BirthDateHandOver handOver;
    QString tablefill; ///< a statement for the traditional and Chinese daily scenes to execute
    SharedDatabase db;
    RateState rateState;
    SceneManager scenes;

private:
    /// Counts this launch, soon again if another copy of the app is busy with the count.
    void countLaunch(bool again);

    Subscription m_launchNotCounted;
};

} // namespace velmora
