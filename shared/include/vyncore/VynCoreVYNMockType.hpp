#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"

namespace vyn {

// Chooses an endpoint's canned reply text.
class VynCoreVYNMockType final : public VynCoreBase {
public:
    explicit VynCoreVYNMockType(std::shared_ptr<VynCoreVYNEndPoint> endPoint)
        : endPoint_(std::move(endPoint)) {}

    const std::shared_ptr<VynCoreVYNEndPoint>& endPoint() const { return endPoint_; }
    // The canned text of the endpoint; the empty text for an endpoint without one.
    std::string json() const;

private:
    std::shared_ptr<VynCoreVYNEndPoint> endPoint_;
};

}  // namespace vyn
