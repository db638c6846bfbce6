/*
 * Decides per request whether a route misbehaves, from counters kept with each fault under one
 * mutex. next() advances those counters and returns a copy of the fault, so the caller can act on
 * it after the lock is released.
 */
#include "server/FaultSwitchboard.hpp"

namespace vyn {

void FaultSwitchboard::add(std::string route, RouteFault fault) {
    std::lock_guard lock(mutex_);
    switches_[std::move(route)].push_back(Switch{fault});
}

void FaultSwitchboard::clear() {
    std::lock_guard lock(mutex_);
    switches_.clear();
}

std::optional<RouteFault> FaultSwitchboard::next(std::string_view route) {
    std::lock_guard lock(mutex_);
    const auto found = switches_.find(route);
    if (found == switches_.end()) {
        return std::nullopt;
    }
    std::optional<RouteFault> acting;
    for (auto& entry : found->second) {
        // Every fault of the route counts the request, even once an earlier one has been chosen,
        // so each keeps its own rhythm.
        ++entry.seen;
        // With every = 3 and times = 1 only the third request is hit. An `every` of zero or less
        // switches the fault off and avoids a division by zero.
        const bool due = entry.fault.every > 0 && entry.seen % entry.fault.every == 0;
        const bool left = entry.fault.times < 0 || entry.acted < entry.fault.times;
        // A due fault that loses to an earlier one does not use up any of its `times`.
        if (!acting && due && left) {
            ++entry.acted;
            acting = entry.fault;
        }
    }
    return acting;
}

}  // namespace vyn
