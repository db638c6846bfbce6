#pragma once

#include <optional>
#include <string>

namespace vyn {

// One row of a drop-down list.
struct ZDropDownData {
    std::optional<std::string> title;
    std::optional<std::string> imageUrl;
    std::optional<std::string> accesoryText;
};

}  // namespace vyn
