#pragma once

#include <cstdint>

#include "EnumTable.hpp"

namespace vyn {

// What kind of identifier a login id is. It decides whether a login id goes to the server as a phone number
// or as an e-mail address.
enum class VYNLoginAssociatedIdentity { INVALID, PHONE, EMAIL };

template <>
struct EnumTraits<VYNLoginAssociatedIdentity> {
    static constexpr std::array<EnumEntry<VYNLoginAssociatedIdentity>, 3> entries = {{
        {VYNLoginAssociatedIdentity::INVALID, "INVALID", "INVALID"},
        {VYNLoginAssociatedIdentity::PHONE, "PHONE", "PHONE"},
        {VYNLoginAssociatedIdentity::EMAIL, "EMAIL", "EMAIL"},
    }};
};

// The server's code of the entry: -1, 1 or 2.
constexpr std::int32_t value(VYNLoginAssociatedIdentity identity) {
    switch (identity) {
        case VYNLoginAssociatedIdentity::PHONE:
            return 1;
        case VYNLoginAssociatedIdentity::EMAIL:
            return 2;
        case VYNLoginAssociatedIdentity::INVALID:
            break;
    }
    return -1;
}

}  // namespace vyn
