#pragma once

#include <array>
#include <string_view>

namespace vyn {

// The names the layer posts to the host on the default notification center.
enum class VYNNotificationName { AUTHEXPIRED, APIRESPONSE };

inline constexpr std::array<VYNNotificationName, 2> kAllNotificationNames = {
    VYNNotificationName::AUTHEXPIRED, VYNNotificationName::APIRESPONSE};

std::string_view name(VYNNotificationName notification);
// The posted name: "AUTH_EXPIRED" or "KLP_API_RESPONSE".
std::string_view value(VYNNotificationName notification);

}  // namespace vyn
