#pragma once

#include <QPointF>

namespace velmora {

/// One moment of a finger, or of the mouse with its button down. Points are in content units.
struct Touch {
    enum class Phase {
        Began,
        Moved,
        Ended,
        Cancelled, ///< taken away, by a scroll view or a change of scene
    };

    Phase phase;
    QPointF position;
    QPointF start;
};

} // namespace velmora
