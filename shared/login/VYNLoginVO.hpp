#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "json/JsonField.hpp"
#include "login/VYNLoginUserVO.hpp"

namespace vyn {

// The login reply (also the reply of the merchant-user-token validation).
struct VYNLoginVO {
    std::optional<std::int32_t> status;
    std::optional<VYNLoginUserVO> user;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("status", &VYNLoginVO::status),
                          jsonOptional("user", &VYNLoginVO::user)};
    }
};

}  // namespace vyn
