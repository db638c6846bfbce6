#pragma once

#include <string>

namespace vyn {

// A server environment: its base URL.
class VynCoreVYNBaseEnvironment {
public:
    virtual ~VynCoreVYNBaseEnvironment() = default;
    virtual std::string url() const = 0;
};

}  // namespace vyn
