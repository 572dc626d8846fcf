#pragma once

#include "platform/display/touch.h"
#include "platform/time/animation.h"

#include <deque>

namespace velmora {

/// A vertical offset between 0 and a limit that follows a finger and coasts after a flick.
/// Scroll views and wheel columns both move by it.
class KineticAxis {
public:
    struct Options {
        std::function<void()> moved;
        std::function<void()> rested = {};
        qreal detent = 0;         ///< it comes to rest on multiples of this; 0 for anywhere
        Millis coasting = 1000ms; ///< how long a flick takes to die away
    };

    KineticAxis(Scheduler &scheduler, Options options);

    qreal offset() const { return m_offset; }
    /// An offset beyond the new limit is brought back to it at once.
    void setLimit(qreal limit);

    void follow(const Touch &touch);
    void jumpTo(qreal offset);
    /// Eases over a distance, counted from where an earlier glide was heading.
    void glideBy(qreal distance);

    /// True while it still has a way to go that the eye can see.
    bool isCoasting() const;
    bool isGliding() const { return m_glide.isRunning(); }

private:
    struct Sample {
        Millis time;
        qreal y;
    };

    void record(qreal y);
    void coast();
    void glideTo(qreal target, Millis duration);
    qreal restingPlace(qreal offset) const;
    void setOffset(qreal offset);

    Scheduler &m_scheduler;
    Options m_options;
    Animation m_glide;
    std::deque<Sample> m_trail; ///< the finger's latest places
    qreal m_offset = 0;
    qreal m_target = 0;
    qreal m_limit = 0;
};

} // namespace velmora
