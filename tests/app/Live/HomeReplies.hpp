#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "corelocation/LocationDevice.hpp"
#include "coremotion/MotionDevice.hpp"
#include "uikit/UIImage.hpp"
#include "vyncore/VynCoreVYNEndPoint.hpp"
#include "vyncore/VynCoreVYNHomeVO.hpp"
#include "vyncore/VynCoreVYNMockType.hpp"

namespace vyn::test {

// The shared layer's canned home reply, as the server would send it.
inline std::string cannedHomeReply() {
    return VynCoreVYNMockType(VynCoreVYNEndPoint::home()).json();
}

inline std::shared_ptr<VynCoreVYNHomeVO> homeReply(const std::string& json) {
    return VynCoreVYNHomeVO::companion()->serializer()->decode(json);
}

inline void setPermissions(CLAuthorizationStatus location, CMAuthorizationStatus motion) {
    LocationDevice::shared().setAuthorizationStatus(location);
    MotionDevice::shared().setAuthorizationStatus(motion);
}

inline void grantPermissions() {
    setPermissions(CLAuthorizationStatus::authorizedAlways, CMAuthorizationStatus::authorized);
}

// The file an image of the resource bundle was read from: each read makes a new image of the same file.
inline std::optional<std::filesystem::path> imageFile(const std::shared_ptr<UIImage>& image) {
    return image ? image->vectorSource() : std::nullopt;
}

}  // namespace vyn::test
