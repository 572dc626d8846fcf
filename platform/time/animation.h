#pragma once

#include "platform/time/scheduler.h"

#include <QEasingCurve>

namespace velmora {

/// Carries a value from 0 to 1 over a stretch of time, one step a frame. It stops when destroyed.
class Animation {
public:
    struct Plan {
        Millis duration;
        std::function<void(qreal progress)> step;
        std::function<void()> done = {};
        QEasingCurve::Type easing = QEasingCurve::Linear;
    };

    explicit Animation(Scheduler &scheduler) : m_scheduler(scheduler) {}
    Q_DISABLE_COPY_MOVE(Animation)
    ~Animation() = default;

    /// Replaces whatever was running. A plan of no duration is over when this returns.
    void start(Plan plan);
    /// Jumps to the end of the running plan, if there is one.
    void finish();
    /// Leaves the value where it is, and does not call `done`.
    void stop() { m_frames.reset(); }

    bool isRunning() const { return m_frames != nullptr; }

private:
    void advance();

    Scheduler &m_scheduler;
    Plan m_plan{};
    Millis m_startedAt{};
    Subscription m_frames;
};

} // namespace velmora
