#pragma once

#include <cstdint>

#include "EnumTable.hpp"

namespace vyn {

// Whether the server knows an account for a login id, as the validation reply codes it.
enum class VYNLoginUserType { INVALID, NEW, EXISTING };

template <>
struct EnumTraits<VYNLoginUserType> {
    static constexpr std::array<EnumEntry<VYNLoginUserType>, 3> entries = {{
        {VYNLoginUserType::INVALID, "INVALID", "INVALID"},
        {VYNLoginUserType::NEW, "NEW", "NEW"},
        {VYNLoginUserType::EXISTING, "EXISTING", "EXISTING"},
    }};
};

// The server's code of the entry: -1, 1 or 2.
constexpr std::int32_t value(VYNLoginUserType type) {
    switch (type) {
        case VYNLoginUserType::NEW:
            return 1;
        case VYNLoginUserType::EXISTING:
            return 2;
        case VYNLoginUserType::INVALID:
            break;
    }
    return -1;
}

}  // namespace vyn
