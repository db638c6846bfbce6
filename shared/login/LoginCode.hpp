#pragma once

#include <cstdint>

#include "EnumTable.hpp"

namespace vyn {

// The entry of a login enumeration (VYNLoginUserType, VYNLoginAssociatedIdentity) whose server code is
// `code`; INVALID when no entry carries it, so a code the server adds later never breaks a reply.
template <TabledEnum E>
constexpr E fromInt(std::int32_t code) {
    for (const E entry : values<E>()) {
        if (value(entry) == code) {
            return entry;
        }
    }
    return E::INVALID;
}

}  // namespace vyn
