#pragma once

#include "platform/display/group.h"

#include <QVariantMap>

namespace velmora {

/// Values handed to a scene by the change that loads it.
using SceneParams = QVariantMap;

/// Before or after the fade of a scene change.
enum class Phase { Will, Did };

/// One screen of the app. Its constructor is its set-up step, run each time it is loaded, and
/// removing it destroys the object together with its view.
class SceneModule {
public:
    virtual ~SceneModule() = default;

    /// Builds the screen, once, right after the set-up step.
    virtual void create(Group &view) = 0;
    /// Builds what stands in front of all scenes and takes no part in their fades.
    virtual void createFront(Group & /*front*/) {}

    virtual void show(Phase) {}
    virtual void hide(Phase) {}
};

} // namespace velmora
