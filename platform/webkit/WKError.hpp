#pragma once

#include <optional>
#include <string>

#include "foundation/URL.hpp"

namespace vyn {

// Why a navigation failed. Codes follow the platform's URL-loading errors.
struct WKError {
    enum class Code {
        cancelled = -999,
        unsupportedURL = -1002,
        timedOut = -1001,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        secureConnectionFailed = -1200,
        unknown = -1,
    };

    Code code = Code::unknown;
    std::string localizedDescription;
    std::optional<URL> failingURL;
};

}  // namespace vyn
