#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNAlertTypeVO.hpp"
#include "vyncore/VynCoreVYNAlertsVO.hpp"

namespace vyn {

struct VYNTripAlertVO;
class VynCoreVYNTripAlertVOCompanion;

// The trip-alerts reply: the alerts screen's two header texts, the alert types offered as filters, the
// alerts in the server's order and the whole route as an encoded polyline. An absent list differs from an
// empty one. An immutable value object.
class VynCoreVYNTripAlertVO final : public VynCoreBase {
public:
    using Value = const VYNTripAlertVO;
    using AlertTypeList = std::vector<std::shared_ptr<VynCoreVYNAlertTypeVO>>;
    using AlertList = std::vector<std::shared_ptr<VynCoreVYNAlertsVO>>;

    VynCoreVYNTripAlertVO(std::optional<std::string> navHeader, std::optional<std::string> navSubHeader,
                          std::optional<AlertTypeList> alertTypes, std::optional<AlertList> alerts,
                          std::optional<std::string> route);
    // A face over the layer's own value.
    explicit VynCoreVYNTripAlertVO(std::shared_ptr<const VYNTripAlertVO> value);

    std::optional<std::string> navHeader() const;
    std::optional<std::string> navSubHeader() const;
    std::optional<AlertTypeList> alertTypes() const;
    std::optional<AlertList> alerts() const;
    std::optional<std::string> route() const;

    std::optional<std::string> component1() const { return navHeader(); }
    std::optional<std::string> component2() const { return navSubHeader(); }
    std::optional<AlertTypeList> component3() const { return alertTypes(); }
    std::optional<AlertList> component4() const { return alerts(); }
    std::optional<std::string> component5() const { return route(); }

    // A new reply with the given fields.
    std::shared_ptr<VynCoreVYNTripAlertVO> doCopyNavHeader(std::optional<std::string> navHeader,
                                                           std::optional<std::string> navSubHeader,
                                                           std::optional<AlertTypeList> alertTypes,
                                                           std::optional<AlertList> alerts,
                                                           std::optional<std::string> route) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNTripAlertVOCompanion> companion();

    const std::shared_ptr<const VYNTripAlertVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNTripAlertVO> value_;
};

// The class-level singleton of VynCoreVYNTripAlertVO; its serializer reads and writes a whole reply.
class VynCoreVYNTripAlertVOCompanion final : public VynCoreSingleton<VynCoreVYNTripAlertVOCompanion> {
public:
    explicit VynCoreVYNTripAlertVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripAlertVO>> serializer() const;
};

}  // namespace vyn
