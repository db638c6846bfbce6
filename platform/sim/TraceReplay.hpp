#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "dispatch/RunLoop.hpp"
#include "sim/DriveTrace.hpp"

namespace vyn {

// Plays a drive trace through the simulated phone on the main run loop's clock: a row `t_s` seconds after
// the start first reports a motion sample when its activity differs from the row before (the first row
// always does), then delivers its fix, stamped with the clock's time. On a virtual clock a 15-minute drive
// plays as fast as the loop runs; on the system clock it takes 15 minutes.
//
// The replay stops when its last owner lets go of it, or on cancel(). Main thread only.
class TraceReplay : public std::enable_shared_from_this<TraceReplay> {
    struct Token {
        explicit Token() = default;
    };

public:
    // Starts now; `onFinished` runs on the main queue after the last row.
    static std::shared_ptr<TraceReplay> start(DriveTrace trace, std::function<void()> onFinished = nullptr);
    TraceReplay(Token, DriveTrace trace, std::function<void()> onFinished);
    ~TraceReplay();
    TraceReplay(const TraceReplay&) = delete;
    TraceReplay& operator=(const TraceReplay&) = delete;

    void cancel();
    bool isFinished() const { return next_ >= trace_.rows().size(); }
    std::size_t rowsPlayed() const { return next_; }

private:
    void scheduleNext();
    void playDueRows();

    DriveTrace trace_;
    std::function<void()> onFinished_;
    Clock::time_point startTime_;
    std::size_t next_ = 0;
    std::optional<ActivityKind> lastActivity_;
    std::optional<RunLoop::TimerId> timer_;
};

}  // namespace vyn
