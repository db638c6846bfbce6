#pragma once

#include <optional>
#include <string_view>

#include "Log.hpp"
#include "ModuleValues.hpp"

namespace vyn {

// Decodes a reply text as T with the module's reader. A failure writes one line naming the rule that failed,
// never the text itself (replies carry tokens), and yields nothing.
template <typename T>
std::optional<T> deserializeData(std::string_view request) {
    auto decoded = json().decode<T>(request);
    if (!decoded) {
        Log::w("Could not decode the reply: " + decoded.error().description());
        return std::nullopt;
    }
    return std::move(decoded).value();
}

}  // namespace vyn
