/*
 * Keeps one single-shot timer set for the scheduler's next work, and sets it again after each
 * tick, on new work and when visibility changes.
 */
#include "platform/time/frame_pump.h"

#include <algorithm>

namespace velmora {

FramePump::FramePump(Scheduler &scheduler) : m_scheduler(scheduler)
{
    m_wakeUp.setSingleShot(true);
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.callOnTimeout([this] {
        m_scheduler.tick();
        scheduleWakeUp();
    });
    m_scheduler.onNewWork([this] { scheduleWakeUp(); });
    scheduleWakeUp();
}

FramePump::~FramePump()
{
    // The callback captures `this`, and the scheduler outlives the pump.
    m_scheduler.onNewWork({});
}

void FramePump::setWindowVisible(bool visible)
{
    m_windowVisible = visible;
    scheduleWakeUp();
}

void FramePump::scheduleWakeUp()
{
    std::optional<Millis> delay = m_scheduler.timeToNextTimer();
    if (m_windowVisible && m_scheduler.wantsFrames())
        delay = std::min(Scheduler::frameInterval, delay.value_or(Millis::max()));
    // A running timer is only ever brought forward. Waking too early is harmless, since tick()
    // skips what is not due.
    if (delay && (!m_wakeUp.isActive() || *delay < m_wakeUp.remainingTimeAsDuration()))
        m_wakeUp.start(*delay);
}

} // namespace velmora
