#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dispatch/RunLoop.hpp"
#include "dispatch/Task.hpp"

namespace vyn {

// Runs steps at their offsets from the start on the main run loop's clock, in order; steps due at the same
// moment run in one turn. On a virtual clock the loop jumps from step to step; on the system clock it waits.
// Playback stops when its last owner lets go of it, or on cancel(). Main thread only.
class TimedPlayback : public std::enable_shared_from_this<TimedPlayback> {
    struct Token {
        explicit Token() = default;
    };

public:
    struct Step {
        Clock::duration at;
        Task run;
    };

    // Starts now; `onFinished` runs on the main queue right after the last step.
    static std::shared_ptr<TimedPlayback> start(std::vector<Step> steps, Task onFinished = nullptr);
    TimedPlayback(Token, std::vector<Step> steps, Task onFinished);
    ~TimedPlayback();
    TimedPlayback(const TimedPlayback&) = delete;
    TimedPlayback& operator=(const TimedPlayback&) = delete;

    void cancel();
    bool isFinished() const { return next_ >= steps_.size(); }
    std::size_t stepsRun() const { return next_; }

private:
    void scheduleNext();
    void runDueSteps();

    std::vector<Step> steps_;
    Task onFinished_;
    Clock::time_point startTime_;
    std::size_t next_ = 0;
    std::optional<RunLoop::TimerId> timer_;
};

}  // namespace vyn
