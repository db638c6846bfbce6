#pragma once

#include <string>

namespace vyn {

// Why the notification centre refused something.
struct UNError {
    enum class Code { notificationsNotAllowed = 1, invalidTrigger = 2 };

    Code code;
    std::string localizedDescription;
};

}  // namespace vyn
