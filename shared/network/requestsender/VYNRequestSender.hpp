#pragma once

#include <string_view>

#include "network/serviceprovider/VYNServiceProvider.hpp"

namespace vyn {

// Made anew for every call, with its own service provider and HTTP client.
struct VYNRequestSender {
    // The server error code that means the login has expired.
    static constexpr std::string_view authExpiredCode = VYNServiceProvider::kAuthExpiredCode;

    VYNServiceProvider serviceProvider;
};

}  // namespace vyn
