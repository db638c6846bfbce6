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
#include "vyncore/VynCoreVYNVehicleType.hpp"

namespace vyn {

struct VYNVehicleTypeVO;
class VynCoreVYNVehicleTypeVOCompanion;

// One vehicle type the user may choose: the title shown and the kind of car it stands for. An immutable
// value object.
class VynCoreVYNVehicleTypeVO final : public VynCoreBase {
public:
    using Value = const VYNVehicleTypeVO;

    VynCoreVYNVehicleTypeVO(std::optional<std::string> title,
                            std::shared_ptr<VynCoreVYNVehicleType> vehicleType);
    // A face over the layer's own value.
    explicit VynCoreVYNVehicleTypeVO(std::shared_ptr<const VYNVehicleTypeVO> value);

    std::optional<std::string> title() const;
    std::shared_ptr<VynCoreVYNVehicleType> vehicleType() const;

    std::optional<std::string> component1() const { return title(); }
    std::shared_ptr<VynCoreVYNVehicleType> component2() const { return vehicleType(); }

    // A new choice with the given fields.
    std::shared_ptr<VynCoreVYNVehicleTypeVO> doCopyTitle(
        std::optional<std::string> title, std::shared_ptr<VynCoreVYNVehicleType> vehicleType) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNVehicleTypeVOCompanion> companion();

    const std::shared_ptr<const VYNVehicleTypeVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNVehicleTypeVO> value_;
};

// The class-level singleton of VynCoreVYNVehicleTypeVO; its serializer reads and writes one value.
class VynCoreVYNVehicleTypeVOCompanion final : public VynCoreSingleton<VynCoreVYNVehicleTypeVOCompanion> {
public:
    explicit VynCoreVYNVehicleTypeVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNVehicleTypeVO>> serializer() const;
};

}  // namespace vyn
