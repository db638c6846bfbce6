/*
 * Exports SegmentUtil: the companion sets the client up and hands out instances, and an instance
 * sends events. Instances carry nothing from setup, so any of them can send.
 */
#include "vyncore/VynCoreSegmentUtil.hpp"

#include "analytics/SegmentUtil.hpp"

namespace vyn {

std::shared_ptr<VynCoreSegmentUtilCompanion> VynCoreSegmentUtil::companion() {
    return VynCoreSegmentUtilCompanion::companion();
}

void VynCoreSegmentUtil::sendEventCategory(const std::string& category,
                                           const VynCoreMutableDictionary& data) const {
    // The dictionary behind the wrapper is passed by reference, so the added device, trip and user
    // ids end up in it although the parameter is const.
    SegmentUtil::getInstance().sendEvent(category, *data.storage());
}

void VynCoreSegmentUtilCompanion::setUpSDKContext(const std::optional<AnyValue>& context) const {
    SegmentUtil::setUpSDK(context);
}

std::shared_ptr<VynCoreSegmentUtil> VynCoreSegmentUtilCompanion::getInstance() const {
    return std::make_shared<VynCoreSegmentUtil>();
}

}  // namespace vyn
