/*
 * Exports the entry names of a diagnostic event through a companion object. Each call copies the
 * SegmentUtil constant into a new string, so TAG() gives "tag" and the spelling is kept in one
 * place, shared with the code that builds the event map.
 */
#include "vyncore/VynCoreSegmentUtilSegmentKey.hpp"

#include "analytics/SegmentUtil.hpp"

namespace vyn {

std::shared_ptr<VynCoreSegmentUtilSegmentKeyCompanion> VynCoreSegmentUtilSegmentKey::companion() {
    return VynCoreSegmentUtilSegmentKeyCompanion::companion();
}

std::string VynCoreSegmentUtilSegmentKeyCompanion::TAG() const {
    return std::string(SegmentUtil::SegmentKey::TAG);
}

std::string VynCoreSegmentUtilSegmentKeyCompanion::TIMESTAMP() const {
    return std::string(SegmentUtil::SegmentKey::TIMESTAMP);
}

std::string VynCoreSegmentUtilSegmentKeyCompanion::MESSAGE() const {
    return std::string(SegmentUtil::SegmentKey::MESSAGE);
}

}  // namespace vyn
