#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/RouteFault.hpp"

namespace vyn {

// The faults switched on per route, each counting the route's requests since it was set. Thread-safe.
class FaultSwitchboard {
public:
    // Adds a fault to the route's list; faults of one route are tried in the order added.
    void add(std::string route, RouteFault fault);
    void clear();
    // Counts one request of the route and returns the first fault that acts on it.
    std::optional<RouteFault> next(std::string_view route);

private:
    struct Switch {
        RouteFault fault;
        int seen = 0;
        int acted = 0;
    };

    std::mutex mutex_;
    std::map<std::string, std::vector<Switch>, std::less<>> switches_;
};

}  // namespace vyn
