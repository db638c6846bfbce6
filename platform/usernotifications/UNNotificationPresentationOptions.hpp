#pragma once

#include "usernotifications/OptionSet.hpp"

namespace vyn {

// How a notification that arrives while the app is in the foreground is shown; combine with |.
enum class UNNotificationPresentationOptions : unsigned {
    none = 0,
    badge = 1u << 0,
    sound = 1u << 1,
    alert = 1u << 2,
    list = 1u << 3,
    banner = 1u << 4,
};

template <>
struct IsOptionSet<UNNotificationPresentationOptions> : std::true_type {};

}  // namespace vyn
