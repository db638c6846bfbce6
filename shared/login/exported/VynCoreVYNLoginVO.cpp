/*
 * Gives the exported login value its companion and one JSON serializer, which is built on the
 * first call and shared afterwards.
 */
#include "vyncore/VynCoreVYNLoginVO.hpp"

#include "login/exported/LoginSerializer.hpp"

namespace vyn {

std::shared_ptr<VynCoreVYNLoginVOCompanion> VynCoreVYNLoginVO::companion() {
    return VynCoreVYNLoginVOCompanion::companion();
}

std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLoginVO>> VynCoreVYNLoginVOCompanion::serializer() const {
    static const auto instance = makeLoginSerializer<VynCoreVYNLoginVO, VYNLoginVO>();
    return instance;
}

}  // namespace vyn
