#pragma once

#include "platform/time/clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

/// Timers and per-frame callbacks. Nothing runs by itself: whoever drives the app asks when
/// there is work, and calls tick().
class Scheduler {
    struct Task;

public:
    using Callback = std::function<void()>;
    /// Keeps a timer or a frame listener alive; dropping it cancels the callback.
    using Subscription = std::shared_ptr<Task>;

    static constexpr Millis frameInterval = 16ms;

    explicit Scheduler(const Clock &clock);

    Millis now() const { return m_clock.elapsed(); }

    [[nodiscard]] Subscription after(Millis delay, Callback callback);
    [[nodiscard]] Subscription everyFrame(Callback callback);

    /// Runs the timers that are due and every frame listener.
    void tick();

    bool wantsFrames() const;
    std::optional<Millis> timeToNextTimer() const;

    /// Tells the driver whenever a timer or a listener is added, so that it can wake up.
    void onNewWork(Callback callback) { m_onNewWork = std::move(callback); }

private:
    struct Task {
        Callback callback;
        std::optional<Millis> due; ///< none for a frame listener
    };

    Subscription add(Task task);

    const Clock &m_clock;
    std::vector<std::weak_ptr<Task>> m_tasks;
    Callback m_onNewWork;
};

using Subscription = Scheduler::Subscription;

} // namespace velmora
