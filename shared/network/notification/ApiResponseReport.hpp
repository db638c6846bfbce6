#pragma once

#include <string>
#include <string_view>

#include "foundation/NotificationValue.hpp"
#include "network/httpmethod/VYNHttpMethod.hpp"
#include "network/params/ParamMap.hpp"

namespace vyn {

// What the host learns about one exchange through "KLP_API_RESPONSE". Secrets are replaced by "<redacted>"
// before they reach the notification: the "auth-token" header, the password and login id query values
// ("password", "association_id", "email", "phone"), and inside a reply body every value under "auth_token",
// "password" or "login_id".
struct ApiResponseReport {
    // The request URL without its query.
    std::string url;
    VYNHttpMethod method;
    // The header and query maps as built, absent values included.
    ParamMap headers;
    ParamMap query;

    // {"url", "httpMethod", "header", "requestParam", <outcomeKey>: <outcome>}.
    NotificationValue::Dictionary userInfo(std::string_view outcomeKey, std::string outcome) const;

    static constexpr std::string_view kRedacted = "<redacted>";
    // A JSON body rewritten compactly by the layer's reader, every value under "auth_token", "password" or
    // "login_id" (however the key is spelled, whatever the value holds) replaced by "<redacted>"; a body that
    // is not JSON becomes "<redacted>" as a whole, and an empty one stays empty.
    static std::string redactSecrets(std::string_view body);
};

}  // namespace vyn
