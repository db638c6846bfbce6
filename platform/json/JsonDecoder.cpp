/*
 * Converts single JSON values to texts, booleans and numbers, and records the first failure with
 * the path to it. Each reader first turns away nulls and containers, then works from the
 * characters of the value, so that bare and quoted forms are treated alike. The templates in the
 * header choose the reader and keep the path up to date as they descend.
 */
#include "json/JsonDecoder.hpp"

#include "json/JsonNumber.hpp"

#include <algorithm>
#include <string_view>

namespace vyn {
namespace {

bool equalsIgnoringAsciiCase(std::string_view text, std::string_view lowerCase) {
    // The sizes are compared first because std::equal reads as many characters from the second
    // text as the first one has. Folding covers A to Z, and the second text must already be in
    // lower case.
    return text.size() == lowerCase.size() &&
           std::equal(text.begin(), text.end(), lowerCase.begin(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a - 'A' + 'a') : a) == b; });
}

const char* numberFailure(JsonNumber::Status status) {
    switch (status) {
        case JsonNumber::Status::notWhole:
            return "expected a whole number";
        case JsonNumber::Status::outOfRange:
            return "number out of range";
        default:
            return "expected a number";
    }
}

}  // namespace

bool JsonDecoder::fail(const char* message) {
    error_.message = message;
    // The path is turned into text now, because the callers pop their steps from it while they
    // return. The result is false so that a check can end in "|| fail(...)".
    error_.path = path_.toString();
    return false;
}

bool JsonDecoder::expectScalar(const JsonValue& value, const char* expected) {
    // This goes by the node's type, not its characters: a quoted "null" is a string and passes,
    // while a bare null fails.
    switch (value.type()) {
        case JsonType::null:
            return fail("null where a value is required");
        case JsonType::array:
        case JsonType::object:
            return fail(expected);
        default:
            return true;
    }
}

bool JsonDecoder::readText(const JsonValue& value, std::string& out) {
    if (!expectScalar(value, "expected a text")) {
        return false;
    }
    out.assign(value.text());
    return true;
}

bool JsonDecoder::readBoolean(const JsonValue& value, bool& out) {
    if (!expectScalar(value, "expected a boolean")) {
        return false;
    }
    // The server writes booleans in any letter case ("True", "FALSE"), bare or quoted.
    const std::string_view text = value.text();
    if (equalsIgnoringAsciiCase(text, "true")) {
        out = true;
        return true;
    }
    if (equalsIgnoringAsciiCase(text, "false")) {
        out = false;
        return true;
    }
    return fail("expected a boolean");
}

bool JsonDecoder::expectInteger(const JsonValue& value) {
    if (!expectScalar(value, "expected a number")) {
        // The isNumber test is there for words: "true" contains an "e" too, but is no number, so
        // it passes here and is left to the conversion that follows.
        return false;
    }
    // An integer is written as digits: 1.0 or 1e3 in an integer field is a fault of the sender, not a whole
    // number to accept.
    return value.text().find_first_of(".eE") == std::string_view::npos ||
           !JsonNumber::isNumber(value.text()) || fail("expected an integer without fraction or exponent");
}

bool JsonDecoder::readSigned(const JsonValue& value, std::int64_t min, std::int64_t max, std::int64_t& out) {
    if (!expectInteger(value)) {
        return false;
    }
    // The bounds come from the member's type, -128 and 127 for an int8_t, and the narrowing cast
    // in read relies on them.
    const JsonNumber::Status status = JsonNumber::toSigned(value.text(), min, max, out);
    return status == JsonNumber::Status::ok || fail(numberFailure(status));
}

bool JsonDecoder::readUnsigned(const JsonValue& value, std::uint64_t max, std::uint64_t& out) {
    if (!expectInteger(value)) {
        return false;
    }
    const JsonNumber::Status status = JsonNumber::toUnsigned(value.text(), max, out);
    return status == JsonNumber::Status::ok || fail(numberFailure(status));
}

bool JsonDecoder::readDouble(const JsonValue& value, double& out) {
    if (!expectScalar(value, "expected a number")) {
        return false;
    }
    const JsonNumber::Status status = JsonNumber::toDouble(value.text(), out);
    return status == JsonNumber::Status::ok || fail(numberFailure(status));
}

}  // namespace vyn
