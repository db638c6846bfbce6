/*
 * Exposes the two SDK version numbers through a companion object, reading them from
 * Constants::CONFIG at each call so that no second copy has to be kept in step.
 */
#include "vyncore/VynCoreConstantsCONFIG.hpp"

#include "Constants.hpp"

namespace vyn {

std::shared_ptr<VynCoreConstantsCONFIGCompanion> VynCoreConstantsCONFIG::companion() {
    return VynCoreConstantsCONFIGCompanion::companion();
}

std::int32_t VynCoreConstantsCONFIGCompanion::ANDROID_SDK_VERSION() const {
    return Constants::CONFIG::ANDROID_SDK_VERSION;
}

std::int32_t VynCoreConstantsCONFIGCompanion::IOS_SDK_VERSION() const {
    return Constants::CONFIG::IOS_SDK_VERSION;
}

}  // namespace vyn
