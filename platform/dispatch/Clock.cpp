/*
 * Keeps one process-wide clock behind a mutex and hands out shared references, so a caller's clock
 * outlives its replacement.
 */
#include "dispatch/Clock.hpp"

#include <mutex>

namespace vyn {
namespace {

std::mutex& clockMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Clock>& installedClock() {
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

std::shared_ptr<Clock> Clock::current() {
    std::lock_guard lock(clockMutex());
    return installedClock();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(clockMutex());
    installedClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

void VirtualClock::advanceTo(time_point instant) {
    auto target = instant.time_since_epoch().count();
    auto current = nanos_.load();
    // A failed exchange reloads `current`. If calls for 150 and 200 race from 100 and 200 wins,
    // the other sees 200 and stops without moving time back.
    while (target > current && !nanos_.compare_exchange_weak(current, target)) {
    }
}

std::shared_ptr<VirtualClock> VirtualClock::install(time_point start) {
    auto clock = std::make_shared<VirtualClock>(start);
    Clock::install(clock);
    return clock;
}

}  // namespace vyn
