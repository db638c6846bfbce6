/*
 * Supplies parameter key names as methods of a companion object, reached through the static
 * accessor of a stateless holder.
 */
#pragma once

#include <memory>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreSegmentUtilSegmentsParamsCompanion;

// The keys the wrapper adds to every event.
class VynCoreSegmentUtilSegmentsParams final : public VynCoreBase {
public:
    VynCoreSegmentUtilSegmentsParams() = default;
    static std::shared_ptr<VynCoreSegmentUtilSegmentsParamsCompanion> companion();
};

class VynCoreSegmentUtilSegmentsParamsCompanion final
    : public VynCoreSingleton<VynCoreSegmentUtilSegmentsParamsCompanion> {
public:
    // "deviceId"
    std::string DEVICE_ID() const;
    // "phoneNumber"
    std::string PHONE_NUMBER() const;
    // "tripId"
    std::string TRIP_ID() const;
    // "userId"
    std::string USER_ID() const;

    // Public, but a caller must supply a Token to construct one; companion() is the way to obtain
    // the object.
    explicit VynCoreSegmentUtilSegmentsParamsCompanion(Token) {}
};

}  // namespace vyn
