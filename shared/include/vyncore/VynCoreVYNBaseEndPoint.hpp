#pragma once

#include <memory>
#include <string>

namespace vyn {

class VynCoreVYNHttpMethod;

// An endpoint: its path and its method.
class VynCoreVYNBaseEndPoint {
public:
    virtual ~VynCoreVYNBaseEndPoint() = default;
    virtual std::string urlData(const std::string& data = {}) const = 0;
    virtual std::shared_ptr<VynCoreVYNHttpMethod> zHttpMethod() const = 0;
};

}  // namespace vyn
