/*
 * Holds timers and frame listeners in one list of weak pointers, told apart by whether they have a
 * due time. The caller's subscription is the sole lasting owner of a task, so dropping it cancels
 * the task, and tick() later sweeps out the dead entry.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

namespace velmora {

Scheduler::Scheduler(const Clock &clock) : m_clock(clock) {}

Subscription Scheduler::after(Millis delay, Callback callback)
{
    return add({std::move(callback), now() + delay});
}

Subscription Scheduler::everyFrame(Callback callback)
{
    return add({std::move(callback), std::nullopt});
}

Subscription Scheduler::add(Task task)
{
    auto subscription = std::make_shared<Task>(std::move(task));
    m_tasks.push_back(subscription);
    if (m_onNewWork)
        m_onNewWork();
    return subscription;
}

void Scheduler::tick()
{
    // A callback may add tasks, which wait for the next tick, or cancel any, its own included.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = m_tasks.size(); i < count; ++i) {
        // This lock keeps the callback alive while it runs, even if it drops its own subscription.
        const Subscription task = m_tasks[i].lock();
        if (!task || (task->due && *task->due > now()))
            continue;
        // A timer leaves the list before its callback, so it fires once even while its
        // subscription is still held.
        if (task->due)
            m_tasks[i].reset();
        task->callback();
    }
    std::erase_if(m_tasks, [](const auto &task) { return task.expired(); });
}

bool Scheduler::wantsFrames() const
{
    return std::ranges::any_of(m_tasks, [](const auto &entry) {
        const Subscription task = entry.lock();
        return task && !task->due;
    });
}

std::optional<Millis> Scheduler::timeToNextTimer() const
{
    std::optional<Millis> soonest;
    for (const auto &entry : m_tasks) {
        // Overdue timers count as 0, and the upper bound keeps the minimum: with 30 ms found so
        // far, 50 gives 30.
        if (const Subscription task = entry.lock(); task && task->due)
            soonest = std::clamp(*task->due - now(), 0ms, soonest.value_or(Millis::max()));
    }
    return soonest;
}

} // namespace velmora
