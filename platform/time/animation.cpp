/*
 * Turns scheduler frames into eased progress: start() subscribes advance(), which calls `step`
 * until the duration has passed and then leaves the end to finish().
 */
#include "platform/time/animation.h"

#include <utility>

namespace velmora {

void Animation::start(Plan plan)
{
    m_plan = std::move(plan);
    m_startedAt = m_scheduler.now();
    m_frames = m_scheduler.everyFrame([this] { advance(); });
    advance();
}

void Animation::finish()
{
    if (!isRunning())
        return;
    // Stopping comes first, so that an animation started from `done` keeps its new subscription.
    stop();
    const Plan plan = std::exchange(m_plan, {}); // `done` is free to start another
    plan.step(1);
    if (plan.done)
        plan.done();
}

void Animation::advance()
{
    const Millis elapsed = m_scheduler.now() - m_startedAt;
    // Checked before the division below, which a zero duration would make 0 / 0.
    if (elapsed >= m_plan.duration) {
        finish();
        return;
    }
    const qreal share = qreal(elapsed.count()) / qreal(m_plan.duration.count());
    m_plan.step(QEasingCurve(m_plan.easing).valueForProgress(share));
}

} // namespace velmora
