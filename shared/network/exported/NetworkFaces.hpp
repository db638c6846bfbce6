#pragma once

#include <memory>

#include "network/endpoint/VYNEndPoint.hpp"
#include "network/environment/VYNEnvironment.hpp"
#include "network/error/VYNError.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"
#include "vyncore/VynCoreVYNEnvironment.hpp"
#include "vyncore/VynCoreVYNError.hpp"

namespace vyn {

// Crossings between the exported faces and the layer's own types, for the exported view models.
std::shared_ptr<VynCoreVYNError> faceOf(const VYNError& error);
VYNError internalOf(const VynCoreVYNError& error);
VYNEnvironment internalOf(const VynCoreVYNEnvironment& environment);
VYNEndPoint internalOf(const VynCoreVYNEndPoint& endPoint);

}  // namespace vyn
