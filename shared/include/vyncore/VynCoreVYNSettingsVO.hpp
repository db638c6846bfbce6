#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNGeoFence.hpp"
#include "vyncore/VynCoreVYNVehicleType.hpp"
#include "vyncore/VynCoreVYNVehicleTypeVO.hpp"

namespace vyn {

struct VYNSettingsVO;
class VynCoreVYNSettingsVOCompanion;

// The user's settings as the server returns them: the vehicle types to choose from, the user's kind of car,
// its brand and make, and the saved places. An absent list differs from an empty one. An immutable value
// object.
class VynCoreVYNSettingsVO final : public VynCoreBase {
public:
    using Value = const VYNSettingsVO;

    VynCoreVYNSettingsVO(std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> vehicleTypes,
                         std::shared_ptr<VynCoreVYNVehicleType> userVehicleType,
                         std::optional<std::string> userVehicleBrandAndMake,
                         std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> userGeoFences);
    // A face over the layer's own value.
    explicit VynCoreVYNSettingsVO(std::shared_ptr<const VYNSettingsVO> value);

    std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> vehicleTypes() const;
    std::shared_ptr<VynCoreVYNVehicleType> userVehicleType() const;
    std::optional<std::string> userVehicleBrandAndMake() const;
    std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> userGeoFences() const;

    std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> component1() const {
        return vehicleTypes();
    }
    std::shared_ptr<VynCoreVYNVehicleType> component2() const { return userVehicleType(); }
    std::optional<std::string> component3() const { return userVehicleBrandAndMake(); }
    std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> component4() const {
        return userGeoFences();
    }

    // New settings with the given fields.
    std::shared_ptr<VynCoreVYNSettingsVO> doCopyVehicleTypes(
        std::optional<std::vector<std::shared_ptr<VynCoreVYNVehicleTypeVO>>> vehicleTypes,
        std::shared_ptr<VynCoreVYNVehicleType> userVehicleType,
        std::optional<std::string> userVehicleBrandAndMake,
        std::optional<std::vector<std::shared_ptr<VynCoreVYNGeoFence>>> userGeoFences) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNSettingsVOCompanion> companion();

    const std::shared_ptr<const VYNSettingsVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNSettingsVO> value_;
};

// The class-level singleton of VynCoreVYNSettingsVO; its serializer reads and writes one value.
class VynCoreVYNSettingsVOCompanion final : public VynCoreSingleton<VynCoreVYNSettingsVOCompanion> {
public:
    explicit VynCoreVYNSettingsVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNSettingsVO>> serializer() const;
};

}  // namespace vyn
