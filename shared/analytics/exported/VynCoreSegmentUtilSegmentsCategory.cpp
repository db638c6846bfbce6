/*
 * Exports the event category name, copied at each call from the SegmentUtil constant, so LOG()
 * gives "log".
 */
#include "vyncore/VynCoreSegmentUtilSegmentsCategory.hpp"

#include "analytics/SegmentUtil.hpp"

namespace vyn {

std::shared_ptr<VynCoreSegmentUtilSegmentsCategoryCompanion> VynCoreSegmentUtilSegmentsCategory::companion() {
    return VynCoreSegmentUtilSegmentsCategoryCompanion::companion();
}

std::string VynCoreSegmentUtilSegmentsCategoryCompanion::LOG() const {
    return std::string(SegmentUtil::SegmentsCategory::LOG);
}

}  // namespace vyn
