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

struct VYNGeoFence;
class VynCoreVYNGeoFenceCompanion;

// One saved place of the settings reply: home or work, latitude and longitude in degrees, and its address.
// An immutable value object.
class VynCoreVYNGeoFence final : public VynCoreBase {
public:
    using Value = const VYNGeoFence;

    VynCoreVYNGeoFence(std::shared_ptr<VynCoreZAddressType> label, std::optional<double> lat,
                       std::optional<double> lng, std::optional<std::string> address);
    // A face over the layer's own value.
    explicit VynCoreVYNGeoFence(std::shared_ptr<const VYNGeoFence> value);

    std::shared_ptr<VynCoreZAddressType> label() const;
    std::optional<double> lat() const;
    std::optional<double> lng() const;
    std::optional<std::string> address() const;

    std::shared_ptr<VynCoreZAddressType> component1() const { return label(); }
    std::optional<double> component2() const { return lat(); }
    std::optional<double> component3() const { return lng(); }
    std::optional<std::string> component4() const { return address(); }

    // A new place with the given fields.
    std::shared_ptr<VynCoreVYNGeoFence> doCopyLabel(std::shared_ptr<VynCoreZAddressType> label,
                                                    std::optional<double> lat, std::optional<double> lng,
                                                    std::optional<std::string> address) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNGeoFenceCompanion> companion();

    const std::shared_ptr<const VYNGeoFence>& value() const { return value_; }

private:
    std::shared_ptr<const VYNGeoFence> value_;
};

// The class-level singleton of VynCoreVYNGeoFence; its serializer reads and writes one value.
class VynCoreVYNGeoFenceCompanion final : public VynCoreSingleton<VynCoreVYNGeoFenceCompanion> {
public:
    explicit VynCoreVYNGeoFenceCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNGeoFence>> serializer() const;
};

}  // namespace vyn
