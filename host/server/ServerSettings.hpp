#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "server/ScoringLimits.hpp"

namespace vyn {

// What the stand-in is set up with. The merchant pair is the one the host hands the framework; the
// one-time password is the fixed code every one-time-password check accepts.
struct ServerSettings {
    std::string merchantId = "vyn-demo-merchant";
    std::string merchantUserToken = "vyn-demo-driver";
    // The merchant's driver, the account a valid merchant pair logs in.
    std::string driverName = "Demo Driver";
    std::string driverPhone = "+919876543210";
    std::string driverEmail = "driver@example.com";
    std::string oneTimePassword = "123456";
    ScoringLimits limits;
    // A larger request body is refused with 413 before it is read.
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    // Takes each analytics event as it arrives, on a server thread, one at a time. When set, the server keeps
    // none of them (analyticsEvents() stays empty): a long run that only tallies them need not hold them all.
    std::function<void(const nlohmann::ordered_json& event)> analyticsSink;
};

}  // namespace vyn
