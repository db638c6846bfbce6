/*
 * Makes, parses and prints 16-byte identifiers through libuuid, copying between its raw array type
 * and the array the class stores.
 */
#include "foundation/UUID.hpp"

#include <uuid/uuid.h>

#include <cctype>

namespace vyn {

UUID::UUID() {
    uuid_t raw;
    uuid_generate_random(raw);
    std::copy(std::begin(raw), std::end(raw), bytes_.begin());
}

std::optional<UUID> UUID::fromString(std::string_view text) {
    // uuid_parse wants exactly 36 characters and a terminator; check the shape first so it sees nothing else.
    if (text.size() != 36) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each hyphen follows its group of digits: 8, then 8+1+4 = 13, 13+1+4 = 18 and 18+1+4 =
        // 23.
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return std::nullopt;
        }
    }
    std::string terminated(text);
    uuid_t raw;
    if (uuid_parse(terminated.c_str(), raw) != 0) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 16> bytes{};
    std::copy(std::begin(raw), std::end(raw), bytes.begin());
    return UUID(bytes);
}

std::string UUID::UUIDString() const {
    uuid_t raw;
    std::copy(bytes_.begin(), bytes_.end(), std::begin(raw));
    // Room for 36 characters and the terminator libuuid writes; the returned string leaves the
    // terminator out.
    char text[37];
    uuid_unparse_upper(raw, text);
    return std::string(text, 36);
}

}  // namespace vyn
