#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/AnyValue.hpp"
#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreMutableDictionary.hpp"
#include "vyncore/VynCoreSingleton.hpp"

namespace vyn {

class VynCoreSegmentUtilCompanion;

// Carries the app layer's diagnostic events to the analytics service.
class VynCoreSegmentUtil final : public VynCoreBase {
public:
    VynCoreSegmentUtil() = default;
    static std::shared_ptr<VynCoreSegmentUtilCompanion> companion();

    // Adds "deviceId", "tripId" and "userId" to `data` (the caller sees them) and sends it as a track event
    // named `category`. Without a set-up analytics client only the debug line is written.
    void sendEventCategory(const std::string& category, const VynCoreMutableDictionary& data) const;
};

class VynCoreSegmentUtilCompanion final : public VynCoreSingleton<VynCoreSegmentUtilCompanion> {
public:
    // Sets up the analytics client (repeated at every call); nothing when no write key is configured.
    void setUpSDKContext(const std::optional<AnyValue>& context) const;
    // A new instance at every call.
    std::shared_ptr<VynCoreSegmentUtil> getInstance() const;

    explicit VynCoreSegmentUtilCompanion(Token) {}
};

}  // namespace vyn
