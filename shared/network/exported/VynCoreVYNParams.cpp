/*
 * Exposes the internal parameter dictionary through the companion, converting it to the host's
 * dictionary type on each call.
 */
#include "vyncore/VynCoreVYNParams.hpp"

#include "network/params/VYNParams.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNParamsCompanion> VynCoreVYNParams::companion() {
    return VynCoreVYNParamsCompanion::companion();
}

NotificationValue::Dictionary VynCoreVYNParamsCompanion::paramDict() const {
    return dictionaryOf(VYNParams::paramDict());
}

}  // namespace vyn
