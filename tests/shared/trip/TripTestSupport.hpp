#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/Clock.hpp"
#include "dispatch/RunLoop.hpp"
#include "log/CapturingLogSink.hpp"
#include "log/Logger.hpp"

namespace vyn::test {

// How long a test waits for a server call to come back before it gives up.
inline constexpr auto kTimeout = std::chrono::seconds(20);

// Every line logged in this test binary; clear it at the start of a test.
inline CapturingLogSink& capturedLog() {
    static const auto sink = [] {
        auto made = std::make_shared<CapturingLogSink>();
        Logger::addSink(made);
        return made;
    }();
    return *sink;
}

// The messages captured so far that contain `fragment`.
inline std::vector<std::string> loggedLines(const std::string& fragment) {
    std::vector<std::string> found;
    for (const auto& line : capturedLog().lines()) {
        if (line.message.find(fragment) != std::string::npos) {
            found.push_back(line.message);
        }
    }
    return found;
}

// Runs the main queue until every launched task (and any reply in flight) is done.
inline void runLaunchedTasks() {
    ASSERT_TRUE(RunLoop::main().runUntilIdle(std::chrono::seconds(20)));
}

// A virtual clock standing at `start` for the life of the object; the system clock afterwards.
class ScopedVirtualClock {
public:
    explicit ScopedVirtualClock(Clock::time_point start) : clock_(VirtualClock::install(start)) {}
    ~ScopedVirtualClock() { Clock::install(nullptr); }
    VirtualClock& operator*() const { return *clock_; }
    VirtualClock* operator->() const { return clock_.get(); }

private:
    std::shared_ptr<VirtualClock> clock_;
};

inline Clock::time_point epochMilliseconds(std::int64_t milliseconds) {
    return Clock::time_point(std::chrono::milliseconds(milliseconds));
}

}  // namespace vyn::test
