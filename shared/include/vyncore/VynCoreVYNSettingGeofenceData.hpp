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
#include "vyncore/VynCoreZAddressType.hpp"

namespace vyn {

struct VYNSettingGeofenceData;
class VynCoreVYNSettingGeofenceDataCompanion;

// One place to save with a settings update: latitude and longitude in degrees, address, and home or work
// last (the order its keys are written in). An immutable value object.
class VynCoreVYNSettingGeofenceData final : public VynCoreBase {
public:
    using Value = const VYNSettingGeofenceData;

    VynCoreVYNSettingGeofenceData(std::optional<double> lat, std::optional<double> lng,
                                  std::optional<std::string> address,
                                  std::shared_ptr<VynCoreZAddressType> label);
    // A face over the layer's own value.
    explicit VynCoreVYNSettingGeofenceData(std::shared_ptr<const VYNSettingGeofenceData> value);

    std::optional<double> lat() const;
    std::optional<double> lng() const;
    std::optional<std::string> address() const;
    std::shared_ptr<VynCoreZAddressType> label() const;

    std::optional<double> component1() const { return lat(); }
    std::optional<double> component2() const { return lng(); }
    std::optional<std::string> component3() const { return address(); }
    std::shared_ptr<VynCoreZAddressType> component4() const { return label(); }

    // A new place with the given fields.
    std::shared_ptr<VynCoreVYNSettingGeofenceData> doCopyLat(
        std::optional<double> lat, std::optional<double> lng, std::optional<std::string> address,
        std::shared_ptr<VynCoreZAddressType> label) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNSettingGeofenceDataCompanion> companion();

    const std::shared_ptr<const VYNSettingGeofenceData>& value() const { return value_; }

private:
    std::shared_ptr<const VYNSettingGeofenceData> value_;
};

// The class-level singleton of VynCoreVYNSettingGeofenceData; its serializer reads and writes one value.
class VynCoreVYNSettingGeofenceDataCompanion final
    : public VynCoreSingleton<VynCoreVYNSettingGeofenceDataCompanion> {
public:
    explicit VynCoreVYNSettingGeofenceDataCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNSettingGeofenceData>> serializer() const;
};

}  // namespace vyn
