#include "network/notification/ApiResponseReport.hpp"

#include <algorithm>
#include <array>

#include "json/JsonDocument.hpp"
#include "json/JsonWriter.hpp"

namespace vyn {
namespace {

// The map as the host sees it: each present value under one of `secretKeys` replaced by the redaction mark.
template <std::size_t N>
NotificationValue::Dictionary redactedDictionary(const ParamMap& map,
                                                 const std::array<std::string_view, N>& secretKeys) {
    auto dictionary = dictionaryOf(map);
    for (const auto key : secretKeys) {
        const auto* secret = map.find(key);
        if (secret != nullptr && *secret) {
            dictionary.set(std::string(key), NotificationValue(ApiResponseReport::kRedacted));
        }
    }
    return dictionary;
}

constexpr std::array<std::string_view, 1> kSecretHeaders{"auth-token"};
// The password and the login id, which the login calls send in the query: "association_id" for a
// validation, "email" or "phone" for a password login and a sign-up.
constexpr std::array<std::string_view, 4> kSecretQueryKeys{"password", "association_id", "email", "phone"};

// Keys whose values are secrets wherever they stand in a reply, matched after the reader decoded them (so a
// key written with escapes is the same key).
constexpr std::array<std::string_view, 3> kSecretKeys{"auth_token", "password", "login_id"};
// Deeper replies are not walked: they are redacted whole.
constexpr int kDeepestLevel = 256;

bool isSecretKey(std::string_view key) {
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end();
}

// Writes `value` with every value under a secret key, whatever it holds, replaced by the redaction mark.
// False when the value nests too deep.
bool writeRedacted(JsonWriter& out, const JsonValue& value, int level) {
    if (level > kDeepestLevel) {
        return false;
    }
    switch (value.type()) {
        case JsonType::object:
            out.beginObject();
            for (const auto& member : value.members()) {
                out.key(member.key);
                if (isSecretKey(member.key)) {
                    out.string(ApiResponseReport::kRedacted);
                } else if (!writeRedacted(out, member.value, level + 1)) {
                    return false;
                }
            }
            out.endObject();
            return true;
        case JsonType::array:
            out.beginArray();
            for (const auto& element : value.elements()) {
                if (!writeRedacted(out, element, level + 1)) {
                    return false;
                }
            }
            out.endArray();
            return true;
        case JsonType::string:
            out.string(value.text());
            return true;
        case JsonType::number:
            out.numberText(value.text());
            return true;
        case JsonType::boolean:
            out.boolean(value.text() == "true");
            return true;
        case JsonType::null:
            out.null();
            return true;
    }
    return false;
}

}  // namespace

NotificationValue::Dictionary ApiResponseReport::userInfo(std::string_view outcomeKey,
                                                          std::string outcome) const {
    NotificationValue::Dictionary info;
    info.set("url", url);
    info.set("httpMethod", std::string(name(method)));
    info.set("header", redactedDictionary(headers, kSecretHeaders));
    info.set("requestParam", redactedDictionary(query, kSecretQueryKeys));
    info.set(std::string(outcomeKey), std::move(outcome));
    return info;
}

std::string ApiResponseReport::redactSecrets(std::string_view body) {
    if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return std::string(body);  // nothing to hide
    }
    auto document = JsonDocument::parse(body);
    JsonWriter out;
    if (!document || !writeRedacted(out, document->root(), 0)) {
        // A body the reader cannot walk may hold a secret anywhere.
        return std::string(kRedacted);
    }
    return out.take();
}

}  // namespace vyn
