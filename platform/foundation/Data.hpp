#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/URL.hpp"

namespace vyn {

// A byte buffer, as the platform's data type.
using Data = std::vector<std::uint8_t>;

// The bytes of the file a file URL names; nothing for a missing or unreadable file or a URL of another
// scheme.
std::optional<Data> dataWithContentsOfURL(const URL& url);

}  // namespace vyn
