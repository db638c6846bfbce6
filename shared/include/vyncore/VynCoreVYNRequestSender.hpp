#pragma once

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The sender of one request; its calls are chosen inside the layer, so the app layer has nothing to call.
class VynCoreVYNRequestSender final : public VynCoreBase {
public:
    VynCoreVYNRequestSender() = default;
};

}  // namespace vyn
