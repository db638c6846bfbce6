/*
 * Maps each endpoint to its name, path and HTTP method through switches over the enum, with no
 * mutable state. A path alone does not identify an entry, because some entries share one and
 * differ only by method. takesTripId must name exactly the entries for which url uses its data. A
 * new entry has to be added to the enum, kEndPointCount, allEndPoints, name and url, and to
 * zHttpMethod unless it is a GET.
 */
#include "network/endpoint/VYNEndPoint.hpp"

#include "foundation/PercentEncoding.hpp"

namespace vyn {
namespace {

// A trip id goes into the path as one segment: "/", "?" or "#" in it can never address another resource.
std::string encodePathSegment(std::string_view text) {
    return PercentEncoding::encode(text, PercentEncoding::Allowed::urlPathSegment);
}

}  // namespace

const std::array<VYNEndPoint, kEndPointCount>& allEndPoints() {
    // The order must be the enum's declaration order, because the exported faces fetch entries by
    // position: index 7 has to be TRIPALERTS. A list shorter than kEndPointCount still compiles
    // and fills its tail with value 0, which is VALIDATE.
    static const std::array<VYNEndPoint, kEndPointCount> entries = {
        VYNEndPoint::VALIDATE,
        VYNEndPoint::PHONECOUNTRIES,
        VYNEndPoint::REQUESTOTP,
        VYNEndPoint::VERIFYOTP,
        VYNEndPoint::SIGNUP,
        VYNEndPoint::LOGIN,
        VYNEndPoint::TRIPS,
        VYNEndPoint::TRIPALERTS,
        VYNEndPoint::HOME,
        VYNEndPoint::UPLOAD_TRIP_DATA,
        VYNEndPoint::VEHICLES,
        VYNEndPoint::UPDATE_VEHICLE_DETAILS,
        VYNEndPoint::REMOVE_TRIP,
        VYNEndPoint::GET_SETTINGS,
        VYNEndPoint::UPDATE_SETTINGS,
        VYNEndPoint::STOP_TRIP,
        VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN,
    };
    return entries;
}

std::string_view name(VYNEndPoint endPoint) {
    switch (endPoint) {
        case VYNEndPoint::VALIDATE:
            return "VALIDATE";
        case VYNEndPoint::PHONECOUNTRIES:
            return "PHONECOUNTRIES";
        case VYNEndPoint::REQUESTOTP:
            return "REQUESTOTP";
        case VYNEndPoint::VERIFYOTP:
            return "VERIFYOTP";
        case VYNEndPoint::SIGNUP:
            return "SIGNUP";
        case VYNEndPoint::LOGIN:
            return "LOGIN";
        case VYNEndPoint::TRIPS:
            return "TRIPS";
        case VYNEndPoint::TRIPALERTS:
            return "TRIPALERTS";
        case VYNEndPoint::HOME:
            return "HOME";
        case VYNEndPoint::UPLOAD_TRIP_DATA:
            return "UPLOAD_TRIP_DATA";
        case VYNEndPoint::VEHICLES:
            return "VEHICLES";
        case VYNEndPoint::UPDATE_VEHICLE_DETAILS:
            return "UPDATE_VEHICLE_DETAILS";
        case VYNEndPoint::REMOVE_TRIP:
            return "REMOVE_TRIP";
        case VYNEndPoint::GET_SETTINGS:
            return "GET_SETTINGS";
        case VYNEndPoint::UPDATE_SETTINGS:
            return "UPDATE_SETTINGS";
        case VYNEndPoint::STOP_TRIP:
            return "STOP_TRIP";
        case VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN:
            return "VALIDATE_MERCHANT_USER_TOKEN";
    }
    // Reached only by a value outside the enum, such as a cast from a wrong ordinal. The switch
    // has no default, so a compiler can warn when a new entry lacks a case.
    return "VALIDATE";
}

std::string url(VYNEndPoint endPoint, std::string_view data) {
    switch (endPoint) {
        case VYNEndPoint::VALIDATE:
            return "/v4/users/validate";
        case VYNEndPoint::PHONECOUNTRIES:
            return "/v4/phone_countries";
        case VYNEndPoint::REQUESTOTP:
            return "/v4/users/send_otp_sms";
        case VYNEndPoint::VERIFYOTP:
            return "/v4/users/verify_otp";
        case VYNEndPoint::SIGNUP:
            return "/v4/users/signup";
        case VYNEndPoint::LOGIN:
            return "/v4/users/login";
        // Both entries share this path; zHttpMethod gives GET for TRIPS and POST for
        // UPLOAD_TRIP_DATA.
        case VYNEndPoint::TRIPS:
        case VYNEndPoint::UPLOAD_TRIP_DATA:
            return "/trips";
        case VYNEndPoint::TRIPALERTS:
            // With data "T1" the path is "/trips/T1/alerts". Empty data leaves an empty segment,
            // "/trips//alerts", so the caller has to supply an id.
            return "/trips/" + encodePathSegment(data) + "/alerts";
        case VYNEndPoint::HOME:
            return "/home";
        case VYNEndPoint::VEHICLES:
        case VYNEndPoint::UPDATE_VEHICLE_DETAILS:
            return "/vehicles";
        case VYNEndPoint::REMOVE_TRIP:
            return "/trips/" + encodePathSegment(data);
        case VYNEndPoint::GET_SETTINGS:
        case VYNEndPoint::UPDATE_SETTINGS:
            return "/settings";
        case VYNEndPoint::STOP_TRIP:
            return "/trips/stop-current-trip";
        case VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN:
            return "/v4/users/login/validate_merchant_user_token";
    }
    // A value outside the enum gives an empty path here, whereas name falls back to "VALIDATE".
    return {};
}

bool takesTripId(VYNEndPoint endPoint) {
    return endPoint == VYNEndPoint::TRIPALERTS || endPoint == VYNEndPoint::REMOVE_TRIP;
}

VYNHttpMethod zHttpMethod(VYNEndPoint endPoint) {
    switch (endPoint) {
        case VYNEndPoint::REQUESTOTP:
        case VYNEndPoint::VERIFYOTP:
        case VYNEndPoint::LOGIN:
        case VYNEndPoint::UPLOAD_TRIP_DATA:
        case VYNEndPoint::UPDATE_VEHICLE_DETAILS:
        case VYNEndPoint::UPDATE_SETTINGS:
        case VYNEndPoint::STOP_TRIP:
        case VYNEndPoint::VALIDATE_MERCHANT_USER_TOKEN:
            return VYNHttpMethod::ZPOST;
        case VYNEndPoint::REMOVE_TRIP:
            return VYNHttpMethod::ZDELETE;
        // Entries not listed above are GETs. A new entry that must send a POST and is left out
        // becomes a GET, and the default suppresses the usual missing-case warning.
        default:
            return VYNHttpMethod::ZGET;
    }
}

}  // namespace vyn
