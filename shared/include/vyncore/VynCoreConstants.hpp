#pragma once

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// Holder of the constant groups VynCoreConstantsCONFIG and VynCoreConstantsDB.
class VynCoreConstants final : public VynCoreBase {
public:
    VynCoreConstants() = default;
};

}  // namespace vyn
