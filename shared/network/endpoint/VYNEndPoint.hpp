#pragma once

#include <array>
#include <string>
#include <string_view>

#include "network/httpmethod/VYNHttpMethod.hpp"

namespace vyn {

// The scoring server's seventeen endpoints, in declaration order. Path and method are functions of the entry.
enum class VYNEndPoint {
    VALIDATE,
    PHONECOUNTRIES,
    REQUESTOTP,
    VERIFYOTP,
    SIGNUP,
    LOGIN,
    TRIPS,
    TRIPALERTS,
    HOME,
    UPLOAD_TRIP_DATA,
    VEHICLES,
    UPDATE_VEHICLE_DETAILS,
    REMOVE_TRIP,
    GET_SETTINGS,
    UPDATE_SETTINGS,
    STOP_TRIP,
    VALIDATE_MERCHANT_USER_TOKEN,
};

inline constexpr std::size_t kEndPointCount = 17;
const std::array<VYNEndPoint, kEndPointCount>& allEndPoints();

std::string_view name(VYNEndPoint endPoint);

// The endpoint's path. `data` is the trip id of TRIPALERTS and REMOVE_TRIP, inserted as one percent-encoded
// path segment; every other entry ignores it.
std::string url(VYNEndPoint endPoint, std::string_view data = {});

// True for the two entries whose path embeds a trip id.
bool takesTripId(VYNEndPoint endPoint);

VYNHttpMethod zHttpMethod(VYNEndPoint endPoint);

}  // namespace vyn
