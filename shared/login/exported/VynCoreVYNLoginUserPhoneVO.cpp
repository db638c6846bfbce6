/*
 * Connects the user phone face to its companion, whose JSON serializer is created once and reused,
 * converting through the VYNLoginUserPhoneVO record on the way.
 */
#include "vyncore/VynCoreVYNLoginUserPhoneVO.hpp"

#include "login/exported/LoginSerializer.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNLoginUserPhoneVOCompanion> VynCoreVYNLoginUserPhoneVO::companion() {
    return VynCoreVYNLoginUserPhoneVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginUserPhoneVO>>
VynCoreVYNLoginUserPhoneVOCompanion::serializer() const {
    static const auto instance = makeLoginSerializer<VynCoreVYNLoginUserPhoneVO, VYNLoginUserPhoneVO>();
    return instance;
}

}  // namespace vyn
