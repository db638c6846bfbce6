#pragma once

#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"

namespace vyn {

// The analytics write keys per platform. A value object; its text form leaves the keys out.
class VynCoreSegmentsWriteKey final : public VynCoreBase {
public:
    VynCoreSegmentsWriteKey(std::optional<std::string> android, std::optional<std::string> ios)
        : android_(std::move(android)), ios_(std::move(ios)) {}

    const std::optional<std::string>& android() const { return android_; }
    const std::optional<std::string>& ios() const { return ios_; }
    const std::optional<std::string>& component1() const { return android_; }
    const std::optional<std::string>& component2() const { return ios_; }
    // The key of this build's platform (ios); the empty text when it is absent.
    std::string keyForPlatform() const;
    std::shared_ptr<VynCoreSegmentsWriteKey> doCopyAndroid(std::optional<std::string> android,
                                                           std::optional<std::string> ios) const {
        return std::make_shared<VynCoreSegmentsWriteKey>(std::move(android), std::move(ios));
    }

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

private:
    std::optional<std::string> android_;
    std::optional<std::string> ios_;
};

}  // namespace vyn
