#pragma once

#include <atomic>
#include <chrono>
#include <memory>

namespace vyn {

// Where "now" comes from. The system clock by default; a virtual clock in tests and drive replays, which
// the main run loop moves forward when it has nothing else to do (see RunLoop).
class Clock {
public:
    using duration = std::chrono::system_clock::duration;
    using time_point = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;
    virtual time_point now() const = 0;

    // The clock in use; thread-safe.
    static std::shared_ptr<Clock> current();
    static time_point currentTime() { return current()->now(); }
    // Replaces the clock in use; nullptr goes back to the system clock. Timers already scheduled keep
    // their deadlines, so install a clock before scheduling anything.
    static void install(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    time_point now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until told to move. Never moves backwards.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(time_point start) : nanos_(start.time_since_epoch().count()) {}

    time_point now() const override { return time_point(duration(nanos_.load())); }
    void advanceTo(time_point instant);
    void advanceBy(duration span) { advanceTo(now() + span); }

    // Installs a new virtual clock starting at `start` and returns it.
    static std::shared_ptr<VirtualClock> install(time_point start);

private:
    std::atomic<duration::rep> nanos_;
};

}  // namespace vyn
