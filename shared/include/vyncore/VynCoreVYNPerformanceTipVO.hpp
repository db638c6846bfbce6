#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn {

struct VYNPerformanceTipVO;
class VynCoreVYNPerformanceTipVOCompanion;

// One performance tip of the lifetime score: its grade, alert type, title and text (`description_`, since
// `description` is every object's text form). An immutable value object, equal, hashed and printed by value;
// an absent property is std::nullopt or nullptr.
class VynCoreVYNPerformanceTipVO final : public VynCoreBase {
public:
    using Value = const VYNPerformanceTipVO;

    VynCoreVYNPerformanceTipVO(std::shared_ptr<VynCoreVYNScoreCategoryType> category,
                               std::shared_ptr<VynCoreVYNTripAlertType> alertType,
                               std::optional<std::string> title, std::optional<std::string> description);
    // A face over the layer's own value.
    explicit VynCoreVYNPerformanceTipVO(std::shared_ptr<const VYNPerformanceTipVO> value);

    std::shared_ptr<VynCoreVYNScoreCategoryType> category() const;
    std::shared_ptr<VynCoreVYNTripAlertType> alertType() const;
    std::optional<std::string> title() const;
    std::optional<std::string> description_() const;

    std::shared_ptr<VynCoreVYNScoreCategoryType> component1() const { return category(); }
    std::shared_ptr<VynCoreVYNTripAlertType> component2() const { return alertType(); }
    std::optional<std::string> component3() const { return title(); }
    std::optional<std::string> component4() const { return description_(); }

    // A new tip with the given properties.
    std::shared_ptr<VynCoreVYNPerformanceTipVO> doCopyCategory(
        std::shared_ptr<VynCoreVYNScoreCategoryType> category,
        std::shared_ptr<VynCoreVYNTripAlertType> alertType, std::optional<std::string> title,
        std::optional<std::string> description) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNPerformanceTipVOCompanion> companion();

    const std::shared_ptr<const VYNPerformanceTipVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNPerformanceTipVO> value_;
};

// The class-level singleton of VynCoreVYNPerformanceTipVO; its serializer reads and writes one tip.
class VynCoreVYNPerformanceTipVOCompanion final
    : public VynCoreSingleton<VynCoreVYNPerformanceTipVOCompanion> {
public:
    explicit VynCoreVYNPerformanceTipVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNPerformanceTipVO>> serializer() const;
};

}  // namespace vyn
