#pragma once

#include <memory>

#include "di/DIResult.hpp"
#include "trip/repository/VYNTripRepository.hpp"

namespace vyn {

// Looks a trip repository up in the layer's container. The "database" module binds none, so the lookup gives
// DIError::Kind::notFound; the first call builds the container.
class DIHelper {
public:
    DIResult<std::shared_ptr<VYNTripRepository>> getTripRepository() const;
};

}  // namespace vyn
