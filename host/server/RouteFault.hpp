#pragma once

#include <chrono>

namespace vyn {

// A fault a test switches on for one route. It acts on every `every`-th request of the route counted from
// when it was set, at most `times` times (unlimited when negative). When it acts:
// - `status` non-zero: the request is refused with that status and the error object; nothing is stored;
// - otherwise the request is handled (and stored), then the reply waits `delay` and, with
//   `dropConnection`, the connection is closed before the reply's body is sent.
struct RouteFault {
    int status = 0;
    std::chrono::milliseconds delay{0};
    bool dropConnection = false;
    int every = 1;
    int times = -1;
};

}  // namespace vyn
