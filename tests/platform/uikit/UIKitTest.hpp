#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <memory>

#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "uikit/UIApplication.hpp"
#include "uikit/UIScreen.hpp"
#include "uikit/UIView.hpp"

namespace vyn::test {

// Every UI test runs on a virtual clock, with the application and screen as on a fresh start; whatever
// timers a test leaves behind run before the next test begins.
class UIKitTest : public testing::Test {
protected:
    void SetUp() override {
        clock_ = VirtualClock::install(Clock::time_point(std::chrono::seconds(1'700'000'000)));
        UIApplication::shared().resetForTesting();
        UIScreen::main().resetForTesting();
        UIView::clearAnimationLog();
    }
    void TearDown() override {
        ASSERT_TRUE(RunLoop::main().runFor(std::chrono::hours(1)));
        Clock::install(nullptr);
    }

    // Runs the main loop for `seconds` of virtual time.
    static void advance(double seconds) {
        ASSERT_TRUE(RunLoop::main().runFor(
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))));
    }
    static void drain() { ASSERT_TRUE(RunLoop::main().runUntilIdle()); }

    std::shared_ptr<VirtualClock> clock_;
};

}  // namespace vyn::test
