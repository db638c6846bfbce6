/*
 * Keeps an error as a nested dictionary: a "details" map with title and message, and a "code" text
 * beside it. The constructors bring core errors, server replies, plain texts and bare codes into
 * that form, and each also loads the generic texts. The readers look in the record first and then
 * fall back, a text to its generic counterpart, a number to 0 and a code to none, so callers get a
 * value for incomplete records too.
 */
#include "UIKit/ErrorView/ZError.hpp"

#include "ZLocalizable.hpp"

namespace vyn {
namespace {

NotificationValue optionalText(const std::optional<std::string>& text) {
    return text ? NotificationValue(*text) : NotificationValue();
}

NotificationValue valueOrEmpty(const NotificationValue::Dictionary& map, std::string_view key) {
    const auto* value = map.find(key);
    return value != nullptr ? *value : NotificationValue();
}

// The keys must equal the member names in "details", because stringValue looks up the same name in
// both maps.
NotificationValue::Dictionary genericTexts() {
    return {{"title", zLocalized(ZLocalizable::genericErrorTitle)},
            {"message", zLocalized(ZLocalizable::genericErrorMessage)}};
}

// The error code as text: a text as it is, an integer in decimal; nothing for any other kind.
NotificationValue codeText(const NotificationValue::Dictionary& error) {
    const auto* code = error.find("error_code");
    if (code == nullptr) {
        return {};
    }
    if (const auto* text = code->stringValue()) {
        return *text;
    }
    // Server codes may come as numbers, while the known codes are texts: the integer 1018 becomes
    // "1018", which codeValue reads as authExpired.
    if (const auto* integer = code->integerValue()) {
        return std::to_string(*integer);
    }
    return {};
}

// The id is taken only if "metadata" is a dictionary and its "booking_id" a text; otherwise the
// result is a default value.
NotificationValue bookingId(const NotificationValue::Dictionary& error) {
    const auto* metadata = error.find("metadata");
    const auto* map = metadata != nullptr ? metadata->dictionaryValue() : nullptr;
    const auto* id = map != nullptr ? map->find("booking_id") : nullptr;
    return id != nullptr && id->stringValue() != nullptr ? *id : NotificationValue();
}

}  // namespace

ZError::ZError(const VynCoreVYNError& error)
    : error_{{"details",
              Dictionary{{"title", optionalText(error.title())}, {"message", optionalText(error.msg())}}},
             {"code", optionalText(error.errorCode())}},
      genericError_(genericTexts()) {}

ZError::ZError(const Dictionary& error) : error_(fromServerForm(error)), genericError_(genericTexts()) {}

ZError::ZError(const std::string& title, const std::string& message, RUKErrorCode code)
    : error_{{"details", Dictionary{{"title", title}, {"message", message}}}, {"code", rawValue(code)}},
      genericError_(genericTexts()) {}

// Without "details" no title or message is found, so both read as the generic texts.
ZError::ZError(RUKErrorCode code) : error_{{"code", rawValue(code)}}, genericError_(genericTexts()) {}

std::shared_ptr<ZError> ZError::default_() {
    return std::make_shared<ZError>(Dictionary{});
}

// A "details" dictionary marks a record already in the inner form, which is returned unchanged.
// Anything else is read as a flat server reply: error_title "A", msg "B" and error_code 1018
// become details with title "A" and message "B", and code "1018". An empty dictionary passes
// through here as well and ends up with the generic texts.
ZError::Dictionary ZError::fromServerForm(const Dictionary& error) {
    const auto* details = error.find("details");
    if (details != nullptr && details->dictionaryValue() != nullptr) {
        return error;
    }
    return {{"details", Dictionary{{"title", valueOrEmpty(error, "error_title")},
                                   {"message", valueOrEmpty(error, "msg")},
                                   {"bookingId", bookingId(error)}}},
            {"code", codeText(error)}};
}

// The pointer leads into error_ and is valid only as long as that dictionary is; null means that
// the map or the member is absent.
const NotificationValue* ZError::detail(std::string_view member) const {
    const auto* details = error_.find("details");
    const auto* map = details != nullptr ? details->dictionaryValue() : nullptr;
    return map != nullptr ? map->find(member) : nullptr;
}

std::string ZError::stringValue(std::string_view member) const {
    const auto* value = detail(member);
    if (const auto* text = value != nullptr ? value->stringValue() : nullptr) {
        return *text;
    }
    const auto* generic = genericError_.find(member);
    // Generic entries are built from texts only, which is why the inner pointer is dereferenced
    // directly. A member with no generic entry, such as "bookingId", gives an empty string.
    return generic != nullptr ? *generic->stringValue() : std::string();
}

// A missing member and a stored 0 look the same to the caller.
double ZError::numberValue(std::string_view member) const {
    const auto* value = detail(member);
    const auto* number = value != nullptr ? value->doubleValue() : nullptr;
    return number != nullptr ? *number : 0;
}

// Looks at the top level of the record, not in "details". A text that matches no known code, such
// as "9999", reads as none.
RUKErrorCode ZError::codeValue(std::string_view member) const {
    const auto* value = error_.find(member);
    const auto* text = value != nullptr ? value->stringValue() : nullptr;
    return text != nullptr ? rukErrorCodeFromRaw(*text).value_or(RUKErrorCode::none) : RUKErrorCode::none;
}

}  // namespace vyn
