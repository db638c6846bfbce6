#pragma once

#include <optional>
#include <string>

namespace vyn {

// One name=value pair of a URL's query, in decoded form. An item without a value is written as the bare name.
struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const URLQueryItem&) const = default;
};

}  // namespace vyn
