/*
 * Connects the phone extension face to its companion, whose JSON serializer is built on first use
 * and then shared. Reading and writing both cross through the VYNLoginPhoneExtensionVO record.
 */
#include "vyncore/VynCoreVYNLoginPhoneExtensionVO.hpp"

#include "login/exported/LoginSerializer.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNLoginPhoneExtensionVOCompanion> VynCoreVYNLoginPhoneExtensionVO::companion() {
    return VynCoreVYNLoginPhoneExtensionVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginPhoneExtensionVO>>
VynCoreVYNLoginPhoneExtensionVOCompanion::serializer() const {
    static const auto instance =
        makeLoginSerializer<VynCoreVYNLoginPhoneExtensionVO, VYNLoginPhoneExtensionVO>();
    return instance;
}

}  // namespace vyn
