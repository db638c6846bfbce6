#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNTripAlertType.hpp"

namespace vyn {

struct VYNAlertOverviewVO;
class VynCoreVYNAlertOverviewVOCompanion;

// How many alerts of one type the last trip had: its display `name`, the `count` (0 when the server gave
// none) and the `alertType`; `category` is the server's text, not a score category. An immutable value
// object, equal, hashed and printed by value; an absent property is std::nullopt or nullptr.
class VynCoreVYNAlertOverviewVO final : public VynCoreBase {
public:
    using Value = const VYNAlertOverviewVO;

    VynCoreVYNAlertOverviewVO(std::optional<std::string> name, std::optional<std::string> category,
                              std::int32_t count, std::shared_ptr<VynCoreVYNTripAlertType> alertType);
    // A face over the layer's own value.
    explicit VynCoreVYNAlertOverviewVO(std::shared_ptr<const VYNAlertOverviewVO> value);

    std::optional<std::string> name() const;
    std::optional<std::string> category() const;
    std::int32_t count() const;
    std::shared_ptr<VynCoreVYNTripAlertType> alertType() const;

    std::optional<std::string> component1() const { return name(); }
    std::optional<std::string> component2() const { return category(); }
    std::int32_t component3() const { return count(); }
    std::shared_ptr<VynCoreVYNTripAlertType> component4() const { return alertType(); }

    // A new entry with the given properties.
    std::shared_ptr<VynCoreVYNAlertOverviewVO> doCopyName(
        std::optional<std::string> name, std::optional<std::string> category, std::int32_t count,
        std::shared_ptr<VynCoreVYNTripAlertType> alertType) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNAlertOverviewVOCompanion> companion();

    const std::shared_ptr<const VYNAlertOverviewVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNAlertOverviewVO> value_;
};

// The class-level singleton of VynCoreVYNAlertOverviewVO; its serializer reads and writes one entry.
class VynCoreVYNAlertOverviewVOCompanion final : public VynCoreSingleton<VynCoreVYNAlertOverviewVOCompanion> {
public:
    explicit VynCoreVYNAlertOverviewVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNAlertOverviewVO>> serializer() const;
};

}  // namespace vyn
