#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn {

struct VYNAlertTypeVO;
class VynCoreVYNAlertTypeVOCompanion;

// One alert type a trip offers as a filter: title, icon, the kind it selects and whether it starts applied.
// An immutable value object: equal when all four fields are (an empty title differs from none, an absent
// isDefault from false), which is what the filter toggle compares.
class VynCoreVYNAlertTypeVO final : public VynCoreBase {
public:
    using Value = const VYNAlertTypeVO;

    VynCoreVYNAlertTypeVO(std::optional<std::string> title, std::optional<std::string> icon,
                          std::shared_ptr<VynCoreVYNTripAlertType> type, std::optional<bool> isDefault);
    // A face over the layer's own value.
    explicit VynCoreVYNAlertTypeVO(std::shared_ptr<const VYNAlertTypeVO> value);

    std::optional<std::string> title() const;
    std::optional<std::string> icon() const;
    std::shared_ptr<VynCoreVYNTripAlertType> type() const;
    std::optional<bool> isDefault() const;

    std::optional<std::string> component1() const { return title(); }
    std::optional<std::string> component2() const { return icon(); }
    std::shared_ptr<VynCoreVYNTripAlertType> component3() const { return type(); }
    std::optional<bool> component4() const { return isDefault(); }

    // A new filter type with the given fields.
    std::shared_ptr<VynCoreVYNAlertTypeVO> doCopyTitle(std::optional<std::string> title,
                                                       std::optional<std::string> icon,
                                                       std::shared_ptr<VynCoreVYNTripAlertType> type,
                                                       std::optional<bool> isDefault) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNAlertTypeVOCompanion> companion();

    const std::shared_ptr<const VYNAlertTypeVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNAlertTypeVO> value_;
};

// The class-level singleton of VynCoreVYNAlertTypeVO; its serializer reads and writes one filter type.
class VynCoreVYNAlertTypeVOCompanion final : public VynCoreSingleton<VynCoreVYNAlertTypeVOCompanion> {
public:
    explicit VynCoreVYNAlertTypeVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNAlertTypeVO>> serializer() const;
};

}  // namespace vyn
