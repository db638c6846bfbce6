#pragma once

#include <string>

#include "foundation/URL.hpp"

namespace vyn {

// A cookie a web view sends to the sites it matches: hosts equal to `domain` or below it (a leading dot
// is ignored) and paths under `path`; a secure cookie only over https. A value.
struct HTTPCookie {
    std::string name;
    std::string value;
    std::string domain;
    std::string path = "/";
    bool isSecure = false;

    bool matches(const URL& url) const;
    bool operator==(const HTTPCookie&) const = default;
};

}  // namespace vyn
