#pragma once

#include "app/app.h"
#include "platform/scene_module.h"

namespace velmora {

/// What a scene does once it has been left.
enum class OnLeaving {
    StayLoaded,   ///< it comes back as it was, until another scene removes it
    RemoveHidden, ///< it removes all hidden scenes, itself included, so every visit starts afresh
};

/// The base of all the app's scenes.
class Screen : public SceneModule {
public:
    void hide(Phase phase) override
    {
        if (phase == Phase::Did && m_onLeaving == OnLeaving::RemoveHidden)
            m_app.scenes.removeHidden();
    }

protected:
    Screen(App &app, OnLeaving onLeaving) : m_app(app), m_onLeaving(onLeaving) {}

    App &app() const { return m_app; }

private:
    App &m_app;
    OnLeaving m_onLeaving;
};

} // namespace velmora
