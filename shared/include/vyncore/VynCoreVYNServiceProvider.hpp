#pragma once

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The service provider of one request; its submitter's reply type is chosen inside the layer, so the app
// layer has nothing to call.
class VynCoreVYNServiceProvider final : public VynCoreBase {
public:
    VynCoreVYNServiceProvider() = default;
};

}  // namespace vyn
