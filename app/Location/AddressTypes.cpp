/*
 * Turns the kinds of place into texts and back; the array must follow the enum's order, because
 * the enumerator's value is its index.
 */
#include "Location/AddressTypes.hpp"

#include <array>

namespace vyn {

const std::string& rawValue(AddressTypes type) {
    static const std::array<std::string, 3> texts{"home", "office", "other"};
    return texts[static_cast<std::size_t>(type)];
}

std::optional<AddressTypes> addressTypesFromRaw(std::string_view raw) {
    for (const auto type : {AddressTypes::home, AddressTypes::office, AddressTypes::other}) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

}  // namespace vyn
