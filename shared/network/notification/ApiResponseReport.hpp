#pragma once

#include <string>
#include <string_view>

#include "foundation/NotificationValue.hpp"
#include "network/httpmethod/VYNHttpMethod.hpp"
#include "network/params/ParamMap.hpp"

namespace vyn {

// What the host learns about one exchange through "KLP_API_RESPONSE". Secrets are replaced by "<redacted>"
// before they reach the notification: the "auth-token" header, a "password" query value, and every
// "auth_token" value inside a reply body.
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
    // The body text with the value of every "auth_token" key (quoted or bare) replaced by "<redacted>".
    static std::string redactAuthTokens(std::string_view body);
};

}  // namespace vyn
