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
#include "vyncore/VynCoreVYNPerformanceTipVO.hpp"

namespace vyn {

struct VYNLifetimeScoreVO;
class VynCoreVYNLifetimeScoreVOCompanion;

// The lifetime block of the home reply: lifetime and weekly scores, their texts, the distance and trip count
// as display texts, and the performance tips in the order received. An immutable value object, equal, hashed
// and printed by value; an absent property is std::nullopt.
class VynCoreVYNLifetimeScoreVO final : public VynCoreBase {
public:
    using Value = const VYNLifetimeScoreVO;
    using Tips = std::optional<std::vector<std::shared_ptr<VynCoreVYNPerformanceTipVO>>>;

    VynCoreVYNLifetimeScoreVO(std::optional<std::int32_t> score, std::optional<std::string> scoreSubtitle,
                              std::optional<std::string> disclaimer, std::optional<std::string> title,
                              std::optional<std::int32_t> weekScore, std::optional<std::string> kms,
                              std::optional<std::string> trips, const Tips& performanceTips);
    // A face over the layer's own value.
    explicit VynCoreVYNLifetimeScoreVO(std::shared_ptr<const VYNLifetimeScoreVO> value);

    std::optional<std::int32_t> score() const;
    std::optional<std::string> scoreSubtitle() const;
    std::optional<std::string> disclaimer() const;
    std::optional<std::string> title() const;
    std::optional<std::int32_t> weekScore() const;
    std::optional<std::string> kms() const;
    std::optional<std::string> trips() const;
    // New faces over this block's tips at every read.
    Tips performanceTips() const;

    std::optional<std::int32_t> component1() const { return score(); }
    std::optional<std::string> component2() const { return scoreSubtitle(); }
    std::optional<std::string> component3() const { return disclaimer(); }
    std::optional<std::string> component4() const { return title(); }
    std::optional<std::int32_t> component5() const { return weekScore(); }
    std::optional<std::string> component6() const { return kms(); }
    std::optional<std::string> component7() const { return trips(); }
    Tips component8() const { return performanceTips(); }

    // A new block with the given properties.
    std::shared_ptr<VynCoreVYNLifetimeScoreVO> doCopyScore(
        std::optional<std::int32_t> score, std::optional<std::string> scoreSubtitle,
        std::optional<std::string> disclaimer, std::optional<std::string> title,
        std::optional<std::int32_t> weekScore, std::optional<std::string> kms,
        std::optional<std::string> trips, const Tips& performanceTips) const;

    bool isEqual(const std::shared_ptr<const VynCoreBase>& other) const override;
    std::size_t hash() const override;
    std::string description() const override;

    static std::shared_ptr<VynCoreVYNLifetimeScoreVOCompanion> companion();

    const std::shared_ptr<const VYNLifetimeScoreVO>& value() const { return value_; }

private:
    std::shared_ptr<const VYNLifetimeScoreVO> value_;
};

// The class-level singleton of VynCoreVYNLifetimeScoreVO; its serializer reads and writes one block.
class VynCoreVYNLifetimeScoreVOCompanion final : public VynCoreSingleton<VynCoreVYNLifetimeScoreVOCompanion> {
public:
    explicit VynCoreVYNLifetimeScoreVOCompanion(Token) {}

    std::shared_ptr<VynCoreJsonSerializer<VynCoreVYNLifetimeScoreVO>> serializer() const;
};

}  // namespace vyn
