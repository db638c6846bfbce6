#pragma once

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The canned-reply reader; its reply type is chosen inside the layer, so the app layer has nothing to call.
class VynCoreVYNMock final : public VynCoreBase {
public:
    VynCoreVYNMock() = default;
};

}  // namespace vyn
