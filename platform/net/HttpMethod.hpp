#pragma once

#include <optional>
#include <string_view>

namespace vyn {

// The methods the HTTP client sends.
enum class HttpMethod { Get, Post, Put, Delete };

// The method's name on the wire: "GET", "POST", "PUT" or "DELETE".
std::string_view rawValue(HttpMethod method);
// The method of a wire name (exact, upper case); nothing for any other text.
std::optional<HttpMethod> httpMethodFromRaw(std::string_view name);

}  // namespace vyn
