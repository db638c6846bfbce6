/*
 * Checks the main run loop together with the main, global and serial dispatch queues. Tests post
 * closures, then run the loop until it is idle, until a condition holds or for a given span, and
 * look at what ran and in which order. Under the virtual clock, time moves to the next deadline
 * once no work is left, so long delays pass at once.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "dispatch/DispatchQueue.hpp"
#include "dispatch/RunLoop.hpp"

namespace vyn {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class RunLoopTest : public testing::Test {
protected:
    void SetUp() override { clock_ = VirtualClock::install(Clock::time_point(1'700'000'000s)); }
    // Tasks that are ready run out while the virtual clock is still installed, so they do not
    // spill into the next test.
    void TearDown() override {
        ASSERT_TRUE(RunLoop::main().runUntilIdle());
        Clock::install(nullptr);
    }

    std::shared_ptr<VirtualClock> clock_;
};

TEST_F(RunLoopTest, MainQueueRunsTasksInOrderAndNeverInline) {
    std::vector<int> order;
    DispatchQueue::main()->async([&] {
        order.push_back(1);
        DispatchQueue::main()->async([&] { order.push_back(3); });
        order.push_back(2);
    });
    // Queued before the loop starts, while the task that adds 3 is queued only once the first task
    // runs. That puts 4 ahead of 3.
    DispatchQueue::main()->async([&] { order.push_back(4); });
    EXPECT_TRUE(order.empty());

    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_THAT(order, ElementsAre(1, 2, 4, 3));
}

TEST_F(RunLoopTest, PostsFromManyThreadsAllArrive) {
    std::atomic<int> posted{0};
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                // A plain int is enough for ran, because the increments run on the main loop and
                // not on the posting threads. Eight threads with 100 posts each give 800.
                DispatchQueue::main()->async([&] { ++ran; });
                ++posted;
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_EQ(ran, 800);
}

TEST_F(RunLoopTest, AThrowingTaskDoesNotStopTheLoop) {
    bool after = false;
    // The exception has to be caught inside the loop; if it escaped runUntilIdle, the second task
    // would not run.
    DispatchQueue::main()->async([] { throw std::runtime_error("boom"); });
    DispatchQueue::main()->async([&] { after = true; });
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_TRUE(after);
}

TEST_F(RunLoopTest, VirtualClockJumpsToTheNextDeadlineOnlyWhenIdle) {
    auto start = clock_->now();
    std::vector<std::string> events;
    // Posted first but due 30 s later, so the task that is ready goes before it and the clock then
    // jumps by exactly 30 s.
    DispatchQueue::main()->asyncAfter(30s, [&] { events.push_back("timer"); });
    DispatchQueue::main()->async([&] { events.push_back("task"); });

    ASSERT_TRUE(RunLoop::main().runUntil([&] { return events.size() == 2; }));
    EXPECT_THAT(events, ElementsAre("task", "timer"));
    EXPECT_EQ(clock_->now() - start, 30s);
}

TEST_F(RunLoopTest, VirtualClockWaitsForBackgroundWorkBeforeJumping) {
    std::vector<std::string> events;
    std::atomic<bool> release{false};
    DispatchQueue::main()->asyncAfter(1s, [&] { events.push_back("timer"); });
    DispatchQueue::global()->async([&] {
        // Holds the background task open for about 50 ms of real time. If the clock jumped to the
        // 1 s deadline while this queue was busy, "timer" would come before "reply".
        while (!release) {
            std::this_thread::sleep_for(1ms);
        }
        DispatchQueue::main()->async([&] { events.push_back("reply"); });
    });
    std::thread releaser([&] {
        std::this_thread::sleep_for(50ms);
        release = true;
    });

    ASSERT_TRUE(RunLoop::main().runUntil([&] { return events.size() == 2; }));
    releaser.join();
    EXPECT_THAT(events, ElementsAre("reply", "timer"));
}

TEST_F(RunLoopTest, RunForEndsExactlyAtTheSpanAndFiresOnlyDueTimers) {
    auto start = clock_->now();
    int fired = 0;
    DispatchQueue::main()->asyncAfter(5s, [&] { ++fired; });
    DispatchQueue::main()->asyncAfter(15s, [&] { ++fired; });

    // The first span fires the 5 s timer and stops at 10 s, not at the last firing or the next
    // deadline. The second ends at 20 s and so passes the 15 s timer.
    ASSERT_TRUE(RunLoop::main().runFor(10s));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock_->now() - start, 10s);
    ASSERT_TRUE(RunLoop::main().runFor(10s));
    EXPECT_EQ(fired, 2);
}

TEST_F(RunLoopTest, RunUntilGivesUpAfterItsTimeout) {
    EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 20ms));
}

TEST_F(RunLoopTest, SerialQueueRunsOneTaskAtATimeInOrder) {
    auto queue = DispatchQueue::make("serial");
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    for (int i = 0; i < 50; ++i) {
        queue->async([&, i] {
            if (++running > 1) {
                overlapped = true;
            }
            // The vector has no lock and relies on the queue running one task at a time, in the
            // order posted.
            order.push_back(i);
            --running;
        });
    }
    // Idle has to include the serial queue's work, as the results are read straight afterwards.
    ASSERT_TRUE(RunLoop::main().runUntilIdle());
    EXPECT_FALSE(overlapped);
    ASSERT_EQ(order.size(), 50U);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(RunLoopTest, RunLoopWorksWithTheSystemClock) {
    // Without the virtual clock the 20 ms really pass. The 2 s are just an upper bound, since the
    // loop ends once fired is set.
    Clock::install(nullptr);
    bool fired = false;
    DispatchQueue::main()->asyncAfter(20ms, [&] { fired = true; });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return fired; }, 2s));
}

}  // namespace
}  // namespace vyn
