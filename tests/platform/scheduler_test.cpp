/*
 * Drives the Scheduler in two ways: by hand, with a simulated clock and explicit ticks, and
 * through FramePump, which needs the running event loop and real time.
 */
#include "platform/time/frame_pump.h"
#include "tests/support/app_test.h"

#include <QTest>

using namespace velmora;

namespace {

struct Scheduling : testing::Test {
    SimulatedClock clock{QDate(2025, 3, 7)};
    Scheduler scheduler{clock};
};

TEST_F(Scheduling, ATimerFiresOnceWhenDueUnlessItsOwnerDroppedIt)
{
    QString log;
    Subscription dropped;
    const Subscription first = scheduler.after(30ms, [&] {
        log += "first";
        // Both timers are due in the same tick, so the scheduler has to notice a subscription
        // dropped by the timer that ran just before.
        dropped.reset();
    });
    dropped = scheduler.after(30ms, [&] { log += "dropped"; });

    clock.advance(29ms);
    scheduler.tick();
    EXPECT_EQ(log, "");
    EXPECT_EQ(scheduler.timeToNextTimer(), 1ms);

    clock.advance(1ms);
    scheduler.tick();
    // A second tick at the same time must not fire the timer again.
    scheduler.tick();
    EXPECT_EQ(log, "first");
    EXPECT_FALSE(scheduler.timeToNextTimer());
}

TEST_F(Scheduling, FramesRunOnlyWhileTheWindowIsVisible)
{
    FramePump pump(scheduler);
    int frames = 0;
    const Subscription listener = scheduler.everyFrame([&] { ++frames; });

    pump.setWindowVisible(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= 3; }));

    pump.setWindowVisible(false);
    const int framesWhenHidden = frames;
    QTest::qWait(100);
    EXPECT_LE(frames, framesWhenHidden + 1); // the frame that was already on its way
}

} // namespace
