#include "network/notification/ApiResponseReport.hpp"

namespace vyn {
namespace {

NotificationValue::Dictionary redactedDictionary(const ParamMap& map, std::string_view secretKey) {
    auto dictionary = dictionaryOf(map);
    const auto* secret = map.find(secretKey);
    if (secret != nullptr && *secret) {
        dictionary.set(std::string(secretKey), NotificationValue(ApiResponseReport::kRedacted));
    }
    return dictionary;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool endsBareValue(char c) {
    return isSpace(c) || c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}' || c == '"';
}

// The end of the string that opens at `quote` (one past its closing quote), honouring escapes.
std::size_t endOfString(std::string_view text, std::size_t quote) {
    for (std::size_t at = quote + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

}  // namespace

NotificationValue::Dictionary ApiResponseReport::userInfo(std::string_view outcomeKey,
                                                          std::string outcome) const {
    NotificationValue::Dictionary info;
    info.set("url", url);
    info.set("httpMethod", std::string(name(method)));
    info.set("header", redactedDictionary(headers, "auth-token"));
    info.set("requestParam", redactedDictionary(query, "password"));
    info.set(std::string(outcomeKey), std::move(outcome));
    return info;
}

std::string ApiResponseReport::redactAuthTokens(std::string_view body) {
    static constexpr std::string_view kKey = "auth_token";
    std::string redacted;
    std::size_t copied = 0;
    for (auto at = body.find(kKey); at != std::string_view::npos; at = body.find(kKey, at + kKey.size())) {
        // A key: optionally quoted, followed by a colon.
        std::size_t after = at + kKey.size();
        if (after < body.size() && body[after] == '"') {
            ++after;
        }
        while (after < body.size() && isSpace(body[after])) {
            ++after;
        }
        if (after >= body.size() || body[after] != ':') {
            continue;
        }
        ++after;
        while (after < body.size() && isSpace(body[after])) {
            ++after;
        }
        if (after >= body.size()) {
            break;
        }
        std::size_t end = after;
        if (body[after] == '"') {
            end = endOfString(body, after);
        } else if (body[after] == '{' || body[after] == '[') {
            continue;
        } else {
            while (end < body.size() && !endsBareValue(body[end])) {
                ++end;
            }
        }
        if (body.substr(after, end - after) == "null") {
            continue;
        }
        redacted.append(body.substr(copied, after - copied));
        redacted += '"';
        redacted += kRedacted;
        redacted += '"';
        copied = end;
        at = end - kKey.size();
    }
    redacted.append(body.substr(copied));
    return redacted;
}

}  // namespace vyn
