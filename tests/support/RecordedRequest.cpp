/*
 * Looks up single values in a recorded request by walking its header or query list from the front
 * and returning a copy of the first match.
 */
#include "support/RecordedRequest.hpp"

#include <algorithm>
#include <cctype>

namespace vyn::test {
namespace {

// The four-iterator std::equal also compares lengths, so "Host" does not match "Hostname". The
// casts matter because tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [fieldName, value] : headers) {
        if (equalsIgnoringCase(fieldName, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::optional<std::string> RecordedRequest::queryValue(std::string_view name) const {
    for (const auto& [parameterName, value] : query) {
        if (parameterName == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace vyn::test
