#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vyncore/VynCoreBase.hpp"
#include "vyncore/VynCoreJsonSerializer.hpp"
#include "vyncore/VynCoreSingleton.hpp"
#include "vyncore/VynCoreVYNScoreCategoryType.hpp"

namespace vyn {

struct VYNTripRankScaleVO;
class VynCoreVYNTripRankScaleVOCompanion;

// One band of the last trip's score scale: from `low` to `high`, graded `category`. An immutable value
// object, equal, hashed and printed by value ("VYNTripRankScaleVO(low=0, high=20, category=BAD)"); an absent
// property is std::nullopt or nullptr.
class VynCoreVYNTripRankScaleVO final : public VynCoreBase {
public:
    using Value = const VYNTripRankScaleVO;

    VynCoreVYNTripRankScaleVO(std::optional<std::int32_t> low, std::optional<std::int32_t> high,
                              std::shared_ptr<VynCoreVYNScoreCategoryType> category);
    // A face over the layer's own value.
    explicit VynCoreVYNTripRankScaleVO(std::shared_ptr<const VYNTripRankScaleVO> value);

    std::optional<std::int32_t> low() const;
    std::optional<std::int32_t> high() const;
    std::shared_ptr<VynCoreVYNScoreCategoryType> category() const;

    std::optional<std::int32_t> component1() const { return low(); }
    std::optional<std::int32_t> component2() const { return high(); }
    std::shared_ptr<VynCoreVYNScoreCategoryType> component3() const { return category(); }

    // A new band with the given properties.
    std::shared_ptr<VynCoreVYNTripRankScaleVO> doCopyLow(
        std::optional<std::int32_t> low, std::optional<std::int32_t> high,
        std::shared_ptr<VynCoreVYNScoreCategoryType> category) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNTripRankScaleVOCompanion> companion();

    const std::shared_ptr<const VYNTripRankScaleVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNTripRankScaleVO> value_;
};

// The class-level singleton of VynCoreVYNTripRankScaleVO; its serializer reads and writes one band.
class VynCoreVYNTripRankScaleVOCompanion final : public VynCoreSingleton<VynCoreVYNTripRankScaleVOCompanion> {
public:
    explicit VynCoreVYNTripRankScaleVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNTripRankScaleVO>> serializer() const;
};

}  // namespace vyn
