#pragma once

#include "usernotifications/OptionSet.hpp"

namespace vyn {

// What an app asks to be allowed to do with notifications; combine with |.
enum class UNAuthorizationOptions : unsigned {
    none = 0,
    badge = 1u << 0,
    sound = 1u << 1,
    alert = 1u << 2,
};

template <>
struct IsOptionSet<UNAuthorizationOptions> : std::true_type {};

}  // namespace vyn
