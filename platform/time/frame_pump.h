#pragma once

#include "platform/time/scheduler.h"

#include <QTimer>

namespace velmora {

/// Drives a scheduler from Qt's event loop, and sleeps whenever there is nothing to do.
class FramePump {
public:
    explicit FramePump(Scheduler &scheduler);
    Q_DISABLE_COPY_MOVE(FramePump)
    ~FramePump();

    /// While the window is out of sight timers still fire, but no frames are made.
    void setWindowVisible(bool visible);

private:
    void scheduleWakeUp();

    Scheduler &m_scheduler;
    QTimer m_wakeUp;
    bool m_windowVisible = false;
};

} // namespace velmora
