#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNTripAlertSeverity.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn {

struct VYNAlertsVO;
class VynCoreVYNAlertsVOCompanion;

// One driving alert of a trip: title and sub-title, severity, kind, icon, start and end (milliseconds since
// 1970), the marker's position in degrees and, for an alert over a stretch, that stretch as an encoded
// polyline. An immutable value object: equal, hashed and printed by its ten fields.
class VynCoreVYNAlertsVO final : public VynCoreBase {
public:
    using Value = const VYNAlertsVO;

    VynCoreVYNAlertsVO(std::optional<std::string> title, std::optional<std::string> subTitle,
                       std::shared_ptr<VynCoreVYNTripAlertSeverity> severity,
                       std::shared_ptr<VynCoreVYNTripAlertType> type, std::optional<std::string> icon,
                       std::optional<std::int64_t> startTime, std::optional<std::int64_t> endTime,
                       std::optional<double> lat, std::optional<double> lon,
                       std::optional<std::string> rangeRoute);
    // A face over the layer's own value.
    explicit VynCoreVYNAlertsVO(std::shared_ptr<const VYNAlertsVO> value);

    std::optional<std::string> title() const;
    std::optional<std::string> subTitle() const;
    std::shared_ptr<VynCoreVYNTripAlertSeverity> severity() const;
    std::shared_ptr<VynCoreVYNTripAlertType> type() const;
    std::optional<std::string> icon() const;
    std::optional<std::int64_t> startTime() const;
    std::optional<std::int64_t> endTime() const;
    std::optional<double> lat() const;
    std::optional<double> lon() const;
    std::optional<std::string> rangeRoute() const;

    std::optional<std::string> component1() const { return title(); }
    std::optional<std::string> component2() const { return subTitle(); }
    std::shared_ptr<VynCoreVYNTripAlertSeverity> component3() const { return severity(); }
    std::shared_ptr<VynCoreVYNTripAlertType> component4() const { return type(); }
    std::optional<std::string> component5() const { return icon(); }
    std::optional<std::int64_t> component6() const { return startTime(); }
    std::optional<std::int64_t> component7() const { return endTime(); }
    std::optional<double> component8() const { return lat(); }
    std::optional<double> component9() const { return lon(); }
    std::optional<std::string> component10() const { return rangeRoute(); }

    // A new alert with the given fields.
    std::shared_ptr<VynCoreVYNAlertsVO> doCopyTitle(
        std::optional<std::string> title, std::optional<std::string> subTitle,
        std::shared_ptr<VynCoreVYNTripAlertSeverity> severity, std::shared_ptr<VynCoreVYNTripAlertType> type,
        std::optional<std::string> icon, std::optional<std::int64_t> startTime,
        std::optional<std::int64_t> endTime, std::optional<double> lat, std::optional<double> lon,
        std::optional<std::string> rangeRoute) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNAlertsVOCompanion> companion();

    const std::shared_ptr<const VYNAlertsVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNAlertsVO> value_;
};

// The class-level singleton of VynCoreVYNAlertsVO; its serializer reads and writes one alert.
class VynCoreVYNAlertsVOCompanion final : public VynCoreSingleton<VynCoreVYNAlertsVOCompanion> {
public:
    explicit VynCoreVYNAlertsVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNAlertsVO>> serializer() const;
};

}  // namespace vyn
