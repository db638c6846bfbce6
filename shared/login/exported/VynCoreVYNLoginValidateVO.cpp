/*
 * Answers the exported validation reply's two typed questions by converting it to the internal
 * value, asking that, and returning the answer as a face. The companion builds one JSON serializer
 * on first use and shares it.
 */
#include "vyncore/VynCoreVYNLoginValidateVO.hpp"

#include "login/exported/LoginSerializer.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNLoginUserType> VynCoreVYNLoginValidateVO::userStatusType() const {
    return faceOf(internalOf(*this).userStatusType());
}

std::shared_ptr<VynCoreVYNLoginAssociatedIdentity> VynCoreVYNLoginValidateVO::associationCodeType() const {
    return faceOf(internalOf(*this).associationCodeType());
}

std::shared_ptr<VynCoreVYNLoginValidateVOCompanion> VynCoreVYNLoginValidateVO::companion() {
    return VynCoreVYNLoginValidateVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginValidateVO>>
VynCoreVYNLoginValidateVOCompanion::serializer() const {
    static const auto instance = makeLoginSerializer<VynCoreVYNLoginValidateVO, VYNLoginValidateVO>();
    return instance;
}

}  // namespace vyn
