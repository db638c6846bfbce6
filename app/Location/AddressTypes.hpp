#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyn {

// Kinds of place; the text of `home` names the framework's own home region.
enum class AddressTypes { home, office, other };

const std::string& rawValue(AddressTypes type);
std::optional<AddressTypes> addressTypesFromRaw(std::string_view raw);

}  // namespace vyn
