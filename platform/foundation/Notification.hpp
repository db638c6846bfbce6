#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/NSObject.hpp"
#include "foundation/NotificationValue.hpp"

namespace vyn {

// What a notification centre delivers: a name, the object that posted it (often none) and optional user info.
struct Notification {
    std::string name;
    std::shared_ptr<NSObject> object;
    std::optional<NotificationValue::Dictionary> userInfo;
};

}  // namespace vyn
