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

    // Steps made as they come due, for playbacks too long to hold as tasks: `count` steps, step `i` at
    // `at(i)`, running `run(i)`.
    struct Steps {
        std::size_t count = 0;
        std::function<Clock::duration(std::size_t)> at;
        std::function<void(std::size_t)> run;
    };

    // Starts now; `onFinished` runs on the main queue right after the last step.
    static std::shared_ptr<TimedPlayback> start(std::vector<Step> steps, Task onFinished = nullptr);
    static std::shared_ptr<TimedPlayback> start(Steps steps, Task onFinished = nullptr);
    TimedPlayback(Token, Steps steps, Task onFinished);
    ~TimedPlayback();
    TimedPlayback(const TimedPlayback&) = delete;
    TimedPlayback& operator=(const TimedPlayback&) = delete;

    void cancel();
    bool isFinished() const { return next_ >= steps_.count; }
    std::size_t stepsRun() const { return next_; }

private:
    void scheduleNext();
    void runDueSteps();

    Steps steps_;
    Task onFinished_;
    Clock::time_point startTime_;
    std::size_t next_ = 0;
    std::optional<RunLoop::TimerId> timer_;
};

}  // namespace vyn
