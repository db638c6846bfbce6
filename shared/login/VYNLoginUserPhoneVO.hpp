#pragma once

#include <optional>
#include <string>
#include <tuple>
#include "json/JsonField.hpp"

namespace vyn {

// A phone number of the login reply: "number" (full international form) and "prefix" ("+91").
struct VYNLoginUserPhoneVO {
    std::optional<std::string> number;
    std::optional<std::string> prefix;

    static constexpr auto jsonFields() {
        return std::tuple{jsonOptional("number", &VYNLoginUserPhoneVO::number),
                          jsonOptional("prefix", &VYNLoginUserPhoneVO::prefix)};
    }
};

}  // namespace vyn
