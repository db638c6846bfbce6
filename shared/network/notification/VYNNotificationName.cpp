/*
 * Maps a notification to its two texts; both functions treat anything other than AUTHEXPIRED as
 * APIRESPONSE.
 */
#include "network/notification/VYNNotificationName.hpp"

namespace vyn {

std::string_view name(VYNNotificationName notification) {
    return notification == VYNNotificationName::AUTHEXPIRED ? "AUTHEXPIRED" : "APIRESPONSE";
}

std::string_view value(VYNNotificationName notification) {
    return notification == VYNNotificationName::AUTHEXPIRED ? "AUTH_EXPIRED" : "KLP_API_RESPONSE";
}

}  // namespace vyn
