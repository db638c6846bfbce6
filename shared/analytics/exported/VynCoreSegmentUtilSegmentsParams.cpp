/*
 * Exports the names of the identifying event fields, each copied from its SegmentUtil constant at
 * the call, so that readers of an event use the same spelling as sendEvent.
 */
#include "vyncore/VynCoreSegmentUtilSegmentsParams.hpp"

#include "analytics/SegmentUtil.hpp"

namespace vyn {

std::shared_ptr<VynCoreSegmentUtilSegmentsParamsCompanion> VynCoreSegmentUtilSegmentsParams::companion() {
    return VynCoreSegmentUtilSegmentsParamsCompanion::companion();
}

std::string VynCoreSegmentUtilSegmentsParamsCompanion::DEVICE_ID() const {
    return std::string(SegmentUtil::SegmentsParams::DEVICE_ID);
}

// Unlike the other three names, this one is not filled in by SegmentUtil::sendEvent; an event has
// it only if the caller sets it.
std::string VynCoreSegmentUtilSegmentsParamsCompanion::PHONE_NUMBER() const {
    return std::string(SegmentUtil::SegmentsParams::PHONE_NUMBER);
}

std::string VynCoreSegmentUtilSegmentsParamsCompanion::TRIP_ID() const {
    return std::string(SegmentUtil::SegmentsParams::TRIP_ID);
}

std::string VynCoreSegmentUtilSegmentsParamsCompanion::USER_ID() const {
    return std::string(SegmentUtil::SegmentsParams::USER_ID);
}

}  // namespace vyn
