#pragma once

#include "app/app.h"

namespace velmora {

/// The lowest y that a scene's own content may reach; the menu bar lies below it.
inline constexpr qreal menuBarTop = 687.5;

/// Start, zodiac, Chinese, tarot and info.
struct BottomMenuBar {
    QString markedScene = {}; ///< the button that leads to this scene is lit all the time
    qreal infoStartY = 850;
};

/// Back, start, zodiac, Chinese and tarot.
struct BackMenuBar {
    QString backTarget;
    bool chineseLightsUp = false; ///< whether that button has a pressed picture
};

/// The buttons of either bar rise from below the screen as they grow.
void addBottomMenuBar(Group &view, App &app, const BottomMenuBar &bar = {});
void addBackMenuBar(Group &view, App &app, const BackMenuBar &bar);

} // namespace velmora
