/*
 * Checks when a dispatch timer fires by counting ticks while the main run loop runs under a
 * virtual clock, so spans of many seconds need no real waiting. Each test makes a timer on a
 * queue, sets its handler, schedules it and then resumes it before running the loop.
 */
#include <gmock/gmock.h>

#include "dispatch/DispatchSourceTimer.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;

// The clock is process-wide, so it is installed at a fixed instant before each test and removed
// afterwards.
class DispatchSourceTimerTest : public testing::Test {
protected:
    void SetUp() override { clock_ = VirtualClock::install(Clock::time_point(1'700'000'000s)); }
    void TearDown() override { Clock::install(nullptr); }

    std::shared_ptr<VirtualClock> clock_;
};

TEST_F(DispatchSourceTimerTest, RepeatingTimerFiresAtOnceThenEveryInterval) {
    auto queue = DispatchQueue::make("com.example.timer", DispatchQueue::Kind::concurrent);
    auto timer = DispatchSourceTimer::make(queue);
    int ticks = 0;
    // The handler runs on a concurrent queue and hands the counting to the main queue, so ticks
    // needs no lock.
    timer->setEventHandler([&] { DispatchQueue::main()->async([&] { ++ticks; }); });
    timer->schedule(clock_->now(), 30s, 100ms);
    timer->resume();

    ASSERT_TRUE(RunLoop::main().runFor(95s));
    EXPECT_EQ(ticks, 4);  // at 0, 30, 60 and 90 s
}

TEST_F(DispatchSourceTimerTest, CancelledTimerNeverFiresAgain) {
    auto timer = DispatchSourceTimer::make(DispatchQueue::main());
    int ticks = 0;
    timer->setEventHandler([&] {
        // Cancels from inside the handler at 2 s. The 10 s run would otherwise give ten ticks.
        if (++ticks == 2) {
            timer->cancel();
        }
    });
    timer->schedule(clock_->now() + 1s, 1s);
    timer->resume();

    ASSERT_TRUE(RunLoop::main().runFor(10s));
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(timer->isCancelled());
}

TEST_F(DispatchSourceTimerTest, SuspendedTimerDeliversOneTickOnResume) {
    auto timer = DispatchSourceTimer::make(DispatchQueue::main());
    int ticks = 0;
    timer->setEventHandler([&] { ++ticks; });
    timer->schedule(clock_->now() + 1s, 1s);
    timer->resume();
    ASSERT_TRUE(RunLoop::main().runFor(1s));
    EXPECT_EQ(ticks, 1);

    // The firings due from 2 s to 6 s fall in the suspension. They merge into one tick on resume,
    // giving 2 and not 6.
    timer->suspend();
    ASSERT_TRUE(RunLoop::main().runFor(5s));
    EXPECT_EQ(ticks, 1);
    timer->resume();
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_EQ(ticks, 2);
}

TEST_F(DispatchSourceTimerTest, ReleasedTimerStopsFiring) {
    int ticks = 0;
    {
        auto timer = DispatchSourceTimer::make(DispatchQueue::main());
        timer->setEventHandler([&] { ++ticks; });
        timer->schedule(clock_->now() + 1s, 1s);
        timer->resume();
    }
    // The block held the test's only reference, and a resumed timer is not kept alive without one.
    ASSERT_TRUE(RunLoop::main().runFor(5s));
    EXPECT_EQ(ticks, 0);
}

}  // namespace
}  // namespace vyn
