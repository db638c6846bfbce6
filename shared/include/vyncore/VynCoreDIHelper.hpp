#pragma once

#include <memory>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreVYNTripRepository.hpp"

namespace vyn {

// Looks a trip repository up in the layer's container. The container binds none, so the lookup logs that it
// found nothing and gives nullptr. The first call builds the container. Main thread only.
class VynCoreDIHelper final : public VynCoreBase {
public:
    VynCoreDIHelper() = default;

    std::shared_ptr<VynCoreVYNTripRepository> getTripRepository() const;
};

}  // namespace vyn
