#pragma once

#include <array>
#include <string_view>

namespace vyn {

// The layer's own names for the HTTP methods. The entry name ("ZGET") is what the host sees in the
// "KLP_API_RESPONSE" notification; `httpMethod` is what goes on the wire.
enum class VYNHttpMethod { ZGET, ZPOST, ZPUT, ZDELETE };

inline constexpr std::array<VYNHttpMethod, 4> kAllHttpMethods = {VYNHttpMethod::ZGET, VYNHttpMethod::ZPOST,
                                                                 VYNHttpMethod::ZPUT, VYNHttpMethod::ZDELETE};

std::string_view name(VYNHttpMethod method);
// "GET", "POST", "PUT" or "DELETE".
std::string_view httpMethod(VYNHttpMethod method);

}  // namespace vyn
